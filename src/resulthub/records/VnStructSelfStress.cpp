#include "resulthub/records/VnStructSelfStress.h"

#include "platform/shapes/VnMath.h"
#include "resulthub/records/UnbuiltForm.h"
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

void VnStructSelfStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStructSelfStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
