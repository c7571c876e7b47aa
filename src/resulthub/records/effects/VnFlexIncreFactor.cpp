#include "resulthub/records/effects/VnFlexIncreFactor.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void VnFlexIncreFactor::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnFlexIncreFactor::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool VnFlexIncreFactor::Find(const CString& component, int selector, VnCompFlexIncreFactor& out) const {
    if (selector < 1 || selector > static_cast<int>(m_mapFactor.size())) return false;
    const auto& table = m_mapFactor[static_cast<std::size_t>(selector - 1)];
    const auto found = table.find(component);
    if (found == table.end()) return false;
    out = found->second;
    return true;
}

}  // namespace VnData
