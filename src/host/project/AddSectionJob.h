#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "add-section FILE.vnr MODEL TEMPLATE.json": opens the project, reads a
// section template from its JSON form (as the section job reads it), adds
// it to the model's section table under its own name, gives the model the
// materials its sub-sections name that it lacks, and saves the project.
// Nothing is saved when the file, the name or the model is refused.
bool RunAddSectionJob(const std::vector<CString>& arguments);

}  // namespace host
