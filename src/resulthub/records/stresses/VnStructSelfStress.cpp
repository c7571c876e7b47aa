#include "resulthub/records/stresses/VnStructSelfStress.h"

#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

bool VnPointSelfStress::IsValid() const { return !VnMath::IsNearZero(m_dStress, kNoAssistStress); }

void VnPointSelfStress::ToStress(Stress& stress) const {
    stress.SetDataSize(false);
    stress.SigmaX() = m_dStress;
}

VnPointSelfStress& VnPointSelfStress::operator+=(const VnPointSelfStress& other) {
    Add(other);
    return *this;
}

VnPointSelfStress& VnPointSelfStress::operator+=(const Stress& stress) {
    m_dStress += stress.SigmaX();
    return *this;
}

namespace {

bool FindEnd(const VnSectSelfStress& end, int pointId, VnPointSelfStress& out) {
    out = VnPointSelfStress();
    const auto found = end.m_mapPoint.find(pointId);
    if (found == end.m_mapPoint.end()) return false;
    out = found->second;
    return true;
}

}  // namespace

bool VnStructSelfStress::FindSelfStress(int element, int pointId, VnPointSelfStress& left,
                                        VnPointSelfStress& right) const {
    if (element < 0) return false;
    const auto found = m_mapElement.find(static_cast<unsigned>(element));
    if (found == m_mapElement.end()) return false;
    const bool atLeft = FindEnd(found->second.m_Left, pointId, left);
    const bool atRight = FindEnd(found->second.m_Right, pointId, right);
    return atLeft || atRight;
}

void VnStructSelfStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStructSelfStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
