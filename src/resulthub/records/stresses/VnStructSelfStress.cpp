#include "resulthub/records/stresses/VnStructSelfStress.h"

#include <cstdint>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/records/stresses/AssistStressLevels.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

namespace {

// The smallest stored size of one entry, so that a corrupted count fails
// before anything is sized: a point's value is a double, an element its id
// and two counts.
constexpr std::size_t kSelfPointValueBytes = sizeof(double);
constexpr std::size_t kSelfElementBytes = sizeof(std::int32_t) + 2 * sizeof(std::uint64_t);

const auto& SelfPointFields() {
    static const auto table = record_fields::Fields(record_fields::Field("m_dStress", &VnPointSelfStress::m_dStress));
    return table;
}

}  // namespace

bool VnPointSelfStress::IsValid() const { return !VnMath::IsNearZero(m_dStress, kNoAssistStress); }

void VnPointSelfStress::ToStress(Stress& stress) const {
    stress.SetDataSize(false);
    stress.SigmaX() = m_dStress;
}

void VnPointSelfStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SelfPointFields());
}

bool VnPointSelfStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, SelfPointFields());
}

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
    return assiststress::FindPoint(m_mapPoint, pointId, out);
}

void VnSectSelfStress::Add(const VnSectSelfStress& other) { assiststress::AddPoints(m_mapPoint, other.m_mapPoint); }

void VnSectSelfStress::Write(CVnBlockFile* file) const { assiststress::WritePoints(file, m_mapPoint); }

bool VnSectSelfStress::Read(CVnBlockFile* file) {
    return assiststress::ReadPoints(file, m_mapPoint, kSelfPointValueBytes);
}

void VnSectSelfStress::Print() const {
    assiststress::PrintPoints(m_mapPoint, [](int id, const VnPointSelfStress& point) {
        VnPrint("<Point nPointID=\"%d\" sigma=\"%G\"/>\n", id, point.m_dStress);
    });
}

bool VnElementSelfStress::FindSelfStress(int pointId, double& left, double& right) const {
    left = m_Left.FindSelfStress(pointId);
    right = m_Right.FindSelfStress(pointId);
    return true;
}

bool VnElementSelfStress::FindSelfStress(int pointId, VnPointSelfStress& left, VnPointSelfStress& right) const {
    return assiststress::FindPointAtEnds(m_Left.m_mapPoint, m_Right.m_mapPoint, pointId, left, right);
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

void VnStructSelfStress::Write(CVnBlockFile* file) const { assiststress::WriteElements(file, m_mapElement); }

void VnStructSelfStress::Read(CVnBlockFile* file) { assiststress::ReadElements(file, m_mapElement, kSelfElementBytes); }

void VnStructSelfStress::Print() const { assiststress::PrintElements("自应力", m_mapElement); }

}  // namespace VnData
