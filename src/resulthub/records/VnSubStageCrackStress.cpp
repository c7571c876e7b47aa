#include "resulthub/records/VnSubStageCrackStress.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnSubStageCrackStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnSubStageCrackStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
