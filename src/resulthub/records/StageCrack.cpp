#include "resulthub/records/StageCrack.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void StageCrack::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StageCrack::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
