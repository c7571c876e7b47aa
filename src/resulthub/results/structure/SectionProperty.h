#pragma once
// The properties of one sub-section (or a whole section) as a check section
// keeps them: its identity and material, the check type of its element, the
// full-section properties and, when they differ, the effective-section
// properties, the ratio of its modulus to the section's reference modulus
// and the data of the shear-stress calculation.
#include <vector>

#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CString.h"
#include "resulthub/results/structure/SectionPropBase.h"

namespace VnData {

class SectionProperty {
public:
    // Entry 0 the full section; entry 1, when present, the effective one.
    // A list of any other size (only a damaged file gives one) holds no
    // properties for the queries.
    const SectionPropBase* GetSection(bool full) const;
    // False, out untouched, when there are no properties.
    bool GetSectionProp(bool full, SectionPropBase& out) const;
    // Sets the full or the effective properties; an empty list given
    // effective properties gets a zero full section before them.
    void SetSectionProp(bool full, const SectionPropBase& properties);
    // The effective section's row when the flag is set, else the full one's;
    // nothing without properties.
    void Fill(NodeSimpleEffect& effect, bool effective) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // The effective and the full section, then the shear-stress data.
    void Print(const CVnBoundingBox2D& box) const;

    CString m_strName;
    int m_nSubSectID = -1;
    VND_MatType m_eMatType = VND_MAT_NONE;
    std::vector<SectionPropBase> m_vecSectProp = std::vector<SectionPropBase>(1);
    CString m_strCheckType;
    // 1 a part of the base section, 0 a strengthening part.
    int m_nBasePart = 1;
    CString m_strMatCode;
    double m_dERatio = 1.0;
    double m_dShearIx = 0.0;
    double m_dShearDY = 0.0;
    double m_dShearEc = 0.0;
};

}  // namespace VnData
