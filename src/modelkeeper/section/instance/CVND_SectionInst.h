#pragma once
// A section template made concrete at one place of one component: copies
// of the template's records and its own sub-sections, main sub-section
// first. The instance owns its sub-sections and ribs; template, model and
// component are links only.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/section/template/CVND_CorrugatedSteelWeb.h"
#include "modelkeeper/section/template/CVND_SectPosVariable.h"
#include "modelkeeper/section/template/CVND_SectVariable.h"
#include "modelkeeper/section/template/CVND_SectionBasic.h"
#include "modelkeeper/section/template/CVND_SectionFeaturePoints.h"
#include "modelkeeper/section/instance/CVND_SectionIsotherm.h"
#include "modelkeeper/section/template/CVND_SectionScript.h"
#include "modelkeeper/section/template/CVND_SectionStrengthening.h"
#include "modelkeeper/section/template/CVND_SectionTorsion.h"
#include "modelkeeper/section/effective/CVND_SectionValidWidth.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/subsection/CVND_SubSectionInstall.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionGeometry.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "modelkeeper/cases/records/CVnSectMesh.h"
#include "modelkeeper/cases/records/VnSectionLoopRecords.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/shapes/CVnPolygon2D.h"
#include "platform/shapes/CVnRect2D.h"

class CGraph;
class CLine2;
class CVnPoint2D;
class CVND_Component;
class CVND_Rib;
class CVND_Section;
class CVND_SubSection;
class CVND_SubSection_Coord;
class CVNF_Model;
class CVNM_SynModel;
class CVnPolygon2D;
class CVnRect2D;
struct VnModelPreprocessingOptions;
struct sectinstance;
struct InstallSectionInfo;
namespace Vn {
struct SectionProp;
}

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
    // Stores the component and links every sub-section to it and to the
    // instance again.
    void SetComponent(CVND_Component* component);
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
    // Deletes the sub-sections, the clones made before joint cutting, the
    // merged sub-sections and the whole-section one, and empties the stage
    // properties.
    void ClearSubSections();
    void ClearRibs();
    // The first sub-section flagged as main; null when none is.
    CVND_SubSection* GetMainSubSection() const;
    // "构件[component]", then "上截面[template's section name]" when the
    // instance has a template; empty without a component.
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
    // the parts it is cut into. A sub-section that gives no part stays; a
    // stop request leaves the list as it was.
    void Instance_ValidSection(const VnModelPreprocessingOptions& options, const sectinstance& request);
    // Clones of the sub-sections as they were before the joints cut them;
    // empty when no sub-section has joints. The instance keeps them.
    std::vector<CVND_SubSection*> origin_subsections() const;
    // A model export's clone of the only sub-section when that one has
    // joints; null otherwise.
    CVND_SubSection* total_cross_section() const { return total_cross_section_.get(); }
    // The whole-width parts a model export adds; the instance owns them.
    const std::vector<std::unique_ptr<CVND_SubSection>>& cross_section_sums() const { return cross_section_sums_; }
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

    // The data model: copying, comparison, clearing, links and flags.
    // Copy is deep: sub-sections, ribs and the whole-section and merged
    // sub-sections are cloned; the links are shared; the clones made before
    // joint cutting are not copied. Copying an instance onto itself does
    // nothing.
    virtual void Copy(const CVND_SectionInst& other);
    // Same section name and, index by index, sub-sections that are both
    // present and equal.
    bool IsEqual(const CVND_SectionInst& other) const;
    void Clear();
    // Empties the template's variables and position variables.
    void ClearSectionTemplateBuffer();
    // Every sub-section learns its instance and component again.
    void SetSubSectionInstPointer();
    bool IsGrillageSection() const { return m_nSectionKind == -1; }
    bool IsNumericalCrossSection() const { return m_nSectionKind == -999; }
    bool IsBuildupSection() const { return shape_ == 2; }
    bool IsCorrugatedSteelWebSection() const { return m_bCorrugatedWebSection && !m_vecCorrugatedWeb.empty(); }
    int IsMainSectionVertical() const { return m_Basic.m_bVertSection; }
    void SetVertSection(int vertical) { m_Basic.m_bVertSection = vertical; }
    const CString& positon() const { return position_; }
    void set_position(const CString& position) { position_ = position; }
    double xstart() const { return xstart_; }
    void set_xstart(double xstart) { xstart_ = xstart; }
    // The model-export parameters are evaluated while the flag is -1.
    int midas_param_flag() const { return midas_param_flag_; }
    void set_midas_param_flag(int flag) { midas_param_flag_ = flag; }
    double midas_t1() const { return midas_t1_; }
    double midas_t2() const { return midas_t2_; }
    double midas_bt() const { return midas_bt_; }
    double midas_ht() const { return midas_ht_; }
    double midas_tw() const { return midas_tw_; }
    double midas_z1() const { return midas_z1_; }
    double midas_z3() const { return midas_z3_; }
    // In the order t1, t2, bt, ht, tw, z1, z3.
    void set_midas_params(double t1, double t2, double bt, double ht, double tw, double z1, double z3);
    const std::set<CString>& midas_param_names() const { return midas_param_names_; }
    std::set<CString>& mutable_midas_param_names() { return midas_param_names_; }
    void set_total_cross_section(std::unique_ptr<CVND_SubSection> subSection);

    // The stored forms. The archive holds version 13; a later version, or
    // any damaged count, raises the archive's error. Model, component,
    // template, the clones made before joint cutting, the position text and
    // the model-export names are not stored. JSON keeps the variables, the
    // sub-sections (each with its "classname"), the basic data, the seats,
    // anchor and steel reference points and the effective-width lines; an
    // empty list is null.
    void Serialize(CArchive& ar) override;
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);

    // Look-ups.
    CVND_SubSection* GetSubSection(const CString& name) const;
    // The target copies the sub-section at the index; false when there is
    // none there.
    bool GetCoordSection(int index, CVND_SubSection* target, bool unused) const;
    // The index of the first sub-section whose solid part holds the point;
    // -1 and false when none does.
    bool PointInSection(double x, double y, int& index) const;
    CVND_Rib* GetLongiRib(const CString& name) const;
    bool HasLongiRib(const CString& name) const { return GetLongiRib(name) != nullptr; }
    // Whether a folded-plate sub-section has a plate geometry of that name.
    bool HasMasterPlate(const CString& name) const;

    // The value getters. A composite section (shape 1) with a positive
    // whole-section area answers from the whole-section properties (a
    // getter with a bool only when it is true); any other asks the main
    // sub-section. Without a main sub-section a number is 0 and outputs
    // stay as they were.
    double GetArea(bool whole) const;
    double GetArea_M_K(bool whole) const;
    double GetIx(bool whole) const;
    double GetIy() const;
    double GetJ() const;
    double GetShearAreaY() const;
    double GetShearAreaZ() const;
    double GetIww() const;
    // The whole section's shear centre x with its sign reversed, as the
    // sub-sections give theirs.
    double GetXs() const;
    double GetYs() const;
    void GetCentroid(double& x, double& y, bool whole) const;
    // From the main sub-section only.
    double GetIw() const;
    double GetUpDistance() const;
    double GetDownDistance() const;
    double GetLeftDistance() const;
    double GetRightDistance() const;
    double GetCoreDistance(bool upper) const;
    double GetRou() const;
    double GetXTurningRadius() const;
    double GetYTurningRadius() const;
    void GetPseudoCenter(double& x, double& y) const;
    double GetHeight(bool all, double x) const;
    double GetWidth(bool all, double y) const;
    void GetHeights(std::vector<std::pair<double, double>>& heights) const;
    void GetWidths(std::vector<std::pair<double, double>>& widths) const;

    // Whole-section and alignment values.
    void GetCentroidX(double& x, double& y, bool unused) const;
    // The alignment point less the whole-section centroid.
    void GetAlignUpDistanceX(double& dx, double& dy, bool unused) const;
    // The alignment point less the main sub-section's centroid; 0 and 0
    // without a main sub-section.
    void GetAlignUpDistance(double& dx, double& dy, bool whole) const;
    // Adds the main sub-section's two areas to a and b; always false.
    bool GetArea2(double& a, double& b) const;
    // Summed over the concrete sub-sections.
    double GetTheoryThickness() const;
    // The outer diameter of the first ring sub-section; 0 without one.
    double GetPipeDiameter() const;
    // The distance between the first and the last effective-width line, at
    // the top or at the bottom; 0 with fewer than two lines.
    double GetFlangeWidth(bool top, bool unused) const;

    // The outline box, computed from the sub-sections (pasted sections left
    // out) when the kept one is degenerate. Safe to ask from several
    // threads at once.
    bool GetRect2D(CVnRect2D& rect) const;
    // The kept rectangle as it stands (all zero: not computed yet), and its
    // replacement; each under the rectangle's lock.
    CVnRect2D GetKeptRect() const;
    void SetKeptRect(const CVnRect2D& rect);
    // The box of the solid effective-section polygons; never kept.
    bool GetRect2D_valid(CVnRect2D& rect) const;
    double GetMaxB() const;
    double GetMaxH() const;

    // Points and names.
    // The anchor point's x and y, its height above the alignment point and
    // its method (0 "偏位法", 1 "截取法", 2 any other); 1 when found, else 0
    // with every output 0.
    int GetAnchorPoint(double& x, double& y, int& method, double& height, const CString& name) const;
    // The steel reference points, dropping (with a warning) those without a
    // name and the repeats of a name.
    void GetNonSameNameSteelReferPoint(std::vector<CVND_SectionSteelReferPoint>& points) const;
    // All five built-in reference points "PHT", "PHB", "PCL", "LHT", "LHB".
    bool IsWholeBuiltinSteelReferPoint() const;
    // A numerical cross-section's user-given property texts become the
    // whole-section properties; a given centroid outside the box is
    // reported and kept.
    void ReArrangeNumericalSection();

    // Edits and drawings.
    // Mirrors about the vertical line through the alignment point's x: the
    // sub-sections, seats, anchor and steel reference points, effective-width
    // positions, isotherms and the clones made before joint cutting (whose
    // joints change side).
    void MirrorX();
    // Mirrors about the horizontal line through the alignment point's y:
    // the sub-sections, seats, anchor and steel reference points.
    void MirrorY();
    // Every sub-section drawn into a new drawing written to the path; false
    // when it cannot be written.
    bool ExportToDxf(const CString& path) const;
    // Every sub-section drawn into the drawing on the layer.
    void ExportToDxfOnSepcialLayer(CGraph* graph, const CString& layer) const;
    void ExportToDWG(CGraph* graph, const CString& layer) const;

    // Stubs of the interface.
    int GetShapeType() const { return 0; }
    CVND_Rib* GetRibStruct(const CString& name) const {
        (void)name;
        return nullptr;
    }
    void GenerateValidSection(const sectinstance& request) { (void)request; }
    bool GetStaticMoment() const { return false; }
    int IsNodeAlignedMainSectTopEdge() const { return 1; }

    std::vector<CVND_SectVariable> m_VarList;
    std::vector<CVND_SectPosVariable> m_vecPosVar;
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
    std::vector<CVND_ObliqueSectionSteelPlate> m_vecObliquePlate;
    std::vector<CVND_BondingFiberClothStrengthen> m_vecFiberCloth;
    std::vector<CVND_PastedSection> m_vecPastedSection;
    std::vector<CVND_SectionIsotherm> m_vecIsotherm;
    std::vector<CVND_CorrugatedSteelWeb> m_vecCorrugatedWeb;
    bool m_bCorrugatedWebSection = false;
    std::vector<CVND_SectionConsPoint> m_vecConsPoint;
    // User-given property texts of a numerical cross-section by label
    // ("面积A", "惯性矩Ix", ...).
    std::map<CString, CString> m_mapUserProperty;
    // -999 a numerical cross-section, -1 a grillage section.
    int m_nSectionKind = 7;
    CVnSectMesh m_Mesh;

