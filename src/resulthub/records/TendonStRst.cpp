#include "resulthub/records/TendonStRst.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void TendonStRst::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, "TendonStRst", true); }

void TendonStRst::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "TendonStRst", false); }

}  // namespace VnData
