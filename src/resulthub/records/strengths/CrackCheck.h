#pragma once
// The inputs and intermediate values of one crack width check of an element
// end under one combination, as the crack check hands them to the section
// checker and takes them back.
#include "platform/afx/CString.h"
#include "resulthub/results/forces/Force.h"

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
    // A plate-type flexural member.
    bool m_bBendPlate = false;
    // Combination forces.
    Force m_ForceLong;
    Force m_ForceShort;
    // Settings.
    bool m_bSetting1 = true;
    bool m_bSetting2 = false;
    // The design code's edition (GuiFanConst::ECalType).
    int m_nCodeType = 0;
    CString m_strName;
    int m_nSettingValue = 0;
    // Widths: top, bottom, left, right.
    double m_dWidth[4] = {0.0, 0.0, 0.0, 0.0};
    // Edge selection.
    int m_nEdgeValue = -1;
    int m_nVerticalEdges = EDGES_NOT_SET;
    int m_nHorizontalEdges = EDGES_NOT_SET;
    // Results.
    // The permitted crack width, in metres.
    double m_dPermitWidth = 0.0;
    double m_dNeutralAngle = 0.0;
    // A railway member whose crack width takes A2, A3 and mu.
    bool m_bRailFactors = false;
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
    double m_dA2 = 1.8;
    double m_dA3 = 1.5;
    double m_dMu = 0.04;
    // Per-position values.
    long long m_nPositionValue = 0;
    double m_dPositionValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    double m_dDiameter[4] = {0.0, 0.0, 0.0, 0.0};
    double m_dBarStress[4] = {0.0, 0.0, 0.0, 0.0};
    long long m_nMomentKind = 0;
    // Material values.
    double m_dEpoxyFactor = 0.0;
    // Es / Ec of the bars and the concrete.
    double m_dModulusRatio = 0.0;
    // Bar-surface factors of plain and of ribbed bars.
    double m_dPlainBarFactor = 0.0;
    double m_dRibbedBarFactor = 0.0;
    // The span of the member at the element (m) and the height of the check
    // section (mm): slenderness = 1000 × span / height.
    double m_dSpan = 0.0;
    double m_dSectHeight = 0.0;
    // Tail.
    int m_bHasSlenderness = 0;
    // The element lies in a cantilever.
    bool m_bCantilever = false;
    // The element end and the stage whose check section is meant.
    bool m_bLeftEnd = true;
    int m_nStage = 0;
};

}  // namespace VnData
