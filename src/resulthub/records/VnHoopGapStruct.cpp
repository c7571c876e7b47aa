#include "resulthub/records/VnHoopGapStruct.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnHoopGapStruct::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnHoopGapStruct::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
