#include "resulthub/records/LiveLoadResult.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void LiveLoadResult::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void LiveLoadResult::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
