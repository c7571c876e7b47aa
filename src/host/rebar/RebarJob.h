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

// "varnel rebar-bars FILE.vnr MODEL COMPONENT export|import PATH": opens
// the editor as "rebar" does and, in its section viewport "断面", exports
// every section bar with "ET" or imports bars with "IM", the format from
// the path's ending (".csv" a CSV file, ".dxf" a drawing), the file dialog
// answered with PATH; lists the viewports afterwards, and an import hands
// the editor's state back and saves the project. A DWG path is refused
// before anything is read or written.
bool RunRebarBarsJob(const std::vector<CString>& arguments);

}  // namespace host
