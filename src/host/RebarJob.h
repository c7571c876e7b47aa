#pragma once
// "varnel rebar FILE.vnr MODEL COMPONENT [--kj] [--save] [--dxf OUT.dxf]":
// opens the reinforcement editor on a component's steel entry, lists its
// viewports and their reference lines and draws them; --save hands the
// editor's state back through data out and saves the project.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunRebarJob(const std::vector<CString>& arguments);

}  // namespace host
