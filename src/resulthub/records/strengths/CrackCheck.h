#pragma once
// The inputs and intermediate values of one crack width check of an element
// end under one combination, as the crack check hands them to the section
// checker and takes them back.
#include "platform/afx/CString.h"
#include "resulthub/results/forces/Force.h"

class CVnResultHub;
class CVnCheckSection;

namespace VnData {

class Crack;

// Which edges of a direction take part.
enum CrackEdges : int { EDGES_SECOND_ONLY = -1, EDGES_BOTH = 0, EDGES_FIRST_ONLY = 1, EDGES_NOT_SET = -99999 };

class CrackCheck {
public:
    // The moment kind that selects the separate moment coefficient.
    static constexpr long long kSeparateMomentKind = 3;

    // The permitted width holds the width of the edge: the top or bottom
    // (vertical), the left or right side; the second edge by the flag.
    int isOK(bool vertical, bool second) const;
    // The permitted width, the neutral axis angle and the edges that crack,
    // each with its width, diameter, bar stress and pass flag.
    void GetData(Crack& crack) const;
    // With a section: the bar-surface coefficient and the epoxy factor of
    // the code. Without: the long-term coefficients from the two force
    // states, the moment one of plane 0 from My, of 1 from Mz, else from the
    // resultant moment; each bounded to [1, 1.5].
    void UpdateCoff(const CVnResultHub* hub, const CVnCheckSection* section, int plane);
    // The long-term coefficients of both planes: from My in the moment
    // coefficient, from Mz in the separate one.
    void UpdateCoffEx(const CVnResultHub* hub);
    // Under a railway code: the bar-surface and round-section coefficients
    // of the code's data.
    void FillRailWayParam(const CVnResultHub* hub, const CVnCheckSection* section);

    // The span-depth ratio of a cap beam (1000 × span / height), else 0.
    double GetSlenderRation() const { return m_bHasSlenderness ? m_dSpan * 1000.0 / m_dSectHeight : 0.0; }
    // The long-term coefficient of the moments: about z for the XOY plane
    // when both planes are checked apart, else about y (or the resultant).
    double GetC2_M(bool isXOY) const {
        return m_nMomentKind == kSeparateMomentKind && isXOY ? m_dC3MomentKind3 : m_dC3Moment;
    }

    // Coefficients; the long-term ones are bounded to [1, 1.5] when computed.
    // The extra multiplier of the crack formula (1.0 unless the bars are
    // epoxy-coated) and the bar-surface coefficient.
    double m_dC1 = 1.0;
    double m_dC2 = 0.0;  // bar surface
    // The long-term coefficients from the axial forces, from the moments
    // about y (or the resultant moment) and from the moments about z.
    double m_dC3Axial = 0.0;
    double m_dC3Moment = 0.0;
    double m_dC3MomentKind3 = 0.0;
    double m_dCoefValue = 0.0;
    // A plate-type flexural member.
    bool m_bBendPlate = false;
    // Combination forces.
    Force m_ForceLong;
    Force m_ForceShort;
    // Settings: the planes are checked one at a time (written by the
    // checker), the eccentricity is checked.
    bool m_bSetting1 = true;
    bool m_bSetting2 = false;
    // The design code's edition (GuiFanConst::ECalType).
    int m_nCodeType = 0;
    CString m_strName;
    // The combination's envelope selector: 1 MAX_N, 2 MIN_N, 9 MAX_MY, 10
    // MIN_MY, 11 MAX_MZ, 12 MIN_MZ (0 all).
    int m_nSettingValue = 0;
    // Widths: top, bottom, left, right.
    double m_dWidth[4] = {0.0, 0.0, 0.0, 0.0};
    // Edge selection. The checker writes the crack side of the XOZ plane
    // (1 top, -1 bottom, 0 both) into the vertical edges and that of the
    // XOY plane (1 left, -1 right) into the horizontal edges.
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
    // Railway coefficients: bar surface K1, load influence K2, the
    // normal-stress safety factor K and section shape K3.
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
    // Per-position values: the force state about y and, first of the five
    // values, the bar strain that the checker takes back from the engine.
    long long m_nPositionValue = 0;
    double m_dPositionValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    double m_dDiameter[4] = {0.0, 0.0, 0.0, 0.0};
    double m_dBarStress[4] = {0.0, 0.0, 0.0, 0.0};
    // The planes: 0 XOZ, 1 XOY, 2 biaxial coupled, 3 both planes apart.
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
    // Tail: a cap beam, whose crack takes the span-depth ratio.
    int m_bHasSlenderness = 0;
    // The element lies in a cantilever.
    bool m_bCantilever = false;
    // The element end and the stage whose check section is meant.
    bool m_bLeftEnd = true;
    int m_nStage = 0;
};

}  // namespace VnData
