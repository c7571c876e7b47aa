#include "resulthub/records/OverTurnCheckRecords.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnOverTurnCof::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, "VnOverTurnCof", true); }

void VnOverTurnCof::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "VnOverTurnCof", false); }

}  // namespace VnData
