#pragma once
// What the section checker needs to compute the elastic stress at one
// stress point of one element end: the end's forces, the point and its
// section with the moduli, the self strain, the vertical prestress, and the
// torsion and warping data. Lengths in mm, forces as the result file holds
// them, vertical-tendon stresses in MPa.
#include <array>

#include "resulthub/results/forces/Force.h"
#include "resulthub/results/structure/SectionPropBase.h"
#include "resulthub/results/structure/SectionProperty.h"

class CVnResultHub;
class CVnStressPointSection;

namespace Vn {
class VnStressPoint;
}

namespace VnData {

struct VnStressCalcOption {
    Force m_InitialForce;
    Force m_Force;
    // For creep cases a copy that carries the creep moduli.
    const Vn::VnStressPoint* m_pPoint = nullptr;
    const CVnStressPointSection* m_pPointSection = nullptr;
    const CVnResultHub* m_pResultHub = nullptr;
    double m_dSelfStrain = 0.0;
    // The whole section's area rather than the effective one's.
    bool m_bCodeSwitch = true;
    // Where the end forces act (the frame's axis) from the centroid that the
    // point's coordinates are measured from, along the section's x and y,
    // mm: a net or transformed section's centroid lies off the frame's axis,
    // and the axial force's moment about it joins the end moments.
    double m_dForceAxisX = 0.0;
    double m_dForceAxisY = 0.0;
    bool m_bLeft = true;
    bool m_bVerticalTendon = false;
    double m_dVerTendonStress1 = 0.0;
    double m_dVerTendonStress2 = 0.0;
    bool m_bWarping = false;
    bool m_bTorsion = true;
    // Area and second moments of the point's sub-section.
    SectionPropBase m_SubSection;
    SectionProperty m_SectionProperty;
    double m_dSectionE = 0.0;
    double m_dSectionG = 0.0;
    // The full section's warping constant, mm⁶.
    double m_dWarpingConstant = 0.0;
    // The point's sectorial coordinate (m², as the section engine gives
    // values at points), then its four warping shear values.
    std::array<double, 5> m_PointExtData{};
    // The end's warping effects D, D1, D2, D3 as the result file holds
    // them; D is the bimoment, N·m².
    std::array<double, 4> m_WarpingEffect{};
};

}  // namespace VnData
