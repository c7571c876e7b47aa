#include "resulthub/records/VnStressAmplitudeStruct.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnStressAmplitudeStruct::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStressAmplitudeStruct::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
