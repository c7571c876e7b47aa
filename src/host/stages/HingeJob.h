#pragma once
// The properties of a plastic hinge from the shell.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "hinge FILE.vnr MODEL STAGE HINGE": the interaction curves (P-M at 0 and
// 90 degrees, M-M) of the section carrying the hinge HINGE of the earthquake
// stage STAGE (its name or its number from 1), their fitted surface, and the
// section's effective flexural stiffness about Y and Z. Fails naming the
// stage, the hinge or its element when one is not found, and when either
// property cannot be computed.
bool RunHingeJob(const std::vector<CString>& arguments);

}  // namespace host
