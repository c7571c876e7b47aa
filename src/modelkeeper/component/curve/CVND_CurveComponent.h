#pragma once
// A component laid along a control line: girders, piers, arch ribs.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/shapes/CVnPoint2D.h"
#include "platform/shapes/CVnPoint3D.h"

#include "modelkeeper/component/base/CVND_Coeff.h"
#include "modelkeeper/component/curve/CachedLine.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/curve/CVND_CtrlLine.h"
#include "modelkeeper/component/curve/CVND_CurveCompGeneral.h"
#include "modelkeeper/component/curve/HoopingParts.h"
#include "modelkeeper/component/curve/NodeSectionPosItem.h"
#include "modelkeeper/component/curve/SectionRangeItem.h"
#include "modelkeeper/component/curve/TempInsSection.h"
#include "modelkeeper/component/curve/TangentCacheItem.h"
#include "modelkeeper/component/base/VnCompNodeData.h"
#include "modelkeeper/fem/design/CVND_MeshInfo.h"
#include "modelkeeper/section/template/CVND_CompSectionItem.h"
#include "platform/calcpack/CQVMathLib2.h"
#include "curveworks/curves/CVND_Curve.h"

namespace Vn {
struct AntiShearSteelSlab;
struct FiberReinforcePolymer;
struct SectionTendon;
struct ShearConnector;
struct ShearSpanZone;
struct VnSteelTendonInfo;
struct VnTransRib;
struct VnVerSteel;
}  // namespace Vn
class CLine2;
class CVNF_Model;
class CVnSteel;
class CVND_Section;
struct sectinstance;

class CVND_CurveComponent : public CVND_Component {
    DECLARE_SERIAL(CVND_CurveComponent)

public:
    CVND_CurveComponent();
    ~CVND_CurveComponent() override;

    // The design data after the base's: the control line, the settings, the
    // section assignments, the length kind and the node definition rows.
    void Serialize(CArchive& ar) override;
    // The base's generated data, the computed node rows and the installed
    // curve.
    void SerializeCacheData(CArchive& ar) override;
    // The design data and the computed rows; the installed curve, the
    // caches and the main-axis state stay as they are.
    void Copy(const CVND_Component& other) override;
    // "m_CtrlLine" stays null, as the control line has no JSON form of its
    // own: the curve, the line's name and the definition rows follow the
    // other keys under their member names, so a project kept as JSON keeps
    // its girders. JSON without them reads as before.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    // The element "基本信息" with the settings' items.
    void ExportXmlFile(CXmlFileWriter* writer) const override;
    DComponentType GetComponentType() const override { return COMPONENT_CURVE; }
    // The own data first, the base's last.
    bool IsDataSame(const CVND_Component& other) const override;
    void GetNodeDist(std::vector<VnCompNodeData>& rows) const override { rows = m_vecCompNodeData; }
    void GetNodeDataDefine(std::vector<VnCompNodeData>& rows) const override { rows = m_vecCompNodeDataDefine; }
    // Rebuilds the component when it is marked modified or the options
    // force it: the settings from its template, the node rows, the
    // installed curve, one node per row and one element between each two
    // (numbered from 1), their segment and block membership, the section
    // instances, the construction-segment groups, the name and node
    // indexes, the design-code checks and the caches. The mark is cleared
    // only once all of it ran to the end.
    void Install(const VnModelPreprocessingOptions& options) override;
    // Whether the installation builds section instances: always while the
    // host calculates, otherwise only when the model has sections and a
    // node row names one.
    bool IsSectionInstallNeeded() const;
    // Refill the node and element ids of every segment (block instance)
    // with the nodes and elements that lie within its start and end, within
    // 0.001 mm, in list order.
    void NodeElementMatchingSegment();
    void NodeElementMatchingBlock();
    // The node nearest the position (mm) among those that carry a section
    // instance: one at the position itself at once, else the nearest, an
    // earlier node kept against a later one no nearer by more than the
    // tolerance; null when no node carries one.
    CVND_CompNode* FindNearestNode(double x) const;
    // Reports, without stopping anything, what of the installed component
    // the design code or the checks cannot take: a check type the code does
    // not list (only while the post-processor must calculate), empty
    // coefficient lists, flange coefficients not above 0, section materials
    // the check type does not admit, zero calculation lengths of a plain
    // concrete pier and virtual crossbeams in a checked component.
    void Check();
    // Refreshes the cached centre line from the control line.
    virtual void UpdateCenterlineCacheData();
    // Refreshes the cached elevation lines and the tangent cache.
    void UpdateCacheData();

