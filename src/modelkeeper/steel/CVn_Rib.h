#pragma once
// One rib type of the reinforcement data: its shape and its five dimension
// values (mm) in their stored order.
#include "platform/afx/CString.h"

class CVn_Rib {
public:
    CString m_strName;
    int m_nValue = 0;
    // 0 plate, 1 L shape, 2 T shape, 3 U shape.
    int m_nType = 0;
    double m_dW = 0.0;
    double m_dT = 0.0;
    double m_dH = 0.0;
    double m_dG = 0.0;
    double m_dF = 0.0;
};
