#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "loadcases FILE.vnr MODEL KIND [NUMBER] [--sorted]": opens the project and prints the
// load-case list of one analysis stage of the model, one case a line (name,
// load type, property, stage kind and number, stage-creep flag). KIND is the
// stage kind as a number (1 construction, 2 operation, 3 impact,
// 4 earthquake, 5 overload) or its name ("施工阶段", "运营阶段", ...);
// NUMBER the stage number, 0 when not given. --sorted lists the cases in the
// order of the result-query window.
bool RunLoadCasesJob(const std::vector<CString>& arguments);

}  // namespace host
