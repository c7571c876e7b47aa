#pragma once
// One run of shear connectors: m_nCount positions from the start at the
// spacing, each with m_nPerPosition connectors.
#include "modelkeeper/steel/CVnDistributedSteel.h"
#include "platform/afx/CString.h"

class CVnKangJianItem : public CVnDistributedSteel {
public:
    CVnKangJianItem() { m_dDiameter = 22.0; }

    int m_nPerPosition = 2;
    CString m_strName;
    double m_dValue1 = 0.0;
    double m_dStrength = 400.0;
    // 1 a perforated plate; its strengths come from the two materials.
    int m_nType = 0;
    double m_dModulus = 206000.0;
    double m_dValue2 = 0.0;
    CString m_strPlateMaterial;
    CString m_strBarMaterial;
};
