#include "resulthub/records/effects/VnWrapStageEffect.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

VnWrapSectEffect& VnWrapSectEffect::operator*=(double factor) {
    for (double* value : {&T, &D, &D1, &D2, &D3}) *value *= factor;
    return *this;
}

VnWrapElementEffect& VnWrapElementEffect::operator*=(double factor) {
    m_Left *= factor;
    m_Right *= factor;
    return *this;
}

bool VnWrapStageEffect::Find(int element, VnWrapElementEffect& out) const {
    const auto found = m_mapElement.find(element);
    if (found == m_mapElement.end()) return false;
    out = found->second;
    return true;
}

void VnWrapStageEffect::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnWrapStageEffect::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
