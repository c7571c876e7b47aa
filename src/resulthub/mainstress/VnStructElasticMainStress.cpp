#include "resulthub/mainstress/VnStructElasticMainStress.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void VnStructElasticMainStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStructElasticMainStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
