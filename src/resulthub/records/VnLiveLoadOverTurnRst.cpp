#include "resulthub/records/VnLiveLoadOverTurnRst.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnLiveLoadOverTurnRst::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnLiveLoadOverTurnRst::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