    // The spans of the component's group (the component alone outside any
    // group), components taken in table order, bounded by the support and
    // free-end nodes; positions along the whole chain.
    void GetSpan(MutiCompSpanInfo& record) const override;
    // The length between the supports of the group that enclose the element;
    // beyond the outermost support twice the overhang, with the flag set; 0
    // without the element, its nodes, the model or two supports.
    double GetSpan(const CVND_CompElement* element, bool* cantilever) const override;
    // The flag of the component's template; false without one.
    bool IsCompositeBeam() const;
    // The member is set up as a plate-type flexural member.
    bool IsBendPlate() const { return m_General.m_nBendPlate == 1; }

    // The checking data that the post-processor and the finite-element
    // generation read: layout only, never results, from the nodes and
    // elements as the last installation left them. Missing data (model,
    // design code, element, node, section) gives a neutral answer; only
    // the node sets and lookups these queries use report anything.

    // One zone per cut of the settings' shear-span list, from the previous
    // cut's end (the first node for the first cut) to this cut's end, with
    // the finite-element ids (in the stage model) of the elements inside
    // it and of the elements at its positive- and negative-moment sections.
    // A cut whose end or moment sections name no node is dropped; the next
    // zone still starts at its end. True when at least one zone was made.
    bool GetShearSpanZones(std::vector<Vn::ShearSpanZone>& zones, const CVNF_Model& model) const;
    // One record per element beside the node of each row of the stability
    // coefficient lists, in the whole finite-element model: end 1 for the
    // element that starts at the node, end 0 for the one that ends there.
    // Nothing without rows or a whole model.
    void GetStabilityParams(std::vector<Vn::StabilityParam>& params) const override;
    // A pier's (design-code type 26) top and bottom element ends as the
    // stage model's element ids and end flags (1 the left end): the higher
    // end of the component is its top. False for other types or without
    // elements and their end nodes.
    virtual bool GetPierTopAndBottom(std::pair<unsigned, int>& top, std::pair<unsigned, int>& bottom,
                                     const CVNF_Model& model) const;
    // The element end at the node nearest to half the length (the later
    // node of two as near): the element starting there (1), else the one
    // ending there (0). True whenever the component has nodes and elements.
    virtual bool GetPierEvenSection(std::pair<unsigned, int>& section, const CVNF_Model& model) const;
    // Every element with an end in [from, to] (mm), twice: (its
    // finite-element id, true) and (the id, false).
    void GetRangeElements(const CVNF_Model& model, double from, double to,
                          std::vector<std::pair<int, bool>>& elements) const;
    // The design code's type of the settings' check type.
    GuiFanConst::EComponentType GetECompType() const override;
    // What the member's type lets it hold.
    int IsPreSteel() const override;
    bool CanReinforcingBar() const override;
    bool CanReinforcingRib() const override;
    // A section of the component has a circle as its main part.
    bool IsCircleSection() const override;
    // The force type names a column ("柱").
    bool IsVerticalComponent() const;
    // The forces held fixed (axial force, the two moments) in the
    // normal-section strength search, by the settings' check mode.
    void GetCheckFlag(int& axial, int& momentY, int& momentZ) const override;
    // The design code's second and first checking scales; outputs the
    // code does not give stay as they are.
    void GetCheckScale(double& first, double& second) const override;
    // The steel-tube factor Kd at the position (mm): 1.0 at the ends, 0.95
    // at the quarter points, 0.9 at mid-length, linear between and
    // symmetric about the middle. Always true.
    bool GetSteelTubeKdFactor(double distance, double& factor) const;
    // The cracked ranges (start, end in mm) of a composite beam; none for
    // other members. The list is emptied first.
    void GetCROBDScope(std::vector<std::pair<double, double>>& ranges) const;
    // The concrete part of that name is cracked at the position: the
    // position lies strictly inside a cracked range, and the section at
    // the start of its element has the part, of concrete, not below the
    // first steel part of the section.
    bool IsCracking(double distance, const CString& subSectionName) const;
    // 1 when a computed node row names the section of the model's section
    // table that is the object, or a block instance takes its block from
    // the component that is the object (another table entry); else 0.
    int GetRelationMoFlag(CVNMObject* object) const override;
    // The master-plate names of the folded-plate parts of the sections:
    // by section name, each name once; as (name, id) pairs, each pair once;
    // with their plate types, each name once per section and overall.
    void GetSteelSectionPlateNames(std::map<CString, std::vector<CString>>& names) const override;
    void GetSteelSectionPlateNames(std::vector<std::pair<CString, unsigned>>& names) const override;
    void GetSteelSectionPlateNamesEx(std::map<CString, std::vector<std::pair<CString, int>>>& names) const override;
    void GetSteelSectionPlateNamesEx(std::vector<std::pair<CString, int>>& names) const override;
    double GetSelfWeightCoeff() const override { return m_General.m_dWeightFactor; }
    // The settings' coefficient rows at the station (mm); an empty list of
    // the first two is reported as an error and gives 0.
    double GetBendingMomentInfluCoeff(double distance) const override;
    double GetPrestressIncCoeff(double distance) const override;
    double GetShearPhycs(double distance) const { return GetCoeff(distance, m_General.m_vecShearCoeff); }
    double GetVolumeHoopingRate(double distance) const { return GetCoeff(distance, m_General.m_vecVolumeHoopingRate); }

