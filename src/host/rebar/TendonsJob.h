#pragma once
// "varnel tendons FILE.vnr MODEL [ENTRY]": installs a model's tendons and
// lists one row per tendon instance (component, vertical bend, instance,
// id, material, design-code material, tendons, strands, weight, length);
// with ENTRY, the section tendon records at every element end of the
// entry's components.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunTendonsJob(const std::vector<CString>& arguments);

}  // namespace host
