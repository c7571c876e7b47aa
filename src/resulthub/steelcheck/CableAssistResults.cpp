#include "resulthub/steelcheck/CableAssistResults.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void CableAssistResults::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void CableAssistResults::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
