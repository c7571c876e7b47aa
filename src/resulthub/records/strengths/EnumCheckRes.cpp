#include "resulthub/records/strengths/EnumCheckRes.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void EnumCheckRes::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void EnumCheckRes::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

void EnumCheckRes::AppendDraw(CGEBody*) {}

}  // namespace VnData
