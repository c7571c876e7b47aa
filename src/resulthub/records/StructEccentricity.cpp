#include "resulthub/records/StructEccentricity.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void StructEccentricity::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StructEccentricity::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
