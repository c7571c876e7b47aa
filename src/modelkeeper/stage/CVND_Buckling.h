#pragma once
// The buckling analysis of a stage: how many modes it asks for and the
// loads whose buckling is wanted, each listed under its name.
#include <vector>

#include "platform/afx/CString.h"

class CVND_BucklingLoad {
public:
    CString m_strName;
};

class CVND_Buckling {
public:
    int m_nModeNum = 0;
    std::vector<CVND_BucklingLoad> m_vecLoad;
};
