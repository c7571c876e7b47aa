#include "resulthub/records/VnStageEnvelopStress.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnStageEnvelopStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStageEnvelopStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