    // The geometry along the control line: section directions and betas,
    // the directions in space sections are installed in, the mapping of
    // section-local points (x, y in the section's plane) to global points,
    // local axis systems, lengths and points. Every mapping places a point
    // Q2 relative to the reference point Q at base - u * (Q2.x - Q.x) +
    // v * (Q2.y - Q.y), u and v being the section's x and y in space.

    // The beta (degrees) at the distance: the section beta of the element
    // there when the beta source says so, else the component's constant.
    double GetBetaAngle(double distance) const;
    // The settings' vertical-section switch, turned over (3 - switch) for a
    // member whose force type names a column: 1 a vertical section, 2 the
    // global vertical as reference, anything else normal to the axis.
    int GetSectionDirType() const;
    // The beta an element's sections are placed with.
    double GetSectionBeta(const CVND_CompElement& element) const { return element.section_beta(); }
    // The unit main axis of a section on an axis along the direction.
    CDblPoint3 GetMainAxis(const CDblPoint3& direction, double angle) const;
    CDblPoint3 GetMainAxisConsiderAngle(const CDblPoint3& direction, int unused, double angle) const;
    void GetSectionInstallDir(CQVMathLib2::Vector3d& u, CQVMathLib2::Vector3d& v,
                              const CQVMathLib2::Vector3d& direction, int dirType, double angle) const;
    // A branch pipe's section stands along the pipe.
    void GetSectionInstallDir_BranchPipe(CQVMathLib2::Vector3d& u, CQVMathLib2::Vector3d& v,
                                         const CQVMathLib2::Vector3d& direction) const;

