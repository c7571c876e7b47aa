#include "resulthub/records/overturning/VnOverTurnStageRst.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void VnOverTurnStageRst::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnOverTurnStageRst::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
