#pragma once
// "varnel rebar FILE.vnr MODEL COMPONENT [SCRIPT] [--kj] [--save]
// [--dxf OUT.dxf]": opens the reinforcement editor on a component's steel
// entry and reads the entry's reinforcement in, runs the script's editor
// actions (RebarScript.h), lists its viewports with their reference lines
// and objects and draws them; --save hands the editor's state back through
// data out and saves the project. A failed script saves and draws nothing.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunRebarJob(const std::vector<CString>& arguments);

}  // namespace host
