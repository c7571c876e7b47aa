#include "resulthub/dynamicresult/VnHingeResults.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void VnHingeResults::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnHingeResults::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
