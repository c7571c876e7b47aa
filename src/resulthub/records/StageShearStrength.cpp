#include "resulthub/records/StageShearStrength.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void StageShearStrength::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StageShearStrength::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