protected:
    // The sub-sections' own rectangles recomputed and their outlines'
    // extents kept; the caller holds m_RectLock.
    void RecalcRect() const;
    CVND_SubSection* GetFirstSubSection() const;
    // The part of the polygons inside a window: the band x from a to a + b
    // over their whole height when flag is set or both bands are the same,
    // else that band above their middle height and x from c to c + d below
    // it, as a new coordinate sub-section the caller owns. False, section
    // null, for a band that is not wider than 0 or polygons without points.
    bool GetValidSection(CVND_SubSection*& section, const std::vector<CVnPolygon2D>& polygons, double a, double b,
                         double c, double d, int flag) const;

public:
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
    void GetTemperatureValues(bool vertical, std::vector<double>& values) const;
    void GetIsothermProfiles(bool horizontal, const CString& name, double level,
                             const std::vector<std::pair<double, double>>& ranges,
                             std::vector<TemperatureProfile>& profiles) const;

public:
    // ---- Check parameters, effective widths and materials ----

    // The model-export parameters of a one-part section that the template
    // did not give: height, width, no flange or web thickness, and the
    // fibres 0.001 inside the top and the bottom. A section of another
    // number of parts is left as it is (true); false when the part has no
    // outline.
    bool CalcCheckParam();
    // The ratios of the effective to the gross transformed section of the
    // sub-sections installed at the stage index (-1 installs at every
    // stage): of Ix, and of the distances from the centroid to the top and
    // to the bottom; all three 1 when the effective Ix is the greater. False
    // without effective-width lines, sub-sections or effective parts, when
    // a transformed section cannot be had, and when the gross Ix or a gross
    // distance is 0, which leaves a ratio without meaning.
    bool CalcEffectiveWidthCoef(const CString& mode, int stage, double& ixRatio, double& topRatio,
                                double& bottomRatio) const;
    // The property record (A, Ax, Ay, Ix, Iy, J, cx, cy, Iww, H, xs, ys) of
    // the element's section: with selector -1 the sub-sections installed on
    // the element in the model (all without a model) put together, a
    // composite gross section taking its stage record; with k >= 1 the k-th
    // sub-section's own values. Another selector gives zeros. False only
    // without sub-sections.
    bool CalcGrossSectionProp(const CVNF_Model* model, unsigned elementId, bool gross, Vn::SectionProp& record,
                              int selector) const;
    // The moduli of a concrete-filled steel tube from the design code, with
    // the thermal coefficient 1.2e-5. False, reported when the code gives no
    // modulus, without a model or a code. The text is not read.
    bool GetEG(double& e, double& g, double& alpha, const CString& unused) const;
    // The main sub-section's shear-flow factors; 0 without one. Always true.
    bool GetQb(double& vertical, double& horizontal) const;
    // The outer and inner perimeters of the whole-section sub-section, else
    // summed over the concrete sub-sections. Always true.
    bool GetPerimeterX(double& outer, double& inner) const;
    // The main sub-section's; 0 without one.
    double AutoGetPerimeterLen() const;
    // The stage index whose record applies to an element on which the listed
    // sub-sections are installed: the latest install index of those installed
    // when a composite section has two or more of them; else -1. The model
    // is not read.
    static int GetMaxInstallStageIndex(const CVND_SectionInst& instance, const CVNF_Model* model,
                                       const std::vector<InstallSectionInfo>& installed);

