#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnStructElasticSingleStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStructElasticSingleStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
