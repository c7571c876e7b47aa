#pragma once
// What the masonry pier checks need beyond the check section itself: the
// full-section properties at the pier's top, bottom and mid-height, its
// calculation lengths, the distance of the section under check from the top
// and the design code's safety factor K. Lengths in mm, areas in mm², moments
// of inertia in mm⁴, as the check sections give them.
#include "platform/afx/CString.h"

class CVNF_Element;
class CVNF_Model;
class CVnResultHub;

namespace VnData {

class VnPierCalcOption {
public:
    // The distance u of the section under check in the first or the second
    // direction: from the top when an end flag is set, else from the nearer
    // end of the calculation length.
    double Getup(bool first) const;
    // Fills the option from the element's pier component in m_pModel: Ix
    // and Iy of the full sections at the top and the bottom, the distance
    // of the element end (left or right) from the top, the area of the
    // full section at mid-height, the calculation lengths (m to mm), the
    // second end flag, and K of the design code's check item (check type 1
    // with its first value when strength, else 5 with its second) of the
    // stage's working condition, the component's check type and m_strComb.
    // A K of 0 is reported and taken as 0.5. False at the first missing
    // piece, the fields set so far kept.
    bool FromElement(const CVnResultHub* hub, const CVNF_Element* element, bool left, bool strength);

    // Area of the full section at mid-height.
    double m_dArea = 0.0;
    // Initial eccentricities in the two directions.
    double m_dEcc[2] = {0.0, 0.0};
    // Ix and Iy of the full section at the top, then at the bottom.
    double m_dIx[2] = {0.0, 0.0};
    double m_dIy[2] = {0.0, 0.0};
    // Calculation lengths for the first and the second direction.
    double m_dCalcLength[2] = {0.0, 0.0};
    // End-condition flags: when either is set, u is measured from the top.
    bool m_bEnd[2] = {false, false};
    double m_dK = 1.0;
    // Distance of the element end under check from the top, along the pier.
    double m_dDistTop = 0.0;
    // The stage whose check sections are used; 0 is the operation stage.
    int m_nStage = 0;
    // Volume of the component's elements.
    double m_dVolume = 0.0;
    // The combination under check.
    CString m_strComb;
    // The stage's finite-element model; not owned.
    CVNF_Model* m_pModel = nullptr;
};

}  // namespace VnData
