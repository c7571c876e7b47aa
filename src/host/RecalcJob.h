#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "recalc FILE.vnr": opens the project, recalculates every model into its
// stage models (the recalculation reports its steps and timings; Ctrl-C
// stops it), prints how many stage models each model holds and saves the
// project with its cache. A stopped run saves nothing.
bool RunRecalcJob(const std::vector<CString>& arguments);

}  // namespace host
