#include "resulthub/records/containers/Polygon.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void Polygon::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, "Polygon", true); }

void Polygon::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "Polygon", false); }

}  // namespace VnData
