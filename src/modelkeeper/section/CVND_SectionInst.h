#pragma once
// A section template made concrete at one place of one component: copies
// of the template's records and its own sub-sections, main sub-section
// first. The instance owns its sub-sections and ribs; template, model and
// component are links only.
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/section/CVND_CorrugatedSteelWeb.h"
#include "modelkeeper/section/CVND_SectPosVariable.h"
#include "modelkeeper/section/CVND_SectVariable.h"
#include "modelkeeper/section/CVND_SectionBasic.h"
#include "modelkeeper/section/CVND_SectionFeaturePoints.h"
#include "modelkeeper/section/CVND_SectionIsotherm.h"
#include "modelkeeper/section/CVND_SectionScript.h"
#include "modelkeeper/section/CVND_SectionStrengthening.h"
#include "modelkeeper/section/CVND_SectionTorsion.h"
#include "modelkeeper/section/CVND_SectionValidWidth.h"
#include "modelkeeper/section/CVND_SectionalProperties.h"
#include "modelkeeper/section/CVND_SubSectionInstall.h"
#include "modelkeeper/resulthubcenter/records/CVnSectMesh.h"
#include "modelkeeper/resulthubcenter/records/VnSectionLoopRecords.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CVND_Component;
class CVND_Rib;
class CVND_Section;
class CVND_SubSection;
class CVND_SubSection_Coord;
class CVNM_SynModel;
class CVnPolygon2D;
class CVnRect2D;
struct VnModelPreprocessingOptions;
struct sectinstance;

class CVND_SectionInst : public CObject {
    DECLARE_DYNCREATE(CVND_SectionInst)

public:
    CVND_SectionInst();
    ~CVND_SectionInst() override;
    CVND_SectionInst(const CVND_SectionInst&) = delete;
    CVND_SectionInst& operator=(const CVND_SectionInst&) = delete;

    int id() const { return id_; }
    void set_id(int id) { id_ = id; }

    void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetComponent(CVND_Component* component) { m_pComponent = component; }
    CVND_Component* GetComponent() const { return m_pComponent; }
    // The template the instance was made from.
    void SetSection(CVND_Section* section) { m_pSection = section; }
    CVND_Section* GetSection() const { return m_pSection; }

    // Appends the sub-section, which the instance then owns and which links
    // back to it; null is ignored.
    void AddSubSection(std::unique_ptr<CVND_SubSection> subSection);
    int GetSubSectionCount() const { return static_cast<int>(m_vecSubSection.size()); }
    // Null when the index is negative or not below the count.
    CVND_SubSection* GetSubSection(int index) const;
    void ClearSubSections();
    void ClearRibs();
    // The first sub-section flagged as main; null when none is.
    CVND_SubSection* GetMainSubSection() const;
    // "构件[name]上截面[section]"; empty without a component.
    CString GetCompElementPrefix() const;
    // Copies of the effective-width lines that apply to the sub-section, by
    // top position. The original web alignment is kept in m_nWebAlignOrg;
    // a steel or composite girder mode centres every web on its line.
    void GetValidWidth(std::vector<CVND_SectionValidWidth>& lines, const CString& subSectionName) const;
    // The last whole-section computation over several sub-sections
    // succeeded.
    bool IsCompositeSection() const { return shape_ == 1; }
    // 1 composite, 2 built-up, 3 corrugated-web section; 0 none of these.
    int shape() const { return shape_; }
    void set_shape(int shape) { shape_ = shape; }
    // An empty install list receives one record per sub-section: its name
    // ("主截面" for an unnamed one), installation 1, type 0.
    void BuildSubSectionList();
    // Empties the list, then one loop per outline edge of every sub-section, numbered from 1; true when any.
    // The flag changes nothing.
    bool GetLoops(std::vector<Vn::VnLoop>& loops, bool flag = false) const;
    // A plastic hinge of the model lies on the instance's component: the
    // sub-sections then keep their meshes.
    bool IsNeedMesh() const;

