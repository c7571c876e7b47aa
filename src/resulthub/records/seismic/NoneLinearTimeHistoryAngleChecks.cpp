#include "resulthub/records/seismic/NoneLinearTimeHistoryAngleChecks.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void NoneLinearTimeHistoryAngleChecks::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void NoneLinearTimeHistoryAngleChecks::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
