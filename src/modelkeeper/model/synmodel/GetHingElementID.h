#pragma once
// The finite-element id of the plastic-hinge element of that hinge name in
// a stage model: the first in ascending element key whose hinge name is the
// given one exactly; 0 when there is none.
#include "platform/afx/CString.h"

class CVNF_Model;

int GetHingElementID(const CVNF_Model& model, const CString& hingeName);