protected:
    // Ix about the centroid and the centroid's y of the sub-sections made
    // one material by the main sub-section's modulus, gross or effective,
    // with their bars when the model counts reinforcement. The mode's "C"
    // drops the concrete (its bars then count whole), "F" weighs every part
    // alike and "L" takes the bars of the element's first end.
    // False for an empty list, without a main sub-section with a material
    // and modulus, or when nothing weighs.
    bool TransformedSectionInertia(CVNM_SynModel* model, const std::vector<CVND_SubSection*>& list,
                                   const CString& mode, bool gross, double& ix, double& cy) const;
    // The box of the listed sub-sections' outlines, pasted parts left out;
    // false, the box untouched, when they have no outline.
    static bool InstalledSubSectionsExtent(const std::vector<CVND_SubSection*>& list, CVnRect2D& rect);

public:
    // ---- Instancing: the template made concrete at the request's place ----
    // Evaluates the template's variables and feature points at the
    // request's position, builds, aligns (the alignment point becomes the
    // origin), orders and numbers the sub-sections, places the section's
    // points with them and generates the effective sections. Problems are
    // messages; a stop request leaves the instance part-way, for the caller
    // to discard. Run once on a freshly transferred instance.
    void Instance(const VnModelPreprocessingOptions& options, const sectinstance& request);
    // The effective-section step alone, for instances built between two
    // others.
    void InstanceBlock(const VnModelPreprocessingOptions& options, const sectinstance& request);
    // Evaluates the positions of the variables' value points against the
    // template's position variables; the map is not read.
    void InstanceVarList(const std::map<CString, double>& positions);
    // Adds each position variable the map lacks, at its default position.
    void CompletePosVar(std::map<CString, double>& positions) const;
    // Runs the section's script on the instance, then hands each
    // construction joint to the sub-sections its text names.
    void ScriptSection(const sectinstance& request);
    // Cuts the instance to the slice of the request's grillage beam; removed
    // receives the names of the sub-sections that went. False when nothing
    // was cut.
    bool SplitSection(const VnModelPreprocessingOptions& options, const sectinstance& request,
                      std::vector<CString>& removed);
    // The horizontal line at y across the instance's box (the vertical one
    // at x from its bottom to its top); always true.
    bool GetHorIntersectLine(CLine2& line, double y) const;
    bool GetVerIntersectLine(CLine2& line, double x) const;
    // Each sub-section's pouring and install index from the stage text of
    // its basic-settings record (1-based stage numbers): one number for
    // both, or the pouring stage then the install stage. Without a record,
    // or with another count of numbers, the indices stay.
    void AutoSetInstallIndex();

