#pragma once
// The check section of one element end at one stage: the section mesh, the
// bars and tendons that cross it, its gross-section properties, the tube
// and corrugated-web data of special sections and, when the section has
// them, its transverse or vertical tendons. The material table, the
// stress-point section, the section instance and the finite-element model
// are references the check section does not own; a copy refers to the same
// ones and holds its own copy of everything else, the section tendons
// among them.
#include <optional>
#include <vector>

#include "modelkeeper/resulthubcenter/records/CVnSectMesh.h"
#include "modelkeeper/resulthubcenter/records/VnSteelRecords.h"
#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2D.h"
#include "resulthub/records/CorrugatedSteelWeb.h"
#include "resulthub/results/SectionProperty.h"
#include "resulthub/vnchecksection/CVnSteelTubeSection.h"

class CVND_SectionInst;
class CVNF_Model;
class CVnStressPointSection;

class CVnCheckSection {
public:
    CVnCheckSection() = default;
    CVnCheckSection(const CVnCheckSection&) = default;
    CVnCheckSection& operator=(const CVnCheckSection&) = default;
    virtual ~CVnCheckSection();

    // The attached section instance; null when none is attached.
    const CVND_SectionInst* GetSection() const { return m_pSectionInst; }
    // Attaching does not change the check section's values, so a constant
    // check section can be attached.
    void Attach(CVND_SectionInst* section) const { m_pSectionInst = section; }

    // The section's transverse or vertical tendons, kept from now on.
    void SetSectionTendon(const Vn::SectionTendon& tendon) { m_SectionTendon = tendon; }
    // Null when the section has none.
    const Vn::SectionTendon* GetSectionTendon() const { return m_SectionTendon ? &*m_SectionTendon : nullptr; }

    CString m_strName;
    int m_nElementID = 0;
    int m_bLeft = 1;
    CVnSectMesh m_SectMesh;
    CVnPoint2D m_ptCentroid;
    // The origin of the stress points' coordinates (mm).
    CVnPoint2D m_ptStressPointOrg;
    std::vector<Vn::VnBar> m_vecBar;
    std::vector<Vn::VnTendon> m_vecTendon;
    VnData::SectionProperty m_GrossSection;
    CVnSteelTubeSection m_SteelTube;
    VnData::CorrugatedSteelWeb m_CorrugatedWeb;
    const CVnStressPointSection* m_pStressPointSection = nullptr;
    const Vn::VnLongitudinalSteelAndTendon* m_pMaterialTable = nullptr;
    const CVNF_Model* m_pFemModel = nullptr;

private:
    std::optional<Vn::SectionTendon> m_SectionTendon;
    mutable CVND_SectionInst* m_pSectionInst = nullptr;
};
