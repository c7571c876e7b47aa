#pragma once
// One sub-section outline at an element end in global points: the name of
// the sub-section, its outer loops one after the other, and one point list
// per hole in the order found.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint3D.h"

struct VND_Section3D {
    CString m_strName;
    std::vector<CVnPoint3D> m_vecOuter;
    std::vector<std::vector<CVnPoint3D>> m_vecInner;
};
