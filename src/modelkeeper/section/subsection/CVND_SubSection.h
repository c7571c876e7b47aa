#pragma once
// One part of a section template or section instance: its material, stress
// points, construction joints, bars and tendons crossing it, and its stored
// sectional properties. The kinds (coordinate polygon, rectangle, circle,
// ring, ellipse, standard shape, steel plate, virtual crossbeam, folded
// plate) derive from it, override its virtual operations and append their
// own after them; the slot order below is fixed. A sub-section is owned by
// its section or section instance and only links back to the instance and
// the component.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/cases/records/CVnSectMesh.h"
#include "modelkeeper/section/template/CVND_SectionFeaturePoints.h"
#include "modelkeeper/section/subsection/CVND_SubSectionSteel.h"
#include "modelkeeper/section/subsection/CVND_SubSectionTendon.h"
#include "modelkeeper/section/subsection/SubSectionCacheLocks.h"
#include "modelkeeper/section/kinds/CVND_SubSection_CoordItem.h"
#include "modelkeeper/section/subsection/SubSectionRecords.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2DEx.h"
#include "platform/shapes/CVnPolygon2D.h"
#include "platform/shapes/CVnRect2D.h"

class CGraph;
class CLine2;
struct CMesh_SubSection;
class CVND_Component;
class CVND_Material;
class CVND_Section;
class CVND_SectionInst;
class CVND_SectionalProperties;
class CVND_SubSection_Coord;
class CVNM_SynModel;
class CVnPoint2D;
class VnSectionGeometry;
struct VnModelPreprocessingOptions;
struct sectinstance;

class CVND_SubSection : public CObject {
    DECLARE_SERIAL(CVND_SubSection)

public:
    CVND_SubSection();
    // Default construction, then Copy.
    CVND_SubSection(const CVND_SubSection& other);
    CVND_SubSection& operator=(const CVND_SubSection& other);
    ~CVND_SubSection() override;

    void Serialize(CArchive& ar) override;