    // Builds the effective sections (with the options' effective-section
    // switch) and replaces each sub-section that has construction joints by
    // the parts it is cut into. A sub-section that gives no part, or whose
    // cut a stop request interrupts, stays as it was.
    void Instance_ValidSection(const VnModelPreprocessingOptions& options, const sectinstance& request);
    // Clones of the sub-sections as they were before the joints cut them;
    // empty when no sub-section has joints.
    const std::vector<std::unique_ptr<CVND_SubSection>>& origin_subsections() const { return origin_subsections_; }
    // A model export's clone of the only sub-section when that one has
    // joints; null otherwise.
    CVND_SubSection* total_cross_section() const { return total_cross_section_.get(); }
    // The whole-width parts a model export adds; the instance owns them.
    std::vector<std::unique_ptr<CVND_SubSection>>& mutable_cross_section_sums() { return cross_section_sums_; }

    // The properties of the whole section and of each construction stage.
    const CVND_SectionalProperties& sectional_properties() const { return sectional_properties_; }
    CVND_SectionalProperties& mutable_sectional_properties() { return sectional_properties_; }
    const std::vector<CVND_SectionalProperties>& construct_stage_sectional_properties() const {
        return construct_stage_sectional_properties_;
    }
    std::vector<CVND_SectionalProperties>& mutable_construct_stage_sectional_properties() {
        return construct_stage_sectional_properties_;
    }
    // Null when i is negative or not below the number of stages.
    const CVND_SectionalProperties* GetConstructStageSectionalProperties(int i) const;
    void AddStressPointTorsion(const CVND_StressPointTorsion& torsion);
    // The whole-section record, then the stage records as a counted list.
    // A damaged or cut archive raises its error and changes neither.
    void SerializeSectionalProperties(CArchive& ar);

    std::vector<CVND_SectVariable> m_VarList;
    std::vector<CVND_SectPosVariable> m_PosVarList;
    std::vector<std::unique_ptr<CVND_SubSection>> m_vecSubSection;
    CVND_SectionBasic m_Basic;
    std::vector<CVND_SectionSeat> m_vecSeat;
    std::vector<CVND_SectionCableAnchorPoint> m_vecAnchorPoint;
    std::vector<CVND_SectionSteelReferPoint> m_vecSteelReferPoint;
    std::vector<CVND_SectionValidWidth> m_vecValidWidth;
    std::vector<CVND_SubSectionInstall> m_vecSubSectionInstall;
    CVND_SectionScript m_Script;
    std::vector<std::unique_ptr<CVND_Rib>> m_vecRib;
    CVND_SectionTorsion m_Torsion;
    std::vector<CVND_ObliqueSectionSteelPlate> m_vecObliqueSteelPlate;
    std::vector<CVND_BondingFiberClothStrengthen> m_vecFiberCloth;
    std::vector<CVND_PastedSection> m_vecPastedSection;
    std::map<CString, CString> m_mapProperty;
    // -999 a numerical cross-section, -1 a grillage section.
    int m_nSectionKind = 7;
    std::vector<CVND_SectionIsotherm> m_vecIsotherm;
    std::vector<CVND_CorrugatedSteelWeb> m_vecCorrugatedSteelWeb;
    bool m_bCorrugatedWebSection = false;
    std::vector<CVND_SectionConsPoint> m_vecConsPoint;

    // Recompositions, section services and isotherms.

    // The modulus-weighted centroid of the gross section. False without
    // sub-sections or model, when the first sub-section has no material,
    // and when the reference modulus or the summed weight is zero (the
    // outputs then hold 0).
    bool CalcGrossSectionShapeCenter(double& x, double& y) const;
    // Fills the coordinate sub-section's points and edges from the polygons,
    // points within 0.001 taken as one; a point met again joins a later edge
    // only with reuseCoordinates, and an edge of fewer than 3 points is
    // dropped.
    static void FillCoordSubSection(CVND_SubSection_Coord& target, const std::vector<CVnPolygon2D>& polygons,
                                    bool reuseCoordinates);
    // Copies of the whole section's mesh; GetMesh ignores its flag and is true.
    bool GetMesh(CVnSectMesh& mesh, bool flag) const;
    void GetSectMesh(CVnSectMesh& mesh) const;
    // Empties the meshes of the instance, its sub-sections and their
    // effective parts unless a plastic hinge of the model lies on the
    // component; nothing without model or component.
    void ClearUnusedMesh();
    bool IsNumericalCrossSection() const { return m_nSectionKind == -999; }
    // The model checks its sections.
    bool IsCalcStressPointProperties() const;