private:
    // With the effective-section switch: the clones of the sub-sections as
    // they are before construction joints cut them.
    void ResetOriginSubsection(const VnModelPreprocessingOptions& options);
    // Replaces the automatic cut lines by those the Hambly method finds
    // between neighbouring grillage beams: where the horizontal shear stress
    // of the slabs under a unit vertical shear changes sign. Any failure
    // leaves the lines as they were.
    void AutoSplitSection(const VnModelPreprocessingOptions& options, const sectinstance& request);
    // A kept slice takes the beam's property set from the template when the
    // beam's line names it.
    void TakeBeamProperties(CVND_SubSection& subSection, const CVND_SectionValidWidth& beam);
    // ---- end of instancing ----

private:
    // The fields, in the archive's order around the kept rectangle and the
    // user-given properties, and all of them; defined where the stored forms
    // are.
    static const auto& FieldsBeforeRect();
    static const auto& FieldsBeforeProperties();
    static const auto& FieldsAfterProperties();
    static const auto& FieldTable();
    void SerializeUserProperties(CArchive& ar, int version);
    // What Copy takes beside the table's fields.
    void TakeKeptRect(const CVND_SectionInst& other);
    // The composite rule of the value getters.
    bool UsesWholeSection() const;
    void ResetRect();

    CVNM_SynModel* m_pModel = nullptr;
    CVND_Component* m_pComponent = nullptr;
    CVND_Section* m_pSection = nullptr;
    int id_ = 0;
    CVND_SectionalProperties sectional_properties_;
    int shape_ = 0;
    std::vector<std::unique_ptr<CVND_SubSection>> origin_subsections_;
    CString position_;
    int midas_param_flag_ = -1;
    double midas_t1_ = 0;
    double midas_t2_ = 0;
    double midas_bt_ = 0;
    double midas_ht_ = 0;
    double midas_tw_ = 0;
    double midas_z1_ = 0;
    double midas_z3_ = 0;
    std::unique_ptr<CVND_SubSection> total_cross_section_;
    std::vector<std::unique_ptr<CVND_SubSection>> cross_section_sums_;
    std::set<CString> midas_param_names_;
    std::vector<CVND_SectionalProperties> construct_stage_sectional_properties_;
    double xstart_ = 0;
    mutable std::mutex m_RectLock;
    // Kept by GetRect2D under m_RectLock; all zero: not computed yet.
    mutable CVnRect2D m_Rect;

    // ---- Whole-section and construction-stage properties ----
