#include "resulthub/records/StageEffect.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void StageEffect::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StageEffect::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
