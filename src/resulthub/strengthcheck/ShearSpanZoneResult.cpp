#include "resulthub/strengthcheck/ShearSpanZoneResult.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void ShearSpanZoneResult::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void ShearSpanZoneResult::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
