#include "resulthub/records/PushStep.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void PushStep::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void PushStep::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