    // The point of a section at the start (first) or end node of the element
    // between the two nodes; the entry's stored install directions of that
    // node, when it holds them, take the place of the computed ones.
    CDblPoint3 GetGlobalPoint(unsigned leftNode, unsigned rightNode, bool first, const CDblPoint3& leftPoint,
                              const CDblPoint3& rightPoint, const CDblPoint& origin, double beta,
                              const CDblPoint& point, int dirType) const;
    // The same placement at any base point.
    CDblPoint3 GetGlobalPoint2(unsigned leftNode, unsigned rightNode, bool first, const CDblPoint3& base,
                               const CDblPoint3& before, const CDblPoint3& after, const CDblPoint& origin,
                               double beta, const CDblPoint& point, int dirType) const;
    // As GetGlobalPoint with the x component of the result mirrored about
    // the base's x.
    CDblPoint3 GetGlobalPoint3(unsigned leftNode, unsigned rightNode, bool first, const CDblPoint3& leftPoint,
                               const CDblPoint3& rightPoint, const CDblPoint& origin, double beta,
                               const CDblPoint& point, int dirType) const;
    CDblPoint3 GetGlobalPoint_BranchPipe(bool first, const CDblPoint3& leftPoint, const CDblPoint3& rightPoint,
                                         const CDblPoint& origin, double beta, const CDblPoint& point,
                                         const CVND_Curve& line, int dirType) const;
    // Section-local points placed at the origin for an axis along the
    // direction; stored install directions do not take part.
    std::vector<CVnPoint3D> GetGlobalPoints2(const std::vector<CVnPoint2D>& points, const CVnPoint3D& origin,
                                             const CVnPoint3D& direction, double beta, int dirType) const;
    std::vector<CVnPoint3D> GetGlobalPoints2_BranchPipe(const std::vector<CVnPoint2D>& points,
                                                        const CVnPoint3D& origin,
                                                        const CVnPoint3D& direction) const;
    // The placement at the base with the axis taken from the tangent cache
    // of a polyline control line, smoothed at its corners: 1 with the point
    // written, 0 (the point untouched) when the cache does not apply.
    int GetGlobalPoint2Ex(const CDblPoint3& base, const CDblPoint& origin, double angle, const CDblPoint& point,
                          int dirType, CDblPoint3& global) const;

    // The local axis system at the distance along the control line.
    CVnAxis3D GetVnAxis(double distance) const;
    // The local axis system at the distance past the node: false with the
    // unit axes at the origin for an unknown node, false with the node's own
    // axes (reported) when no system could be built.
    bool GetLocalAxis(unsigned nodeId, double distance, CVnAxis3D& axis) const override;
    void GetCalcLength(double& lengthX, double& lengthY) const override;
    // The control line's length; a length of 0 is reported.
    double GetLength(COMP_LENGTH_TYPE lengthKind) const override;
    // The arc length between the first and last definition rows, or the
    // control line's real length when they lie within 0.001; 0 is reported.
    double GetRealLength() const override;
    double GetRealPos(double distance, const CDblPoint3& point) const override;
    void GetPoint(CVND_3DPoint& point, double distance) const override;
    // The installed curve's point at the arc length (set up from the control
    // line when it is still empty); the extended form continues the curve
    // straight beyond its ends. The forms with an output always answer true.
    CDblPoint3 GetRealPoint(double distance) const;
    CDblPoint3 GetRealPointWithExtend(double distance) const;
    bool GetRealPoint(double distance, CDblPoint3& point) const;
    bool GetRealPointWithExtend(double distance, CDblPoint3& point) const;
    // The crossing of the line through the two points (extended as the type
    // says) with the curve nearest the reference point in plan, the first
    // one among equally near crossings; false without a crossing.
    static bool IntersectLineCurve(CDblPoint& point, QVCS_LINE_EXTENDED_TYPE type, const CQVCurve& curve,
                                   const CDblPoint& lineStart, const CDblPoint& lineEnd, const CDblPoint& reference);

