#pragma once
// Which side of a beam node a cable's end looks at: side 1 the element and
// section left of the node, side 0 those right of it. The first node of a
// component has only a right neighbour.
class CVND_CompElement;
class CVND_CompNode;

// Sets the side to 0 for the first node of its component's node list;
// leaves it as it is otherwise (callers start with 1).
void Func_NodeElementSide(int& side, const CVND_CompNode* node);

// The end flag of an element at the node (1 the element's left end, 0 its
// right end), taken from which of the element's end nodes the node is, never
// from the side the element was asked for: every caller that maps a section
// point at a node through an element beside it uses this one rule.
int Func_NodeElementEnd(const CVND_CompNode& node, const CVND_CompElement& element);
