#include "resulthub/vnchecksection/VnSteelTubeStability.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void VnSteelTubeStability::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnSteelTubeStability::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