    // Reference and feature lines. Points are (real distance of a node
    // along the component, a section coordinate at that node): the height
    // in elevation (_LM), the section x in plan (_PM). A node gives a point
    // only when its left-hand section instance (the right-hand one for the
    // second point of a bottom-line step) has a rectangle; every output is
    // emptied first.
    // The top edge, the centroid line (the centroid needs no rectangle)
    // and the mid-height line, one point per node.
    void GetTopLine_LM(std::vector<CDblPoint>& points) const;
    void GetCenterLine_LM(std::vector<CDblPoint>& points) const;
    void GetMidLine_LM(std::vector<CDblPoint>& points) const;
    // The bottom edge: at a node where the section changes a second point
    // of the same x when the right-hand bottom differs from the left-hand
    // one by more than 0.001.
    void GetBotLine_LM(std::vector<CDblPoint>& points) const;
    // Bottom then top of the first (last) node; empty without one.
    void GetLeftLine_LM(std::vector<CDblPoint>& points) const;
    void GetRightLine_LM(std::vector<CDblPoint>& points) const;
    // Left x then right x of the first (last) node; empty without one.
    void GetStartLine_PM(std::vector<CDblPoint>& points) const;
    void GetEndLine_PM(std::vector<CDblPoint>& points) const;
    // The right x (GetLeftLine_PM), the left x (GetRightLine_PM) and the
    // mid x of every node.
    void GetLeftLine_PM(std::vector<CDblPoint>& points) const;
    void GetRightLine_PM(std::vector<CDblPoint>& points) const;
    void GetMidLine_PM(std::vector<CDblPoint>& points) const;
    // The lines across the component at its supports ("支座%d" with the
    // node's place, from 1, when it has no feature name), mid-span, joints
    // and named nodes (mode 0), its supports only (mode 1), or every node
    // with a feature name or a support flag (any other mode).
    void GetFeatureLine_LM(std::map<CString, ReferVecPoint>& lines, int mode) const;
    void GetFeatureLine_PM(std::map<CString, ReferVecPoint>& lines, int mode) const;
    // The lines through the sections' steel reference points: the vertical
    // ones' heights (mode non-zero) or the horizontal ones' x (mode 0).
    void GetTendonReferLine(std::map<CString, ReferVecPoint>& lines, int mode) const override;
    // Mode non-zero: "L", "R" and the feature lines; mode 0: "LHT" and
    // "LHB" (elevation), "PHB", "PHT" and "PCL" (plan), unless the first
    // section carries all five itself. A component without nodes installs
    // itself first; still without nodes it reports and gives none.
    void GetTendonReferLine_LM(std::map<CString, ReferVecPoint>& lines, int mode) const override;
    void GetTendonReferLine_PM(std::map<CString, ReferVecPoint>& lines, int mode) const override;
    // The lines in the plane of the section nearest the position: the
    // rectangle's side lines (mode non-zero) or top and bottom (mode 0),
    // the lines through its steel reference points and its sub-sections'
    // outline loops; aliases maps a loop's key by number to its key by name.
    void GetTendonReferLine_DM(double position, std::map<CString, ReferVecPoint>& lines, int mode,
                               std::map<CString, CString>* aliases) const override;
    // The direction angle (radians, 0 to 2 pi) of the cached bottom line's
    // segment that holds the position; 0 outside it.
    double GetBotLinePosLineAngle(double position) const override;
    // From the bottom to the top edge at each position, in global
    // coordinates; a position where either edge has no height gives none.
    void GetVerLine(const std::vector<double>& positions, std::vector<std::pair<CDblPoint3, CDblPoint3>>& lines) const;
    // The computed node rows' non-empty feature names in row order, each
    // once.
    void GetFeatureName(std::vector<CString>& names) const override;

    // One record per key point of a polyline control line, in key-point
    // order.
    std::vector<TangentCacheItem> m_vecTangentCache;
    // The elevation lines as the last installation left them: top and
    // bottom edge, start and end line; the centroid line as the last model
    // recalculation left it. Neither stored, copied nor compared.
    CachedLine m_TopLineCache;
    CachedLine m_BotLineCache;
    CachedLine m_LeftLineCache;
    CachedLine m_RightLineCache;
    CachedLine m_CenterLineCache;

    // Rebuilds the node rows from the definition rows (filled from the mesh
    // settings when there are none) with every block instance cut into the
    // line; sets the block instances' start and end positions.
    virtual void ReCalcCompNodeData();
    // Rebuilds the tangent cache of a polyline control line: 1 when it was
    // computed, 0 (the cache empty) when it does not apply.
    int CalcTangentCache();
    void RestMainAxisFlag() { m_nMainAxisFlag = 0; }
    void ReCalcCompSectionItem() {}

    // Set to 0 by construction and at every installation; read by no
    // operation of the component.
    int m_nMainAxisFlag = 0;
    CVnPoint3D m_ptMainAxis;
    CVND_CtrlLine m_CtrlLine;
    CVND_CurveCompGeneral m_General;
    std::vector<CVND_CompSectionItem> m_vecCompSection;
    // Divides the length into node positions when there are no definition
    // rows.
    CVND_MeshInfo m_MeshInfo;
    // The COMP_LENGTH_TYPE the installation asks the length of.
    int m_LengthType = 0;
    // The node rows computed from the definition rows at installation.
    std::vector<VnCompNodeData> m_vecCompNodeData;
    // The node rows the user defines.
    std::vector<VnCompNodeData> m_vecCompNodeDataDefine;
    // The installed curve: the control line's copy, measured along ("L") at
    // the scale 100000, made by the installation or by the first point
    // query that finds it without length. Stations along the component are
    // distances along it.
    mutable CVND_Curve m_CenterLine;

