#pragma once
// A steel-tube or concrete-filled tube section: a single tube, a dumbbell of
// two tubes or a lattice (truss) section, with its sub-section properties,
// its tubes, the radii of gyration (mm) and the properties of the gross
// section, and the debonding factor of the concrete core.
#include <vector>

#include "modelkeeper/resulthubcenter/records/VnLattice.h"
#include "platform/afx/CString.h"
#include "resulthub/results/structure/SectionProperty.h"

class CVnSteelTubeSection {
public:
    enum TubeType : int { TUBE_SINGLE = 0, TUBE_DUMBBELL = 1, TUBE_LATTICE = 2 };

    CVnSteelTubeSection() = default;
    CVnSteelTubeSection(const CVnSteelTubeSection&) = default;
    CVnSteelTubeSection& operator=(const CVnSteelTubeSection&) = default;
    virtual ~CVnSteelTubeSection();

    // Steel area over core concrete area: of the tube at that position of
    // m_vecTube (0 when there is none), or for a lattice section of all its
    // tubes together (0 when they have no core).
    double GetSteelRate(int tube) const;

    std::vector<VnData::SectionProperty> m_vecSubSectProp;
    CString m_strName;
    int m_nType = TUBE_SINGLE;
    std::vector<Vn::LatticeElementSection> m_vecTube;
    int m_nValue = 0;
    // Used when the type is a lattice section.
    Vn::LatticeSection m_LatticeSection;
    double m_dIX = 1.0;
    double m_dIY = 1.0;
    double m_dIx = 0.0;
    double m_dIy = 0.0;
    double m_dA = 0.0;
    double m_dDebond = 0.95;
};
