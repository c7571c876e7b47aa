#include "resulthub/records/StageTorsionStrength.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void StageTorsionStrength::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StageTorsionStrength::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
