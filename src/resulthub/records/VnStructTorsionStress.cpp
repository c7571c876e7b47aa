#include "resulthub/records/VnStructTorsionStress.h"

#include "platform/shapes/VnMath.h"
#include "resulthub/records/UnbuiltForm.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

bool VnPointTorsionStress::IsValid() const {
    return !VnMath::IsNearZero(m_dTx, kNoAssistStress) || !VnMath::IsNearZero(m_dTy, kNoAssistStress);
}

void VnPointTorsionStress::ToStress(Stress& stress) const {
    stress.SetDataSize(true);
    stress.TaoYZ() = m_dTx;
    stress.TaoZX() = m_dTy;
}

void VnPointTorsionStress::Add(const VnPointTorsionStress& other) {
    m_dTx += other.m_dTx;
    m_dTy += other.m_dTy;
}

VnPointTorsionStress& VnPointTorsionStress::operator+=(const VnPointTorsionStress& other) {
    Add(other);
    return *this;
}

VnPointTorsionStress& VnPointTorsionStress::operator*=(double factor) {
    m_dTx *= factor;
    m_dTy *= factor;
    return *this;
}

double VnElementTorsionStress::GetImpactFactor(bool left) const {
    if (m_vecImpactFactor.size() != 2) return 1.0;
    return left ? m_vecImpactFactor[0] : m_vecImpactFactor[1];
}

void VnStructTorsionStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStructTorsionStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
