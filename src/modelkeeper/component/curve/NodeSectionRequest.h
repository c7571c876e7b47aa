#pragma once
// The instancing request of a section at a component node: the component's
// length, the position, the node's point, the node variables and the
// section position text, with the composite-beam flag and the label of the
// position where the caller has them.
#include <map>

#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/afx/CString.h"

class CVND_CompNode;

sectinstance NodeSectionRequest(double length, double x, const CVND_CompNode& node,
                                const std::map<CString, double>& variables, const CString& text,
                                bool composite = false, const CString& label = CString());
