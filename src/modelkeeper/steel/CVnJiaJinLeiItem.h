#pragma once
// One layout group of transverse stiffeners: m_nCount stiffeners from the
// start at the spacing, on every master plate the group lists.
#include <vector>

#include "platform/afx/CString.h"

class CVnJiaJinLeiPlate {
public:
    CString m_strPlateName;
    CString m_strRibName;
    // 1 for a stiffener kind "横隔板或刚性肋", else 0.
    int m_bDiaphragm = 0;
    // 1 for the arrangement "双侧", else 0.
    int m_nArrange = 0;
};

class CVnJiaJinLeiItem {
public:
    double m_dStartPos = 0.0;
    double m_dSpacing = 0.0;
    int m_nCount = 0;
    std::vector<CVnJiaJinLeiPlate> m_vecPlate;
};
