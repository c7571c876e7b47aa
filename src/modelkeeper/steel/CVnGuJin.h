#pragma once
// A set of stirrups of one sub-section of a component: rows of stirrups,
// each laid at a constant spacing, in their order along the component.
#include <vector>

#include "modelkeeper/steel/CVnDistributedSteel.h"
#include "platform/afx/CString.h"

class CVnGuJin {
public:
    // The name of the sub-section the stirrups confine; "主截面" for the
    // main part.
    CString m_strSubSection;
    std::vector<CVnDistributedSteel> m_vecRow;
};
