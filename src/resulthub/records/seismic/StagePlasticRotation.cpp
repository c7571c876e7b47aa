#include "resulthub/records/seismic/StagePlasticRotation.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void StagePlasticRotation::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StagePlasticRotation::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
