#pragma once
// varnel components FILE.vnr MODEL [NAME [--select EXPR | --lines |
// --spans | --steel-lines]]: lists
// the model's components with their kind and their node, element and
// section-instance counts; with a name, that component's nodes, elements
// and section instances; with a selection, the nodes of the node set or the
// elements of the element set that the expression writes; with --lines, a
// curve component's named reference lines in elevation and plan; with
// --steel-lines, the lines of the three planes and the X groups as
// reinforcement applied to the component sees them.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunComponentsJob(const std::vector<CString>& arguments);

}  // namespace host
