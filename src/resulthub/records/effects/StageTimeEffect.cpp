#include "resulthub/records/effects/StageTimeEffect.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void StageTimeEffect::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StageTimeEffect::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
