#include "resulthub/records/stresses/VnStructSelfStress.h"

#include <cstdint>

#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

namespace {

// The smallest stored size of one entry, so that a corrupted count fails
// before anything is sized: a point is its id and a double, an element its
// id and two counts.
constexpr std::size_t kSelfPointBytes = sizeof(std::int32_t) + sizeof(double);
constexpr std::size_t kSelfElementBytes = sizeof(std::int32_t) + 2 * sizeof(std::uint64_t);

}  // namespace

bool VnPointSelfStress::IsValid() const { return !VnMath::IsNearZero(m_dStress, kNoAssistStress); }

void VnPointSelfStress::ToStress(Stress& stress) const {
    stress.SetDataSize(false);
    stress.SigmaX() = m_dStress;
}

void VnPointSelfStress::Write(CVnBlockFile* file) const { file->WriteData(m_dStress); }

bool VnPointSelfStress::Read(CVnBlockFile* file) { return file->ReadData(m_dStress); }

void VnPointSelfStress::Print() const { VnPrint("<应力值>%G</应力值>\n", m_dStress); }

VnPointSelfStress& VnPointSelfStress::operator+=(const VnPointSelfStress& other) {
    Add(other);
    return *this;
}

VnPointSelfStress& VnPointSelfStress::operator+=(const Stress& stress) {
    m_dStress += stress.SigmaX();
    return *this;
}

double VnSectSelfStress::FindSelfStress(int pointId) const {
    const auto found = m_mapPoint.find(pointId);
    return found == m_mapPoint.end() ? 0.0 : found->second.m_dStress;
}

bool VnSectSelfStress::FindSelfStress(int pointId, VnPointSelfStress& out) const {
    const auto found = m_mapPoint.find(pointId);
    if (found == m_mapPoint.end()) return false;
    out = found->second;
    return true;
}

void VnSectSelfStress::Add(const VnSectSelfStress& other) {
    AddAssistMap(m_mapPoint, other.m_mapPoint, [](VnPointSelfStress& held, const VnPointSelfStress& added) {
        held += added;
    });
}

void VnSectSelfStress::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapPoint, [file](const VnPointSelfStress& point) { point.Write(file); });
}

bool VnSectSelfStress::Read(CVnBlockFile* file) {
    return vncontainer::ReadValueMap(file, m_mapPoint, kSelfPointBytes,
                                     [file](VnPointSelfStress& point) { return point.Read(file); });
}

void VnSectSelfStress::Print() const {
    VnPrint("<应力点 nCount=\"%d\">\n", static_cast<int>(m_mapPoint.size()));
    for (const auto& [id, point] : m_mapPoint) VnPrint("<Point nPointID=\"%d\" sigma=\"%G\"/>\n", id, point.m_dStress);
    VnPrint("</应力点>\n");
}

bool VnElementSelfStress::FindSelfStress(int pointId, double& left, double& right) const {
    left = m_Left.FindSelfStress(pointId);
    right = m_Right.FindSelfStress(pointId);
    return true;
}

bool VnElementSelfStress::FindSelfStress(int pointId, VnPointSelfStress& left, VnPointSelfStress& right) const {
    const bool atLeft = m_Left.FindSelfStress(pointId, left);
    const bool atRight = m_Right.FindSelfStress(pointId, right);
    return atLeft || atRight;
}

void VnElementSelfStress::Add(const VnElementSelfStress& other) {
    m_Left.Add(other.m_Left);
    m_Right.Add(other.m_Right);
}

void VnElementSelfStress::Write(CVnBlockFile* file) const { vncontainer::WriteBothSides(file, m_Left, m_Right); }

bool VnElementSelfStress::Read(CVnBlockFile* file) { return vncontainer::ReadBothSides(file, m_Left, m_Right); }

void VnElementSelfStress::Print() const { vncontainer::PrintBothSides(m_Left, m_Right); }

void VnStructSelfStress::AddPointStress(int element, const VnElementAssistStressAll& stresses) {
    if (!stresses.HasPoint() || element < 0) return;
    VnElementSelfStress self;
    if (!stresses.GetSelfStress(self)) return;
    m_mapElement.try_emplace(static_cast<unsigned>(element), std::move(self));
}

void VnStructSelfStress::Add(const VnStructSelfStress& other) {
    AddAssistMap(m_mapElement, other.m_mapElement, [](VnElementSelfStress& held, const VnElementSelfStress& added) {
        held.Add(added);
    });
}

bool VnStructSelfStress::FindSelfStress(int element, int pointId, double& left, double& right) const {
    if (element < 0) return false;
    const auto found = m_mapElement.find(static_cast<unsigned>(element));
    return found != m_mapElement.end() && found->second.FindSelfStress(pointId, left, right);
}

bool VnStructSelfStress::FindSelfStress(int element, int pointId, VnPointSelfStress& left,
                                        VnPointSelfStress& right) const {
    if (element < 0) return false;
    const auto found = m_mapElement.find(static_cast<unsigned>(element));
    return found != m_mapElement.end() && found->second.FindSelfStress(pointId, left, right);
}

void VnStructSelfStress::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapElement, [file](const VnElementSelfStress& element) { element.Write(file); });
}

void VnStructSelfStress::Read(CVnBlockFile* file) {
    std::map<unsigned int, VnElementSelfStress> read;
    if (vncontainer::ReadValueMap(file, read, kSelfElementBytes,
                                  [file](VnElementSelfStress& element) { return element.Read(file); })) {
        m_mapElement = std::move(read);
    }
}

void VnStructSelfStress::Print() const {
    VnPrint("<自应力 nCount=\"%d\">\n", static_cast<int>(m_mapElement.size()));
    for (const auto& [id, element] : m_mapElement) {
        VnPrint("<Element ID=\"%d\">\n", static_cast<int>(id));
        element.Print();
        VnPrint("</Element>\n");
    }
    VnPrint("</自应力>\n");
}

}  // namespace VnData
