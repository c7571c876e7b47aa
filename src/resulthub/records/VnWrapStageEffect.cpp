#include "resulthub/records/VnWrapStageEffect.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

VnWrapSectEffect& VnWrapSectEffect::operator*=(double factor) {
    for (double* value : {&T, &D, &D1, &D2, &D3}) *value *= factor;
    return *this;
}

void VnWrapStageEffect::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnWrapStageEffect::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
