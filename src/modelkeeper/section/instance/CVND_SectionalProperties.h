#pragma once
// The stored properties of a whole cross-section (or of one construction
// stage of it), with the torsion values at its stress points. A value
// record: copies are member-wise.
#include <vector>

#include "modelkeeper/section/instance/CVND_StressPointTorsion.h"

class CArchive;

class CVND_SectionalProperties {
public:
    bool operator==(const CVND_SectionalProperties&) const = default;
    // Version 1 stores no mass area and version 2 no torsion records;
    // loading either leaves what it does not store as it was. A damaged or
    // cut record raises the archive's error and leaves this one unchanged.
    void Serialize(CArchive& ar);

    double m_fArea = 0;
    double m_fAreaM = 0;
    // About the horizontal centroidal axis.
    double m_fIy = 0;
    // About the vertical centroidal axis.
    double m_fIz = 0;
    double m_fJ = 0;
    double m_fShearAreaY = 0;
    double m_fShearAreaZ = 0;
    double m_fTheoryThickness = 0;
    double m_fxC = 0;
    double m_fyC = 0;
    // The shear centre as the sub-sections hold it (their GetXs gives x
    // with the opposite sign).
    double m_fXs = 0;
    double m_fYs = 0;
    double m_fIww = 0;
    std::vector<CVND_StressPointTorsion> m_vecStressPointTorsion;

private:
    // Every field once, in the archive's order.
    static const auto& FieldTable();
};