    // Every member but the caches; the kind's own lists go with its Clear.
    virtual void Copy(const CVND_SubSection& other);
    // The kinds compare their own parameters.
    virtual bool IsEqual(const CVND_SubSection& other) const;
    // The shared data the user entered; bars, stored properties, mesh,
    // loading ages, indices and caches do not take part.
    virtual bool IsDataSame(const CVND_SubSection& other) const;
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Finds the material again and, for a numerical cross-section, turns the
    // user-given property texts into numbers against the template.
    virtual void Instance(const VnModelPreprocessingOptions& options, CVND_Section* section);
    virtual bool CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                                CVNM_SynModel* model, const CVND_SectionalProperties* properties);
    virtual bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const;
    virtual void GetHeights(std::vector<std::pair<double, double>>& heights) const;
    virtual void GetWidths(std::vector<std::pair<double, double>>& widths) const;
    virtual int GetHeight(double& height, bool all, double x, int mode) const;
    virtual int GetWidth(double& width, bool all, double y, int mode, int* pieces) const;
    virtual double GetArea(bool whole) const;
    virtual double GetJ() const { return m_fJ; }
    // About the horizontal centroidal axis, or about y = 0.
    virtual double GetIx(bool centroidal, bool whole) const;
    virtual double GetIxOrg(bool centroidal, bool whole) const;
    virtual double GetIy(bool centroidal) const;
    virtual double GetShearAreaX() const { return m_fShearAreaY; }
    virtual double GetShearAreaY() const { return m_fShearAreaZ; }
    virtual void GetCentroid(double& x, double& y, bool whole) const;
    virtual void GetCentroidOrg(double& x, double& y, bool whole) const;
    virtual void GetPseudoCenter(double& x, double& y) const;
    virtual double GetUpDistance() const { return m_fUpDistance; }
    virtual double GetDownDistance() const { return m_fDownDistance; }
    virtual double GetLeftDistance() const { return m_fLeftDistance; }
    virtual double GetRightDistance() const { return m_fRightDistance; }
    virtual double GetCoreDistance(bool upper) const { return upper ? m_fKu : m_fKd; }
    virtual double GetRou() const { return m_fRou; }
    virtual bool PointInSection(double x, double y, bool whole) const;
    virtual bool GetPerimeter(double& outer, double& inner) const;
    virtual bool GetArea2(double& outer, double& inner) const;
    // The stored shear-centre x with its sign reversed.
    virtual double GetXs() const { return -m_fxs; }
    virtual double GetYs() const { return m_fys; }
    virtual double GetIww() const { return m_fIww; }
    // The static moments of the parts above and right of the centroid over
    // the width and the height there; a zero divisor leaves its output.
    virtual bool CalcQbCoeff(double& vertical, double& horizontal) const;
    virtual double GetXTurningRadius() const;
    virtual double GetYTurningRadius() const;
    // Truncated toward zero: the first slot or the second.
    virtual int GetLoadAge(bool first) const;
    // The component's shrinkage age for a curve component, else 3 days.
    virtual int GetShrinkAge() const;
    // Notional thickness 2A/u of concrete (and concrete masonry), u weighing
    // the perimeter shared with other sub-sections by the contact factor; 0
    // for other materials.
    virtual double GetTheoryThickness() const;
    virtual double GetIw() const { return 0.0; }
    // Outer perimeter plus half the inner.
    virtual double AutoGetPerimeterLen() const;
    virtual void GetPolygon2DList(std::vector<CVnPolygon2D>& polygons) const;
    virtual void GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& polygons) const;
    virtual void GetValidPolygon2DList(std::vector<CVnPolygon2D>& polygons) const;
    virtual void Move(double dx, double dy);
    virtual void MirrirX(double x0);
    virtual void MirrirY(double y0);
    virtual bool GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid, CString* name) const;
    virtual bool GetSimpleEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid) const;
    virtual int GetEdgeCount() const { return 0; }
    virtual bool IsValidPolygonSameAsWhole() const;
    virtual void FillPartId() {}
    virtual bool GetPartMesh(CVNM_SynModel* model, const CVnPoint2D& point, bool first, bool second,
                             CVnSectMesh& mesh);
    virtual bool GetValidSection(CVND_SubSection*& section, double left, double right, double top, double bottom,
                                 int mode);
    virtual bool Check() { return true; }
    virtual bool Check(std::vector<int>& points) { (void)points; return true; }
    virtual void GenerateValidSection(const sectinstance& request) { (void)request; }
    virtual void GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions& options,
                                                const sectinstance& request, std::vector<CVND_SubSection*>& parts);
    virtual void GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& solids,
                                std::vector<std::vector<int>>& loops) const;
    virtual bool IsHasEmptyHole() const { return false; }
    // Empties the torsion factors, deletes the effective-section items and
    // drops the caches; the user's data stays.
    virtual void Clear();
    virtual bool GetHorIntersectLine(CLine2& line, double y) const;
    virtual bool GetVerIntersectLine(CLine2& line, double x) const;
    virtual bool GetSectData(bool whole, CVND_SubSection& target) const;
    virtual void GetSectMesh(CVnSectMesh& mesh) const { mesh = m_Mesh; }
    // The first moment, about the line x (vertical) or y = reference, of the
    // part beyond the point on the side away from the reference. False, the
    // moment unchanged, when there is no part or its moment cannot be taken.
    // The answers are kept per sub-section.
    virtual bool GetStaticMoment(bool whole, CVNM_SynModel* model, const CVnPoint2D& point, double& moment,
                                 bool vertical, double reference) const;
    // The target copies this sub-section, moved to its centroid when asked.
    virtual bool ToCoorSection(CVND_SubSection_Coord& target, bool flag, bool toCentroid) const;
    virtual bool SplitSection(double x1, double y1, double x2, double y2, int first, int second);
    // Recomputes the stored rectangle from freshly built polygons.
    virtual void RecalcRect() const;
    virtual void ExportToDxf(const CString& file) const;
    virtual void ExportToDxfGraph(CGraph* graph, const CString& layerPrefix) const;
    virtual void ExportToDxfGraph(CGraph* graph) const;

    // The triangle count the kind asks its mesh for: 250 for a count not
    // above 0, at most 10000. Public so that a section meshing several
    // sub-sections together can ask each of them.
    virtual int GetTriangleNum() const;

