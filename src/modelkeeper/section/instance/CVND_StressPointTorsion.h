#pragma once
// The torsion and warping values at one stress point of a section, stored
// with the section's properties. A record is told apart by its point name,
// its sub-section name and its position.
#include "platform/afx/CString.h"

class CArchive;

class CVND_StressPointTorsion {
public:
    bool operator==(const CVND_StressPointTorsion&) const = default;
    // Version int, both names, then the nine values in member order.
    void Serialize(CArchive& ar);

    CString m_strPointName;
    CString m_strSubSection;
    double m_dX = 0;
    double m_dY = 0;
    // Torsional shear stress factors per unit torque.
    double m_dTaoxy = 0;
    double m_dTaoxz = 0;
    // Sectorial coordinate, then the four warping shear values in the order
    // the section engine gives them.
    double m_dW = 0;
    double m_dWarpTao1 = 0;
    double m_dWarpTao2 = 0;
    double m_dWarpTao3 = 0;
    double m_dWarpTao4 = 0;
};
