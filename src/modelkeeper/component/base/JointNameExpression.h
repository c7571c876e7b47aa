#pragma once
// Selects the elements of a construction-joint expression over a list of
// component nodes and a list of component elements, both in order along
// the component. The expression is one joint name ("S3", or "L" and "R" for
// the two ends) or two joined by "-" ("S1-S3", "L-R"). One name walks from
// its joint in the node's construction direction (0 toward the end, else
// toward the start) up to the next joint of another name; two names take
// every node between their joints. An element is selected when both its
// nodes are taken. Null entries of either list are passed over. A component
// and each of its segments select through this over their own lists.
#include <vector>

#include "platform/afx/CString.h"

class CVND_CompElement;
class CVND_CompNode;

void SelectElementsByJointExpression(const CString& expression, const std::vector<CVND_CompNode*>& nodes,
                                     const std::vector<CVND_CompElement*>& elements,
                                     std::vector<CVND_CompElement*>& selected);
