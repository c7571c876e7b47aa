#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "solve FILE.vnr [MODEL]": opens the project, recalculates in memory each
// model (or the one named) that holds no stage models yet, solves its
// construction stages and its operation stage with the host's solver and
// writes its result file; prints per stage model its solved load cases
// with the sums of their vertical reactions. A model that cannot be solved
// is named and the job fails; the project itself is not changed.
bool RunSolveJob(const std::vector<CString>& arguments);

}  // namespace host
