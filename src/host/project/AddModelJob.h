#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "add-model FILE.vnr NAME [CODE]": opens the project, adds a new model of
// that name on the design code (the library's current road code when none is
// given) and saves the project.
bool RunAddModelJob(const std::vector<CString>& arguments);

}  // namespace host
