#pragma once
// The inputs and intermediate values of one crack width check of an element
// end under one combination, as the crack check hands them to the section
// checker and takes them back.
#include "platform/afx/CString.h"
#include "resulthub/results/Force.h"

namespace VnData {

// Which edges of a direction take part.
enum CrackEdges : int { EDGES_SECOND_ONLY = -1, EDGES_BOTH = 0, EDGES_FIRST_ONLY = 1, EDGES_NOT_SET = -99999 };

class CrackCheck {
public:
    // The moment kind that selects the separate moment coefficient.
    static constexpr long long kSeparateMomentKind = 3;

    // Coefficients; the long-term ones are bounded to [1, 1.5] when computed.
    double m_dC1 = 1.0;
    double m_dC2 = 0.0;  // bar surface
    double m_dC3Axial = 0.0;
    double m_dC3Moment = 0.0;
    double m_dC3MomentKind3 = 0.0;
    double m_dCoefValue = 0.0;
    bool m_bCoefFlag = false;
    // Combination forces.
    Force m_ForceLong;
    Force m_ForceShort;
    // Settings.
    bool m_bSetting1 = true;
    bool m_bSetting2 = false;
    int m_nCodeID = 0;
    CString m_strName;
    int m_nSettingValue = 0;
    // Widths: top, bottom, left, right.
    double m_dWidth[4] = {0.0, 0.0, 0.0, 0.0};
    // Edge selection.
    int m_nEdgeValue = -1;
    int m_nVerticalEdges = EDGES_NOT_SET;
    int m_nHorizontalEdges = EDGES_NOT_SET;
    // Results.
    double m_dPermit = 0.0;
    double m_dNeutralAngle = 0.0;
    bool m_bResult1 = false;
    bool m_bResult2 = true;
    int m_nResultValue = 1;
    // Railway coefficients.
    double m_dBarCoef = 1.0;
    double m_dRailValue1 = 1.0;
    double m_dRailValue2 = 1.0;
    double m_dShapeCoef = 1.0;
    double m_dRailValue3 = 0.0;
    Force m_RailForce1;
    Force m_RailForce2;
    double m_dRailValue4 = 1.8;
    double m_dRailValue5 = 1.5;
    double m_dRailValue6 = 0.04;
    // Per-position values.
    long long m_nPositionValue = 0;
    double m_dPositionValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    double m_dDiameter[4] = {0.0, 0.0, 0.0, 0.0};
    double m_dBarStress[4] = {0.0, 0.0, 0.0, 0.0};
    long long m_nMomentKind = 0;
    // Material values.
    double m_dEpoxyFactor = 0.0;
    double m_dMaterialValue = 0.0;
    double m_dPlainBarCoef = 0.0;
    double m_dRibbedBarCoef = 0.0;
    // Slenderness = 1000 × the first / the second.
    double m_dSlenderLength = 0.0;
    double m_dSlenderRadius = 0.0;
    // Tail.
    int m_bHasSlenderness = 0;
    bool m_bTailFlag1 = false;
    bool m_bTailFlag2 = true;
    long long m_nTailValue = 0;
};

}  // namespace VnData
