#pragma once
// varnel materials FILE.vnr MODEL: lists the model's material definitions
// with the design-code values of their materials, then its tendon materials.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunMaterialsJob(const std::vector<CString>& arguments);

}  // namespace host
