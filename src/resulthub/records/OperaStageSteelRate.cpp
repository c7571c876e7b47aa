#include "resulthub/records/OperaStageSteelRate.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void OperaStageSteelRate::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void OperaStageSteelRate::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
