#include "resulthub/records/VnStructWrapStress.h"

#include "platform/shapes/VnMath.h"
#include "resulthub/records/UnbuiltForm.h"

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

double VnElementWrapStress::GetImpactFactor(bool left) const {
    if (m_vecImpactFactor.size() != 2) return 1.0;
    return left ? m_vecImpactFactor[0] : m_vecImpactFactor[1];
}

void VnStructWrapStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStructWrapStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