public:
    // Polygons with the modulus of the material they belong to.
    using MaterialPolygons = std::vector<std::pair<CVnPolygon2D, double>>;
    // The point tolerance (CDblPoint::s_epsilon) while sub-sections of
    // several materials are merged and meshed together.
    static constexpr double kMultimatPointTolerance = 1e-4;
    // The design code's kind under which the built-up steel sections are not
    // weighted by modulus.
    static constexpr int kUnweightedBuiltUpCodeKind = 21;
    // The outline values a prepared copy's formulas see; a value without a
    // number leaves the template's variable as it is.
    struct OutlineValues {
        std::optional<double> minX, maxX, minY, maxY;
        double centreX = 0;
    };

    // Every sub-section's properties, then the whole section's and, with the
    // properties switch (the seventh), those of every construction stage.
    // When a plastic hinge lies on the component the instance's mesh holds
    // the meshes of all sub-sections merged. False when a sub-section or the
    // whole-section computation fails; the values reached stay.
    bool CalcProperties(const VnModelPreprocessingOptions& options);
    // Each sub-section's loading age: the age at its pouring stage when that
    // is positive, else the last one; an empty list changes nothing. The
    // mode chooses the age slot as CVND_SubSection::SetLoadAge does.
    void ApplyUserLoadAge(const std::vector<double>& ages, int mode);
    void SetLoadAge(double age, int mode);

    // The class-wide caches of merged outlines and of meshes with their
    // properties, shared by the instances of one recalculation. Looked up
    // under their lock taken shared, added to exclusively; the first entry
    // of an equal key answers. Emptied, without locking, where no section
    // computation runs (CVNDataBase::ClearSectionCaches).
    static bool GetMultimatEdge(const std::vector<CVnPolygon2D>& mainPolygons,
                                const std::vector<CVnPolygon2D>& otherPolygons, std::vector<CVnPolygon2D>& united);
    static void AddMultimatGeometry(const std::vector<CVnPolygon2D>& mainPolygons,
                                    const std::vector<CVnPolygon2D>& otherPolygons,
                                    const std::vector<CVnPolygon2D>& united);
    static bool GetMultimatMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh);
    static void AddMultimatMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh);
    static void clear_multimat_geometries();
    static void clear_multimat_meshes();
    // The listed sub-sections merged into the coordinate sub-section (the
    // main one's outline first) and computed as one section with every
    // switch on; a composite section's first-stage sub-sections take the
    // first stage's record. False for fewer than two sub-sections (the
    // target untouched) or when the computation fails.
    bool CalcCompsiteSectionalProperties(const std::vector<CVND_SubSection*>& list, CVND_SubSection_Coord& target);
    // The mesh key: the union's polygon, point, solid and hole counts, its
    // points, then each material polygon's points followed by (E, 0). The
    // caller sets the triangle count.
    static void GetMultimatFeatureParameters(const std::vector<CVnPolygon2D>& united,
                                             const MaterialPolygons& materialPolygons,
                                             VnSectionFeatureParameters& key);

