#include "resulthub/records/VnFlexIncreFactor.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnFlexIncreFactor::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnFlexIncreFactor::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
