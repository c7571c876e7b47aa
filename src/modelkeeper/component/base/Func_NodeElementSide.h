#pragma once
// Which side of a beam node a cable's end looks at: side 1 the element and
// section left of the node, side 0 those right of it. The first node of a
// component has only a right neighbour.
class CVND_CompNode;

// Sets the side to 0 for the first node of its component's node list;
// leaves it as it is otherwise (callers start with 1).
void Func_NodeElementSide(int& side, const CVND_CompNode* node);