    // Sections are installed along the component from the node rows; the
    // ranges between rows that name sections are rebuilt at every run.
    std::vector<SectionRangeItem> m_vecSectionRange;

protected:
    // Whether the node of the row at x needs a section instance of its own.
    int IsSectPosNode(const VnCompNodeData& row, double x) const;
    // Gives every element end a section instance.
    void Install_Section(const VnModelPreprocessingOptions& options);
    // The steps of Install_Section: the element ends at rows that name a
    // section (shared by neighbouring elements when nothing changes there),
    // the ends fitted between them, and the ends inside blocks, copied from
    // the block's own component.
    void Install_SectionStep1(const VnModelPreprocessingOptions& options, TempInsSection& run);
    void Install_SectionStep2(const VnModelPreprocessingOptions& options, TempInsSection& run);
    void Install_SectionStep3(const VnModelPreprocessingOptions& options, TempInsSection& run);
    // Rebuilds the section ranges from the node rows; none without a model.
    void ResetElementSection();
    // The answer of the instance of the smallest id; 0 without instances.
    int IsWholeBuiltinSteelReferPoint() const;

public:
    // The template valid at x on the side (0 the element starting at x,
    // non-zero the one ending there), with its position text; the offset is
    // 0. Null without a model or when the section table has no such
    // section. The shared template itself is left as it is.
    CVND_Section* FindNodePosSection(double& offset, double x, int side, CString& text) const;
    // The instance fitted at the request's position between the instances
    // of the range that holds it, instanced; null (reported for a range
    // that does not fit) when there is none. The caller owns it. It is
    // built into the spare, an instance no longer needed, when one is given.
    std::unique_ptr<CVND_SectionInst> GenerateNodeSectionInst(const VnModelPreprocessingOptions& options,
                                                              const sectinstance& request,
                                                              std::unique_ptr<CVND_SectionInst> spare);
    // Reports, at the place the text names, each key row of the range
    // without an anchor instance for the fit (its section missing from the
    // table or not made); true when there is any.
    bool ReportMissingAnchors(const SectionRangeItem& range, const std::vector<std::pair<double, unsigned>>& anchorIds,
                              const CString& place) const;
    // The instance at the element end at x within 0.1 mm: side non-zero
    // looks at the elements' left ends first, 0 at their right ends; then
    // any end there. Another component asking installs this one first.
    CVND_SectionInst* FindSectionInst(CVND_Component* component, double x, int side) const override;
    // The instance at the element end at x within 0.1 mm (with the flag the
    // right end wins, without it the left), else the nearest element end's.
    CVND_SectionInst* GenerateSection(const VnModelPreprocessingOptions& options, double x, bool rightEnd) const;
    // The folded plates of every instance take the ids (or names) of the
    // plates of the same name (or id) in the instance's template.
    void UpdateSectionPlateNameID() override;
    // Every virtual-crossbeam part of the instance spans the element.
    static void SetVirtualCrossbeamLength(const CVND_CompElement* element, CVND_SectionInst* section);

    // The element ends with instances of their own, by position; rebuilt
    // by every section installation.
    std::vector<NodeSectionPosItem> m_vecNodeSectionPos;

    // What acts at a check position or within a stretch of the component
    // (positions along it, mm): stirrups, vertical tendons, the bars and
    // tendons an inclined crack crosses, transverse stiffeners, shear
    // connectors and shear strengthening. Every output is emptied first.
    //
    // The rows of a stirrup or tendon set run from the component's ends
    // when they begin (end) within two spacings of them, and a row reaches
    // to the next (back to the previous) row across a gap of more than 1 and
    // at most two spacings when it is the sparser of the two.

