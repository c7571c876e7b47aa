#include "resulthub/records/liveload/DLiveLoadDistribute.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void DLiveLoadDistribute::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void DLiveLoadDistribute::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
