#include "resulthub/steelcheck/StructVerticalTendon.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void StructVerticalTendon::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StructVerticalTendon::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool StructVerticalTendon::FindElement(unsigned element, Record& out, int effectType) const {
    const auto found = m_mapRecord.find({effectType, element});
    if (found == m_mapRecord.end()) return false;
    out = found->second;
    return true;
}

}  // namespace VnData
