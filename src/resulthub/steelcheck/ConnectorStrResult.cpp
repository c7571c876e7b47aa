#include "resulthub/steelcheck/ConnectorStrResult.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void ConnectorStrResult::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void ConnectorStrResult::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
