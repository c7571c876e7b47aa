#pragma once
// One component node merged into a finite-element node: which component
// and which of its nodes, and where that node lies along the component.
#include "platform/afx/CString.h"

struct CVNF_CompNodeData {
    CString m_strComponentName;
    unsigned m_nCompNodeID = 0;
    double m_xStart = 0.0;  // millimetres along the component
};
