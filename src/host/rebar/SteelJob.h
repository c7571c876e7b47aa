#pragma once
// "varnel steel FILE.vnr MODEL [ENTRY]": installs a model's reinforcement
// and lists its steel entries; with ENTRY, the section bar records at every
// element end of the entry's components and the weight per bar material.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunSteelJob(const std::vector<CString>& arguments);

}  // namespace host
