#pragma once
// The overload stages of a model from the shell.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "stages FILE.vnr MODEL --overload": each overload stage of the model with
// its live-load groups and every influence surface's deck sets, lateral
// layouts and drawn lines in their text forms.
bool RunOverLoadStagesJob(const std::vector<CString>& arguments);

}  // namespace host
