#pragma once
// One construction segment of a component with its elements, as the
// segment queries hand it out; the elements stay the component's.
#include <vector>

#include "platform/afx/CString.h"

class CVND_CompElement;

struct ConsElements {
    CString m_strName;
    int m_nID = 0;
    std::vector<CVND_CompElement*> m_vecElement;
};