protected:
    // The whole-section properties into sectional_properties_. In place the
    // sub-sections are taken as they stand and the stage properties follow;
    // otherwise prepared copies are computed and the instance's sub-sections
    // stay untouched.
    bool CalcCrossSectionalProperties(const VnModelPreprocessingOptions& options, bool inPlace);
    // The triangle count of a merged mesh: the largest any sub-section asks
    // for, at least 1000 for several materials.
    int GetTriangleNum(int materialCount) const;
    // One record per construction stage, each from the sub-sections
    // installed by then.
    void CalcConstructStageSectionalProperties();
    // A box girder with corrugated steel webs: in place, the main
    // sub-section's torsion constant and vertical shear area from the closed
    // formulas over the first corrugated web's record (when the main
    // sub-section's property method asks for them); otherwise the main
    // sub-section's own values from a prepared copy into the whole-section
    // record. False without the main sub-section, a folded-plate web or its
    // record, and, reported, for data that would divide by zero.
    bool CalcCSWSectionalProperties(const VnModelPreprocessingOptions& options, bool inPlace);
    // Each value over the reference; without a positive reference none, so
    // that every ratio is 1 rather than a division by a stand-in.
    static RatioMap RatiosOver(const RatioMap& values, double reference, bool hasReference);

private:
    struct RecompositionRatios {
        RatioMap moduli;
        RatioMap unitWeights;
    };
    // The moduli and unit weights of the list's materials, by position, over
    // those of its main sub-section.
    RecompositionRatios StageRatios(const std::vector<CVND_SubSection*>& list) const;
    // The merged mesh of the sub-sections of the list and the properties
    // computed on it, into the record. A stage run changes neither the
    // section type flag nor the theoretical thickness, keys its ratio
    // tables by position in the list and recomposes with mass ratios.
    bool CalcMultimatProperties(const VnModelPreprocessingOptions& options, const std::vector<CVND_SubSection*>& list,
                                CVND_SectionalProperties& record, bool inPlace, bool stage);
    // The single sub-section's own values into the record.
    static void CopySubSectionValues(const CVND_SubSection& subSection, CVND_SectionalProperties& record);
    // A clone of the sub-section instanced against the template at the
    // section's outline values and moved to the alignment origin; the
    // caller owns it.
    std::unique_ptr<CVND_SubSection> PrepareCopy(const CVND_SubSection& source);
    std::unique_ptr<CVND_SubSection> PrepareCopy(const CVND_SubSection& source, const OutlineValues& outline);
    // The sub-section's mesh appended to m_Mesh, renumbered after it.
    void MergeSubSectionMesh(const CVND_SubSection& subSection);
    void CheckMidasParameters();

    static std::unique_ptr<std::vector<VnSectionGeometry>> multimat_geometries_;
    using MultimatMeshEntry = std::pair<VnSectionFeatureParameters, VnSectionMeshEx>;
    static std::unique_ptr<std::vector<MultimatMeshEntry>> multimat_meshes_;
    // ---- end of whole-section and construction-stage properties ----
};
