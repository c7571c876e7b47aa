#include "resulthub/steelcheck/StructVerticalTendon.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void StructVerticalTendon::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StructVerticalTendon::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
