#include "resulthub/records/stresses/VnStructWrapStress.h"

#include <cstdint>

#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/records/stresses/VnPointAssistStress.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

namespace {

// Below this a warping stress is taken as none.
constexpr double kWrapNoStress = 1e-30;

// The smallest stored size of one entry, so that a corrupted count fails
// before anything is sized: a point is its id and three doubles, an element
// its id and three counts, an impact factor a double.
constexpr std::size_t kWrapPointBytes = sizeof(std::int32_t) + 3 * sizeof(double);
constexpr std::size_t kWrapElementBytes = sizeof(std::int32_t) + 3 * sizeof(std::uint64_t);

}  // namespace

bool VnPointWrapStress::IsValid() const {
    if (!m_bMainPoint) return false;
    return !VnMath::IsNearZero(sigma, kWrapNoStress) || !VnMath::IsNearZero(txy, kWrapNoStress) ||
           !VnMath::IsNearZero(tzx, kWrapNoStress);
}

void VnPointWrapStress::ToStress(Stress& stress) const {
    stress.SetDataSize(true);
    stress.SigmaX() = sigma;
    stress.TaoXY() = txy;
    stress.TaoZX() = tzx;
}

void VnPointWrapStress::Add(const VnPointWrapStress& other) {
    sigma += other.sigma;
    txy += other.txy;
    tzx += other.tzx;
}

VnPointWrapStress& VnPointWrapStress::operator+=(const VnPointWrapStress& other) {
    Add(other);
    return *this;
}

VnPointWrapStress& VnPointWrapStress::operator+=(const Stress& stress) {
    if (stress.IsFullData() && !stress.IsEmpty()) {
        sigma += stress.SigmaX();
        txy += stress.TaoXY();
        tzx += stress.TaoZX();
    }
    return *this;
}

VnPointWrapStress& VnPointWrapStress::operator*=(double factor) {
    sigma *= factor;
    txy *= factor;
    tzx *= factor;
    return *this;
}

void VnPointWrapStress::Write(CVnBlockFile* file) const {
    file->WriteData(sigma);
    file->WriteData(txy);
    file->WriteData(tzx);
}

bool VnPointWrapStress::Read(CVnBlockFile* file) {
    return file->ReadData(sigma) && file->ReadData(txy) && file->ReadData(tzx);
}

void VnPointWrapStress::Print() const {
    VnPrint("<sigma>%G</sigma>\n", sigma);
    VnPrint("<txy>%G</txy>\n", txy);
    VnPrint("<tzx>%G</tzx>\n", tzx);
}

bool VnSectWrapStress::Find(int pointId, VnPointWrapStress& out) const {
    const auto found = m_mapPoint.find(pointId);
    if (found == m_mapPoint.end()) return false;
    out = found->second;
    return true;
}

void VnSectWrapStress::Add(const VnSectWrapStress& other) {
    AddAssistMap(m_mapPoint, other.m_mapPoint, [](VnPointWrapStress& held, const VnPointWrapStress& added) {
        held += added;
    });
}

void VnSectWrapStress::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapPoint, [file](const VnPointWrapStress& point) { point.Write(file); });
}

bool VnSectWrapStress::Read(CVnBlockFile* file) {
    return vncontainer::ReadValueMap(file, m_mapPoint, kWrapPointBytes,
                                     [file](VnPointWrapStress& point) { return point.Read(file); });
}

void VnSectWrapStress::Print() const {
    VnPrint("<应力点 nCount=\"%d\">\n", static_cast<int>(m_mapPoint.size()));
    for (const auto& [id, point] : m_mapPoint) {
        VnPrint("<Point nPointID=\"%d\" sigma=\"%G\" txy=\"%G\" tzx=\"%G\"/>\n", id, point.sigma, point.txy, point.tzx);
    }
    VnPrint("</应力点>\n");
}

bool VnElementWrapStress::Find(int pointId, VnPointWrapStress& left, VnPointWrapStress& right) const {
    const bool atLeft = m_Left.Find(pointId, left);
    const bool atRight = m_Right.Find(pointId, right);
    return atLeft || atRight;
}

bool VnElementWrapStress::Find(int pointId, bool left, VnPointWrapStress& out) const {
    return (left ? m_Left : m_Right).Find(pointId, out);
}

void VnElementWrapStress::Add(const VnElementWrapStress& other) {
    m_Left.Add(other.m_Left);
    m_Right.Add(other.m_Right);
}

void VnElementWrapStress::AddWrapStress(int pointId, const VnPointWrapStress& point, bool left) {
    (left ? m_Left : m_Right).m_mapPoint[pointId] = point;
}

double VnElementWrapStress::GetImpactFactor(bool left) const {
    if (m_vecImpactFactor.size() != 2) return 1.0;
    return left ? m_vecImpactFactor[0] : m_vecImpactFactor[1];
}

void VnElementWrapStress::Write(CVnBlockFile* file) const {
    vncontainer::WriteBothSides(file, m_Left, m_Right);
    file->WriteData(static_cast<unsigned long long>(m_vecImpactFactor.size()));
    for (double factor : m_vecImpactFactor) file->WriteData(factor);
}

bool VnElementWrapStress::Read(CVnBlockFile* file) {
    if (!vncontainer::ReadBothSides(file, m_Left, m_Right)) return false;
    unsigned long long count = 0;
    if (!vncontainer::ReadCount(file, count, sizeof(double))) return false;
    m_vecImpactFactor.resize(static_cast<std::size_t>(count));
    return m_vecImpactFactor.empty() || file->ReadData(m_vecImpactFactor.data(), static_cast<int>(count));
}

void VnElementWrapStress::Print() const { vncontainer::PrintBothSides(m_Left, m_Right); }

bool VnStructWrapStress::Find(bool impact, int element, int pointId, VnPointWrapStress& left,
                              VnPointWrapStress& right) const {
    const auto found = m_mapElement.find(element);
    if (found == m_mapElement.end()) return false;
    const VnElementWrapStress& stresses = found->second;
    const bool held = stresses.Find(pointId, left, right);
    if (impact) {
        left *= stresses.GetImpactFactor(true);
        right *= stresses.GetImpactFactor(false);
    }
    return held;
}

void VnStructWrapStress::AddPointStress(int element, const VnElementWrapStress& stresses) {
    m_mapElement.try_emplace(element, stresses);
}

void VnStructWrapStress::Add(const VnStructWrapStress& other) {
    AddAssistMap(m_mapElement, other.m_mapElement, [](VnElementWrapStress& held, const VnElementWrapStress& added) {
        held.Add(added);
    });
}

void VnStructWrapStress::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapElement, [file](const VnElementWrapStress& element) { element.Write(file); });
}

void VnStructWrapStress::Read(CVnBlockFile* file) {
    std::map<int, VnElementWrapStress> read;
    if (vncontainer::ReadValueMap(file, read, kWrapElementBytes,
                                  [file](VnElementWrapStress& element) { return element.Read(file); })) {
        m_mapElement = std::move(read);
    }
}

void VnStructWrapStress::Print() const {
    VnPrint("<翘曲应力 nCount=\"%d\">\n", static_cast<int>(m_mapElement.size()));
    for (const auto& [id, element] : m_mapElement) {
        VnPrint("<Element ID=\"%d\">\n", id);
        element.Print();
        VnPrint("</Element>\n");
    }
    VnPrint("</翘曲应力>\n");
}

}  // namespace VnData
