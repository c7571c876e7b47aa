#include "resulthub/records/HingeStatus.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void HingeStatus::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void HingeStatus::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
