#pragma once
// The check section of one element end at one stage: the section mesh, the
// bars and tendons that cross it, its gross-section properties, the tube
// and corrugated-web data of special sections and, when the section has
// them, its transverse or vertical tendons. The material table, the
// stress-point section, the section instance and the finite-element model
// are references the check section does not own; a copy refers to the same
// ones and holds its own copy of everything else, the section tendons
// among them.
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "modelkeeper/resulthubcenter/records/CVnSectMesh.h"
#include "modelkeeper/resulthubcenter/records/VnSteelRecords.h"
#include "modelkeeper/resulthubcenter/records/VnStressPoint.h"
#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2D.h"
#include "resulthub/records/strengths/CorrugatedSteelWeb.h"
#include "resulthub/results/structure/SectionProperty.h"
#include "resulthub/vnchecksection/CVnFoldedPlateCheckSection.h"
#include "resulthub/vnchecksection/CVnSteelTubeSection.h"

class CVND_CurveComponent;
class CVND_SectionInst;
class CVNF_Model;
class CVNM_Material;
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

    // The reader attaches stress points and binds the model's materials to
    // sections that live in shared blocks, so both are callable on a
    // constant section; a null stress-point section detaches. Attaching is
    // serialised by the reader's lock, binding may race with itself and
    // stores atomically.
    void AttachStressPoint(const CVnStressPointSection* points) const { m_pStressPointSection = points; }
    void BindMaterial(const CVNM_Material* material) const;
    const CVNM_Material* GetBoundMaterial() const;

    // The section's corrugated steel web (its first, should a file give
    // more); null when the section has none.
    void SetCorrugatedSteelWeb(const VnData::CorrugatedSteelWeb& web) { m_vecCorrugatedWeb = {web}; }
    const VnData::CorrugatedSteelWeb* GetCorrugatedSteelWeb() const {
        return m_vecCorrugatedWeb.empty() ? nullptr : &m_vecCorrugatedWeb.front();
    }

    // Gross properties from the sub-section records, full (flag set) or
    // effective: sub-section -1 sums the whole section as transformed by
    // each record's modulus ratio (cracked records, of negative ratio,
    // left out; J left 0), any other number gives that sub-section's own,
    // with its shear area x, Iy, centroid x and shear centre x always of
    // the full section. False without records; out is reset first.
    bool CalcGrossSectionProp(bool full, Vn::SectionProp& out, int subSection) const;

    // The first folded-plate part; null when the section has none.
    const CVnFoldedPlateCheckSection* GetPlateCheckSection() const;
    // The sub-section's effective (flag set) or full properties; a
    // sub-section with one property record gives it either way. False,
    // out untouched, for an unknown sub-section.
    bool FindSubSectProp(int number, bool effective, VnData::SectionPropBase& out) const;
    bool FindSubSectProp(const CString& name, bool effective, VnData::SectionPropBase& out) const;
    // The named sub-section's whole record, whose id the readers take.
    bool FindSubSectProp(const CString& name, VnData::SectionProperty& out) const;
    // The top and bottom stress points: sub-section 0 gives those stored with
    // the section, any other the highest and lowest points of that
    // sub-section in the stress-point section. False when there are none.
    bool GetBotAndTopStressPoint(CString& top, CString& bottom, int& topId, int& bottomId,
                                 const CVnStressPointSection* points, int subSection) const;
    // The model material id of the sub-section (numbered from 1); 1 when
    // the section does not list the sub-section.
    int GetSubSectionMatID(int subSection) const;
    // The attached stress points: those of the kind, a bar point by its
    // position, a tendon's point. False without attached points or a match.
    bool GetStressPoints(std::vector<Vn::VnStressPoint>& out, Vn::PointType kind) const;
    bool GetSteelBarPoint(int unused, Vn::STEEL_POSITION position, Vn::VnStressPoint& out) const;
    bool GetTendonPoint(int tendon, Vn::VnStressPoint& out) const;
    bool IsLeftSide() const { return m_bLeft != 0; }
    // The extent of the section's bounding rectangle: vertical (flag set) or
    // horizontal.
    double GetHeight(bool vertical) const;
    // The effective depth h0 with the top (positive set) or bottom edge in
    // compression, vertical; with the right or left edge, horizontal. A
    // depth of 0 gives the opposite edge's of the same direction.
    double GetValidHeight(bool positive, bool vertical) const;
    // The hoops of the component over the stretch between the two positions
    // (mm, either order) replace those of the section, each length taken per
    // millimetre of the stretch; without a component the section has none.
    void FillVerSteel(double from, double to, const CVND_CurveComponent* component);
    // The first of the section's tendons with the id; false, out untouched,
    // when the tendon does not cross the section.
    bool FindTendonPoint(unsigned tendon, Vn::VnTendon& out) const;

    CString m_strName;
    int m_nElementID = 0;
    int m_bLeft = 1;
    CVnSectMesh m_SectMesh;
    // Sub-section number (from 1) to its model material id, negated for a
    // folded-plate sub-section.
    std::map<int, int> m_mapSubSectMat;
    // 0 not strengthened, 2 strengthening sub-sections, 3 bonded steel
    // plates, 4 bonded fibre sheets.
    int m_nStrengthenType = 0;
    CVnPoint2D m_ptCentroid;
    // The origin of the stress points' coordinates (mm).
    CVnPoint2D m_ptStressPointOrg;
    // Effective depths h0 with the top, the bottom, the right and the left
    // edge in compression (mm).
    std::array<double, 4> m_dValidHeight{0.0, 0.0, 0.0, 0.0};
    // The bounding rectangle of the section instance (mm).
    double m_dXMin = 0.0;
    double m_dXMax = 0.0;
    double m_dYMin = 0.0;
    double m_dYMax = 0.0;
    // The total web width (mm); 0 when not set.
    double m_dWebWidth = 0.0;
    // The widths at the section centre, horizontal and vertical, when the
    // section has them.
    std::vector<double> m_vecCenterWidth;
    std::vector<Vn::VnBar> m_vecBar;
    std::vector<Vn::VnTendon> m_vecTendon;
    VnData::SectionProperty m_GrossSection;
    CVnSteelTubeSection m_SteelTube;
    std::vector<VnData::CorrugatedSteelWeb> m_vecCorrugatedWeb;
    // By sub-section id (m_nSubSectID), in the order of the sub-sections.
    std::vector<VnData::SectionProperty> m_vecSubSectProp;
    std::vector<CVnFoldedPlateCheckSection> m_vecPlateSection;
    // The hoops of the stretch around the section: [0] those of the
    // component's main parts, [1] those of its other parts.
    std::array<std::vector<Vn::VnVerSteel>, 2> m_vecHoopSteel;
    // Id and name of the section's own top and bottom stress points.
    std::pair<int, CString> m_TopPoint{0, CString()};
    std::pair<int, CString> m_BottomPoint{0, CString()};
    mutable const CVnStressPointSection* m_pStressPointSection = nullptr;
    const Vn::VnLongitudinalSteelAndTendon* m_pMaterialTable = nullptr;
    const CVNF_Model* m_pFemModel = nullptr;

private:
    std::optional<Vn::SectionTendon> m_SectionTendon;
    mutable CVND_SectionInst* m_pSectionInst = nullptr;
    mutable const CVNM_Material* m_pBoundMaterial = nullptr;
};
