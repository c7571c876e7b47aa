#include "resulthub/records/overturning/VnOverTurnCheckRes.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void VnOverTurnCheckRes::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnOverTurnCheckRes::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
