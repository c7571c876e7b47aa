#pragma once
// One row of bars or pieces laid at a constant spacing along a component:
// positions at start + k * spacing for k from 0 to count - 1.
#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CString.h"

class CVnDistributedSteel {
public:
    virtual ~CVnDistributedSteel() = default;

    double m_dStartPos = 0.0;
    double m_dSpacing = 0.0;
    int m_nCount = 0;
    double m_dDiameter = 0.0;
    int m_nLegs = 0;
    double m_dDiameter2 = 0.0;
    int m_nLegs2 = 0;
    VND_MatInfo m_Material;
    unsigned m_nMaterialID = 0;
    // 0, 1 or 2.
    int m_nStirrupKind = 0;
    CString m_strLabel;
    double m_dEndDistance1 = 0.0;
    double m_dEndDistance2 = 0.0;
};
