#include "resulthub/records/VnStageSupportDisEngaging.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnStageSupportDisEngaging::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStageSupportDisEngaging::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