    // The sorted distinct x (Ys) or y (Zs) of the points of the isotherms
    // that belong to the gradient case; a model export adds the third
    // points between neighbours.
    void GetIsothermYs(const CString& name, std::vector<double>& values) const;
    void GetIsothermZs(const CString& name, std::vector<double>& values) const;
    // Coordinate along the line to temperature.
    using TemperatureProfile = std::map<double, double>;
    // The temperature profiles along the horizontal line at y (the vertical
    // line at x), one per range that an isotherm of the case reaches.
    void GetIsothermHor(const CString& name, double y, const std::vector<std::pair<double, double>>& ranges,
                        std::vector<TemperatureProfile>& profiles) const;
    void GetIsothermVer(const CString& name, double x, const std::vector<std::pair<double, double>>& ranges,
                        std::vector<TemperatureProfile>& profiles) const;
    // The x (Ys) or y (Zs) at which the design code's gradient patterns of
    // the component's gradient loads give temperatures.
    void GetTemperatureYs(std::vector<double>& values) const;
    void GetTemperatureZs(std::vector<double>& values) const;
    // The same isotherms in the same order.
    bool IsIsothermEqual(const CVND_SectionInst& other) const;

    // The triangle mesh of the whole section.
    CVnSectMesh m_Mesh;

protected:
    // Sub-section index to ratio; a missing index is ratio 1.
    using RatioMap = std::map<int, double>;
    // Area, centroid and centroidal moments of the whole from the
    // sub-sections weighted by the ratios, into sectional_properties_ (from
    // m_vecSubSection) or into the record; the other values stay, and so
    // does everything when the weighted area sums to zero.
    void RecalcMultieSectionalProperties(const RatioMap& ratios);
    void RecalcMultieSectionalProperties(const RatioMap& ratios, const std::vector<CVND_SubSection*>& list,
                                         CVND_SectionalProperties& record) const;
    // The same with mass ratios for the mass area and the sub-sections' user
    // factors; pasted strengthening parts are left out and batten-plate
    // concrete and corrugated webs count in the mass area only.
    void RecalcMultieSectionalPropertiesCS(const RatioMap& stiffness, const RatioMap& mass,
                                           const std::vector<CVND_SubSection*>& list,
                                           CVND_SectionalProperties& record) const;
    // Adds the sub-sections' shear areas, torsion and warping constants to
    // the record, then recomposes it with the ratios of their materials to
    // the main sub-section's.
    void CalcCrossSectionalPropertiesLiteEx(const std::vector<CVND_SubSection*>& list,
                                            CVND_SectionalProperties& record) const;

private:
    // The box of every sub-section's outline; false when there is none.
    bool GetOutlineBox(CVnRect2D& box) const;
    void GetTemperatureValues(bool vertical, std::vector<double>& values) const;
    void GetIsothermProfiles(bool horizontal, const CString& name, double level,
                             const std::vector<std::pair<double, double>>& ranges,
                             std::vector<TemperatureProfile>& profiles) const;

private:
    CVND_Section* m_pSection = nullptr;
    CVNM_SynModel* m_pModel = nullptr;
    CVND_Component* m_pComponent = nullptr;
    int id_ = 0;
    int shape_ = 0;
    CVND_SectionalProperties sectional_properties_;
    std::vector<CVND_SectionalProperties> construct_stage_sectional_properties_;
    std::vector<std::unique_ptr<CVND_SubSection>> origin_subsections_;
    std::unique_ptr<CVND_SubSection> total_cross_section_;
    std::vector<std::unique_ptr<CVND_SubSection>> cross_section_sums_;
};
