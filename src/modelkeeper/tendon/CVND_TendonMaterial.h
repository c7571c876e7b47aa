#pragma once
// A prestressing-steel material of the model's tendon-material table, as far
// as the tendon queries read it: its names, its strands per tendon and
// tension control stress, and the values of its prestressing steel and
// losses. The table's rows, the stored form and the values taken from the
// design code come with the tendon materials; until then a material holds
// the values it is given.
#include "platform/afx/CString.h"

class CVND_TendonMaterial {
public:
    // The modulus of elasticity of the prestressing steel.
    double GetE() const { return m_dE; }
    // The area of one strand (mm2).
    double GetArea() const { return m_dArea; }
    // The friction coefficient between tendon and duct.
    double GetFrictionCoff() const { return m_dFrictionCoff; }
    // The local deviation (wobble) coefficient of the duct.
    double GetLocalCoff() const { return m_dLocalCoff; }
    CString GetMaterialName() const { return m_strMaterialName; }
    // The design-code name of the prestressing steel.
    CString GetGuiFanMatName() const { return m_strGuiFanMatName; }
    // Whether the tendons are stressed beyond the control stress.
    int IsChaoZhangLa() const { return m_bChaoZhangLa; }

    unsigned m_nID = 0;
    CString m_strMaterialName;
    CString m_strGuiFanMatName;
    // "编束根数".
    int m_nStrandCount = 0;
    // MPa.
    double m_dControlStress = 1395.0;
    int m_bChaoZhangLa = 0;
    double m_dE = 0.0;
    double m_dArea = 0.0;
    double m_dFrictionCoff = 0.0;
    double m_dLocalCoff = 0.0;
};
