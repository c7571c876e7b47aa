#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "varnel demo FOLDER": exercises what the system can do today, writing only
// inside FOLDER.
bool RunDemoJob(const std::vector<CString>& arguments);

}  // namespace host
