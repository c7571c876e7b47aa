#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnStructElasticCombStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStructElasticCombStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
