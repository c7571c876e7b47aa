#include "resulthub/steelcheck/AnchorLoadData.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void AnchorLoadData::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void AnchorLoadData::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
