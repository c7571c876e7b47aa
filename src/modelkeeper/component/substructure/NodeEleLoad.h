#pragma once
// One load point of a pier or abutment resolved on the finite-element
// model: at a component node (a node load) or inside an element.
#include "platform/afx/CString.h"

struct NodeEleLoad {
    bool m_bNodeLoad = false;
    unsigned m_nFemNodeID = 0;
    unsigned m_nFemElementID = 0;
    // 0 … 1 along the element; 0 for a node load.
    double m_dRelativePos = 0.0;
    CString m_strComponentName;
    // 0 for an element load.
    unsigned m_nCompNodeID = 0;
};