protected:
    // Additions to the class-wide geometry caches, made after a missed
    // lookup; an entry added twice is harmless.
    static void AddConsPointGeometry(const std::vector<CVnPolygon2D>& first, const std::vector<CVnPolygon2D>& second,
                                     const std::vector<CVnPolygon2D>& result);
    static void AddPartGeometry(const std::vector<CVnPolygon2D>& outline, const std::vector<CVnPolygon2D>& clip,
                                const std::vector<CVnPolygon2D>& part);
    static void AddCoincidenceLength(const std::vector<CVnPolygon2D>& first,
                                     const std::vector<CVnPolygon2D>& second, bool coincident, double length);

public:
    // A new sub-section of this one's kind holding its values; null when the
    // class makes none. The caller owns it.
    CVND_SubSection* Clone() const;
    // Drops the cached geometry answers and the material found.
    void ClearCache();
    // The properties the user gave in m_mapProperty replace the computed
    // ones: the sub-web torsion constant for any sub-section, the others
    // for a numerical cross-section only. A given centroid outside the
    // stored box is reported and still taken.
    void ReArrangeNumericalSection();

    // The outline polygons, built from the loops on first use (with the
    // loops' names).
    std::vector<CVnPolygon2D> get_polygons() const;
    // Hands the outline polygons, built first when they are not yet, to
    // visit, which only reads them, under the lock that keeps them: no copy
    // is made. visit must not ask the sub-section for its polygons.
    void VisitPolygons(const std::function<void(const std::vector<CVnPolygon2D>&)>& visit) const;
    // True; the bounding rectangle, recomputed when not computed yet.
    bool GetRect2D(CVnRect2D& rect) const;
    // The bounding rectangle grown by 0.001 on every side.
    bool GetInflateRect2D(CVnRect2D& rect) const;
    // Widens the four values by every outline point.
    void UnionBoxExtremes(double& minX, double& maxX, double& minY, double& maxY) const;
    // The sorted distinct horizontal (GetYs) or vertical (GetZs) coordinates
    // of the outline points: mode 0 of the solid loops, 1 of the holes, any
    // other of all.
    void GetYs(std::vector<double>& values, int mode) const;
    void GetZs(std::vector<double>& values, int mode) const;
    // The sorted distinct y where the outline crosses the vertical line at x.
    void GetIntersectionVer(double x, std::vector<double>& values) const;

    // The solid length along the vertical line at x (the horizontal line at
    // y): -1 no solid piece, 0 one piece, 1 two or more; count takes the
    // number of pieces.
    int GetSolidPartHeight(double x, double& height) const;
    int GetSolidPartWidth(double y, double& width, int* count) const;
    // The solid pieces along the line, in increasing order.
    void GetSolidSegmentHor(double y, std::vector<std::pair<double, double>>* segments) const;
    void GetSolidSegmentVer(double x, std::vector<std::pair<double, double>>* segments) const;
    // The solid height of one loop at x, its segments given one by one (not
    // merged), with the same codes.
    static int GetSolidHeightAt(double& height, const std::vector<CLine2>& segments,
                                const std::vector<CVnPolygon2D>& polygons, double x, bool solid, bool usePolygons);

    // The part of the whole (or effective) outline above (side) or below a
    // horizontal line through the point, or left (side) or right of a
    // vertical one; true when it is not empty.
    bool GetPartPolygonList(bool whole, const CVnPoint2D& point, bool horizontal, bool side,
                            std::vector<CVnPolygon2D>& part) const;
    // The stress point's pair of torsion shear factors; by name false, and
    // reported, for a name no stress point has.
    bool GetTorsionShearFactor(const CString& pointName, double& first, double& second) const;
    bool GetTorsionShearFactor(int index, double& first, double& second) const;

    // The class-wide geometry caches: looked up under their lock taken
    // shared, the first entry whose key lists equal the given ones polygon
    // by polygon answering. Emptied where no section computation runs.
    static bool GetPartEdge(const std::vector<CVnPolygon2D>& outline, const std::vector<CVnPolygon2D>& clip,
                            std::vector<CVnPolygon2D>& part);
    static bool GetConsPointEdge(const std::vector<CVnPolygon2D>& first, const std::vector<CVnPolygon2D>& second,
                                 std::vector<CVnPolygon2D>& result);
    static bool GetCoincidenceLength(const std::vector<CVnPolygon2D>& first,
                                     const std::vector<CVnPolygon2D>& second, bool& coincident, double& length);
    static void clear_part_geometries();
    static void clear_conspoint_geometries();
    static void clear_coincidence_lengthes();

    // The locks of this sub-section's caches, for the geometry queries.
    SubSectionCacheLocks& cache_locks() const { return m_cacheLocks; }

    CVND_SectionInst* GetSectionInst() const { return m_pSectionInst; }
    void SetSectionInst(CVND_SectionInst* instance) { m_pSectionInst = instance; }
    CVND_Component* GetComponent() const { return m_pComponent; }
    void SetComponent(CVND_Component* component) { m_pComponent = component; }
    int install_index() const { return install_index_; }
    void set_install_index(int index) { install_index_ = index; }
    int pouring_index() const { return pouring_index_; }
    void set_pouring_index(int index) { pouring_index_ = index; }
    int spc_mothed() const { return spc_mothed_; }
    void set_spc_mothed(int mode) { spc_mothed_ = mode; }
    bool is_auto_stresspoint() const { return is_auto_stresspoint_; }
    double& GetAlfaERation() { return m_dAlfaERatio; }
    void SetAlfaERatio(double ratio) { m_dAlfaERatio = ratio; }
    int IsMainSection() const { return m_bMainSection; }
    double GetArea_M_K(bool whole) const { return whole ? m_fAreaM : m_fValidAreaM; }
    double GetIy_valid(bool centroidal) const { return GetIy(centroidal); }
    double GetLeftDistance_valid() const { return m_fLeftDistance - (m_fValidxC - m_fxC); }
    double GetUpDistance_valid() const { return m_fUpDistance - (m_fValidyC - m_fyC); }
    // Mode 0 the first slot, 1 the second, any other both.
    void SetLoadAge(double age, int mode);

    bool IsBattenPlateConcreteSection() const { return m_bBattenPlate != 0; }
    bool IsConsPoint() const { return !m_vecConsPoint.empty(); }
    bool IsCorrugatedSteelWeb() const { return m_nCorrugatedWebId != 0 && m_nCorrugatedWebId != -1; }
    bool IsNumericalCrossSection() const { return m_bNumerical || m_nShapeType == -999; }
    bool IsPastedSection() const;
    // The instance's model checks its sections.
    bool IsCalcStressPointProperties() const;

    // The sub-section's material in the model's material table; null, with a
    // message, when the model has none of that reference. The material found
    // is kept until the model's material list changes.
    CVND_Material* GetMaterial(CVNM_SynModel* model) const;
    // 0 without a model.
    unsigned GetMaterialID(CVNM_SynModel* model) const;
    // Element prefix, section name and sub-section name.
    CString GetPrefix() const;
    // The label of one of its values in a formula's message: the
    // sub-section's name and the value's key, 子截面"腹板"的m_h.
    CString FieldContext(const char* key) const;

    // The warping values of the named stress point; false, reported, for a
    // name no point has, and false when the point has no record.
    bool GetExtData(const CString& pointName, SectionExtData& data) const;
    bool GetExtData(int index, SectionExtData& data) const;

    // A bar or tendon of the same instance number replaces the earlier one;
    // a non-zero end is the element's first end.
    void AddSteelInstance(const CVND_SubSectionSteel& bar, int end);
    void AddTendonInstance(const CVND_SubSectionTendon& tendon, int end);
    // Both bar lists by instance number.
    void SortSectionSteel();
    // Marks each mesh triangle whose incentre lies in the regions.
    void SetStirrupRegionMesh(const std::vector<CVnPolygon2D>& regions);
    // Evaluates the stress points and construction joints against the
    // template; "scx" and "scy" wait for the centroid.
    void Instance_basic(CVND_Section* section);
    // Default stress points for a sub-section with an automatic count above
    // 0 and none of its own (not a corrugated steel web): the extremes and
    // neutral axis of steel, else a vertical row of the count (at most 100).
    void AutoStressPoints();

    // The name; an empty name is the main sub-section.
    CString m_strName;
    VND_MatInfo m_MatInfo;
    double m_dPerimeterLen = 0;
    int m_bAntitorque = 0;
    // 0: no automatic stress points.
    int m_nAutoStressPoint = 0;
    std::vector<CVND_SectionStressPoint> m_StressPointList;
    std::vector<CVND_SectionConsPoint> m_vecConsPoint;
    int m_bMainSection = 0;
    int m_nTriangleNum = 100;
    // The corrugated steel web record this sub-section stands for; 0 and -1
    // mean none.
    int m_nCorrugatedWebId = 0;
    // Bars and tendons at the element's first end, then at its second.
    std::vector<CVND_SubSectionSteel> m_ThroughtSteels;
    std::vector<CVND_SubSectionTendon> m_ThroughtTendons;
    std::vector<CVND_SubSectionSteel> m_ThroughtSteels2;
    std::vector<CVND_SubSectionTendon> m_ThroughtTendons2;
    double m_fArea = 0;
    double m_fAreaM = 0;
    double m_fIy = 0;
    double m_fIz = 0;
    double m_fJ = 0;
    double m_fShearAreaY = 0;
    double m_fShearAreaZ = 0;
    double m_fUpDistance = 0;
    double m_fDownDistance = 0;
    double m_fLeftDistance = 0;
    double m_fRightDistance = 0;
    double m_fKu = 0;
    double m_fKd = 0;
    double m_fRou = 0;
    double m_fxC = 0;
    double m_fyC = 0;
    double m_fxs = 0;
    double m_fys = 0;
    double m_fIww = 0;
    CVnSectMesh m_Mesh;
    double m_fValidArea = 0;
    double m_fValidIy = 0;
    double m_fValidxC = 0;
    double m_fValidyC = 0;
    double m_fValidAreaM = 0;
    double m_dLoadAge = 0;
    double m_dLoadAge2 = 0;
    double m_dAlfaERatio = 1.0;
    // Kept by GetRect2D; both extents zero: not computed yet.
    mutable CVnRect2D m_Rect;
    // One pair per stress point, in the order of m_StressPointList.
    std::vector<std::pair<double, double>> m_vecTorsionShearFactor;
    // One record per stress point, in the order of m_StressPointList.
    std::vector<SectionExtData> m_vecExtData;
    // Property word to value text.
    std::map<CString, CString> m_mapProperty;
    // Start and end along the component, in metres.
    std::vector<std::pair<CString, CString>> m_vecStrengthenRange;
    // 0 none, 1 asymmetric, any other symmetric.
    int m_nStrengthenType = 0;
    // -999: a numerical cross-section.
    int m_nShapeType = 7;
    CVND_SubSection_basic m_SubBasic;
    bool m_bNumerical = false;
    int m_bBattenPlate = 0;

