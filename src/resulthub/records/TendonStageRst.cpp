#include "resulthub/records/TendonStageRst.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void TendonStageRst::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void TendonStageRst::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