    // The stirrups of the main parts or, with sideParts, of the other
    // (strengthening) parts within the stretch, one record per leg group;
    // ordinary stirrups in a circular section are reported and kept.
    virtual void GetHoopingSteel(double start, double end, std::vector<Vn::VnVerSteel>& out, bool sideParts) const;
    // The parts whose stirrups count, found by scanning every sub-section of
    // every section instance.
    HoopingParts ScanHoopingParts() const;
    // While held, the stirrup queries read the parts scanned once here
    // instead of scanning all section instances on every call: hold them
    // only while the section instances stay as they are (post-processing
    // reads the model without changing it), and from one thread before the
    // readers start. Dropping goes back to scanning.
    void HoldHoopingParts();
    void DropHoopingParts();
    // The vertical tendon rows within the stretch.
    void GetPlaneTendons(double start, double end, std::vector<Vn::VnVerSteel>& out) const;
    // The vertical tendon row at the position, or the sparser of the two
    // rows beside a gap the position lies in; false when no tendon has one.
    bool GetPlaneTendons(double position, bool unused, Vn::SectionTendon& tendon) const;
    // The bars, and with prestress the tendons, that the inclined crack at
    // the position crosses: the crack starts at the offset from the bottom
    // (or top) edge and runs at the angle (radians) to the other edge, or
    // to the end line it meets first. False without a model or a crack line.
    bool GetIntersectSteelTendon(bool elevation, std::vector<Vn::VnSteelTendonInfo>& out, double position,
                                 double angle, bool fromTop, double offset) const;
    // Per master plate, the segment between diaphragms that holds the
    // position (looking after it or before it) with its stiffeners.
    void GetTransRibData(double position, bool after, std::vector<Vn::VnTransRib>& out) const;
    // The governing (densest) connector run at the position per part of the
    // section, keyed by the part's name; true when there is one.
    bool GetConnector(double position, std::map<CString, Vn::ShearConnector>& out) const;
    // The bonded steel plates and fibre cloths of the first section that
    // reach into the stretch; true when there is one.
    bool GetShearStrengthenObject(double start, double end, std::vector<Vn::AntiShearSteelSlab>& plates,
                                  std::vector<Vn::FiberReinforcePolymer>& cloths) const;

protected:
    // The real positions of the first and the last node; 0 and the length
    // without nodes.
    std::pair<double, double> GetEndStations() const;
    // The edge curves a crack runs between, read in place (an empty or
    // missing curve is null): top and bottom edge, start and end line.
    struct CrackEdges {
        const CQVCurve* top = nullptr;
        const CQVCurve* bottom = nullptr;
        const CQVCurve* start = nullptr;
        const CQVCurve* end = nullptr;
    };
    // The crack line from its bottom point to its top point between the
    // edges; false without one.
    static bool GetCrackLine(const CrackEdges& edges, double position, double angle, bool fromTop, double offset,
                             CLine2& crack);
    // The crack line moved along x into the stations of the bar or tendon.
    CLine2 ShiftedToSteel(const CLine2& crack, const CVnSteel& steel) const;

protected:

    // The coefficient of the rows at the station x (mm): the value of a
    // single row everywhere; otherwise the rows' positions, their
    // expressions in metres taken to millimetres, bound x in their stored
    // order, the first row's value up to the first position, the last row's
    // from the last, linear between the two rows that enclose x, and 0 when
    // none do (rows out of order) or there are no rows.
    double GetCoeff(double x, std::vector<CVND_Coeff> rows) const;
    // GetCoeff, after the message when there are no rows.
    double GetCoeffReporting(double x, const std::vector<CVND_Coeff>& rows, const char* emptyMessage) const;
    // The value in metres of a position expression: a number or a formula
    // whose names are the feature names of the definition rows (a name no
    // row has counts 0).
    double CalcPositionExpressionValue(const CString& expression) const;
    // The installed curve, set up when it has no length yet. Several
    // threads may ask at once: one sets it up while the others wait.
    const CVND_Curve& InstalledCurve() const;
    // The installed curve was replaced (read, installed): the next point
    // query checks it again.
    void ResetInstalledCurveCheck() { m_bInstalledCurveChecked.store(false, std::memory_order_release); }

private:
    std::unique_ptr<const HoopingParts> m_pHeldHoopingParts;
    mutable std::mutex m_mtxInstalledCurve;
    mutable std::atomic<bool> m_bInstalledCurveChecked{false};
};
