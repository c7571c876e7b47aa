#pragma once
// One three-dimensional section outline at an element end: a name and its
// point lists, as the component elements produce them.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

struct VND_Section3D {
    CString m_strName;
    std::vector<std::vector<CDblPoint3>> m_vecPointLists;
};