protected:
    CVND_Component* m_pComponent = nullptr;
    CVND_SectionInst* m_pSectionInst = nullptr;
    // Built on first use from the loops (get_polygons).
    mutable std::vector<CVnPolygon2D> m_vecPolygon;

public:
    std::vector<std::unique_ptr<CVND_SubSection_CoordItem>> m_vecValidItem;

protected:
    // 0 one solid area, 1 two or more.
    int spc_mothed_ = 0;
    int install_index_ = -1;
    int pouring_index_ = -1;

public:
    double m_fyCOrg = 0;
    double m_fIyOrg = 0;
    double m_fValidyCOrg = 0;
    double m_fValidIyOrg = 0;

protected:
    bool is_auto_stresspoint_ = false;

private:
    // Concrete, or masonry whose design-code grade is a concrete masonry.
    bool HasNotionalThickness() const;
    // The length of the outline that the instance's other sub-sections share.
    double ContactLength() const;
    // A copy of the outline polygons, taken under the polygon lock.
    std::vector<CVnPolygon2D> CopyPolygons() const;
    void CollectCoordinates(std::vector<double>& values, int mode, bool vertical) const;
    // The effective-width lines of the instance that apply to this
    // sub-section exist.
    bool HasValidWidthLines() const;
    bool IsInCompositeSection() const;
    // The common part's stored fields in the archive's order, in two runs
    // with the user-given properties between them, and every field the copy
    // and the comparison take; each form is written from these.
    static const auto& FieldsBeforeProperties();
    static const auto& FieldsAfterProperties();
    static const auto& FieldTable();
    void SerializePropertyMap(CArchive& ar, int version);
    // The name of the section that holds the sub-section, for messages.
    CString GetSectionName() const;
    void AutoSteelStressPoints();
    void AutoOutlineStressPoints();
    void AutoRowStressPoints();

    // The material last found, valid while the table's stamp is the same.
    mutable CVND_Material* m_pMaterial = nullptr;
    mutable std::uint64_t m_nMaterialStamp = 0;
    mutable SubSectionCacheLocks m_cacheLocks;

    // Null until the first addition; kept, emptied, while the library is
    // loaded.
    static std::unique_ptr<std::vector<VnSectionGeometry>> part_geometries_;
    static std::unique_ptr<std::vector<VnSectionGeometry>> conspoint_geometries_;
    static std::unique_ptr<std::vector<VnSectionGeometry>> coincidence_lengthes_;

protected:
    // One static-moment question and its answer.
    struct StaticMomentAnswer {
        double x = 0;
        double y = 0;
        bool vertical = false;
        bool above = false;
        bool whole = false;
        double moment = 0;
        bool result = false;
        double level = 0;
    };
    // Keyed by the rounded coordinates (x, then y) of the point asked.
    using PointAnswers = std::unordered_map<int, std::unordered_map<int, bool>>;
    struct SolidHeight {
        double height = 0;
        int code = -1;
    };
    struct SolidWidth {
        double width = 0;
        int count = 0;
        int code = -1;
    };

    // The stored answer to the same question, or null; the caller holds
    // the sub-section's static-moment lock.
    const StaticMomentAnswer* FindStaticMoment(const StaticMomentAnswer& question) const;

    // The per-object caches of the geometry queries, guarded by the
    // class-wide locks of the queries that fill them; the static moments by
    // the sub-section's own lock.
    mutable std::vector<StaticMomentAnswer> m_vecStaticMoment;
    mutable PointAnswers m_mapInSection;
    mutable PointAnswers m_mapInValidSection;
    mutable std::unordered_map<int, SolidHeight> m_mapSolidHeight;
    mutable std::unordered_map<int, SolidWidth> m_mapSolidWidth;
};
