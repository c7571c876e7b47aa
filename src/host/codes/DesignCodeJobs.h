#pragma once
// The host's jobs on the design-code library.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// varnel codes: lists the codes of the library with their data files, then
// each file it refused with why; false when it refused any.
bool RunCodesJob(const std::vector<CString>& arguments);

}  // namespace host
