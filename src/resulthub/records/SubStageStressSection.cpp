#include "resulthub/records/SubStageStressSection.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void SubStageStressSection::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void SubStageStressSection::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
