#include "resulthub/records/stresses/VnStructWrapStress.h"

#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

namespace {

// Below this a warping stress is taken as none.
constexpr double kNoStress = 1e-30;

}  // namespace

bool VnPointWrapStress::HasStress() const {
    if (!m_bValid) return false;
    return !VnMath::IsNearZero(sigma, kNoStress) || !VnMath::IsNearZero(txy, kNoStress) ||
           !VnMath::IsNearZero(tzx, kNoStress);
}

void VnPointWrapStress::ToStress(Stress& stress) const {
    stress.SetDataSize(true);
    stress.SigmaX() = sigma;
    stress.TaoXY() = txy;
    stress.TaoZX() = tzx;
}

namespace {

// The point of one end scaled by the factor; false, out a default record,
// when the end lacks the point.
bool FindEnd(const VnSectWrapStress& end, int pointId, double factor, VnPointWrapStress& out) {
    out = VnPointWrapStress();
    const auto found = end.m_mapPoint.find(pointId);
    if (found == end.m_mapPoint.end()) return false;
    out = found->second;
    out.sigma *= factor;
    out.txy *= factor;
    out.tzx *= factor;
    return true;
}

}  // namespace

bool VnStructWrapStress::Find(bool impact, int element, int pointId, VnPointWrapStress& left,
                              VnPointWrapStress& right) const {
    const auto found = m_mapElement.find(element);
    if (found == m_mapElement.end()) return false;
    const VnElementWrapStress& stresses = found->second;
    const bool atLeft = FindEnd(stresses.m_Left, pointId, impact ? stresses.GetImpactFactor(true) : 1.0, left);
    const bool atRight = FindEnd(stresses.m_Right, pointId, impact ? stresses.GetImpactFactor(false) : 1.0, right);
    return atLeft || atRight;
}

double VnElementWrapStress::GetImpactFactor(bool left) const {
    if (m_vecImpactFactor.size() != 2) return 1.0;
    return left ? m_vecImpactFactor[0] : m_vecImpactFactor[1];
}

void VnStructWrapStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStructWrapStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
