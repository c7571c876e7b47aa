#pragma once
// varnel components FILE.vnr MODEL [NAME]: lists the model's components
// with their kind and their node, element and section-instance counts; with
// a name, that component's nodes, elements and section instances.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunComponentsJob(const std::vector<CString>& arguments);

}  // namespace host
