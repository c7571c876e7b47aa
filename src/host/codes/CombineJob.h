#pragma once
// varnel combine: the load effects of a CSV file combined by a design code's
// combination, on the design code's engine and on the outside engine, with
// the extremes of every component and the part of every load type.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// Arguments: design-code name, combination name, CSV file, optionally the
// importance factor γ0 (default 1) and the material of the member (for the
// long-term factor of a displacement combination). The file's first row
// names the columns: load case, load type, then the components; every
// further row is one load case, and rows of one name make a compound case
// (its n rows of maxima, then its n rows of minima). Lines starting with '#'
// are left out. False when the file is malformed or a combination fails.
bool RunCombineJob(const std::vector<CString>& arguments);

}  // namespace host
