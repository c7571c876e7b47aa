#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "add-component FILE.vnr MODEL COMPONENT.json": opens the project, reads a
// component from the JSON form that a component table entry gives its
// design object ("classname" beside the class's own keys), adds it to the
// model's component table and saves the project. Nothing is saved when the
// file, the class, the name or the model is refused.
bool RunAddComponentJob(const std::vector<CString>& arguments);

}  // namespace host
