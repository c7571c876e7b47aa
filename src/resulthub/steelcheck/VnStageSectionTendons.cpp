#include "resulthub/steelcheck/VnStageSectionTendons.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnStageSectionTendons::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStageSectionTendons::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
