#include "resulthub/records/stresses/VnStructTorsionStress.h"

#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/UnbuiltForm.h"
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

namespace {

bool FindEnd(const VnSectTorsionStress& end, int pointId, double factor, VnPointTorsionStress& out) {
    out = VnPointTorsionStress();
    const auto found = end.m_mapPoint.find(pointId);
    if (found == end.m_mapPoint.end()) return false;
    out = found->second;
    out *= factor;
    return true;
}

}  // namespace

bool VnStructTorsionStress::FindTorsionStress(bool impact, int element, int pointId, VnPointTorsionStress& left,
                                              VnPointTorsionStress& right) const {
    if (element < 0) return false;
    const auto found = m_mapElement.find(static_cast<unsigned>(element));
    if (found == m_mapElement.end()) return false;
    const VnElementTorsionStress& stresses = found->second;
    const bool atLeft = FindEnd(stresses.m_Left, pointId, impact ? stresses.GetImpactFactor(true) : 1.0, left);
    const bool atRight = FindEnd(stresses.m_Right, pointId, impact ? stresses.GetImpactFactor(false) : 1.0, right);
    return atLeft || atRight;
}

void VnStructTorsionStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStructTorsionStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
