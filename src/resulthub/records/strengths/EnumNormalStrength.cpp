#include "resulthub/records/strengths/EnumNormalStrength.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void EnumSummaryStrength::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, "EnumSummaryStrength", true); }

void EnumSummaryStrength::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "EnumSummaryStrength", false); }

// The yield surface is drawn by the exhaustive method, which passes the body
// on; the block itself adds nothing yet.
void EnumNormalStrength::AppendDraw(CGEBody*) {}

}  // namespace VnData
