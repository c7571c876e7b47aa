#pragma once
// varnel section TEMPLATE.json: instances a section template given in its
// JSON form at position 0 and prints each sub-section's properties.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunSectionJob(const std::vector<CString>& arguments);

}  // namespace host
