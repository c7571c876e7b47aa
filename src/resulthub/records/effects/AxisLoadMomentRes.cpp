#include "resulthub/records/effects/AxisLoadMomentRes.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void AxisLoadMomentRes::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void AxisLoadMomentRes::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
