#pragma once
// The general sub-section: an outline given by named coordinate points and
// by edges over them. A polygon edge lists 1-based point numbers; rectangle,
// circle and ellipse edges carry their own centre and sizes. Each edge is a
// solid area or a hole. Points may hold formulas of the template's
// variables until the sub-section is instanced. The sub-section owns its
// edges.
//
// A point number outside 1..(point count) gives no point to the queries
// here; the outline check refuses it.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/subsection/CVND_SubSectionKind.h"
#include "modelkeeper/section/subsection/SectionMeshCache.h"
#include "platform/shapes/CVnPolygon2D.h"

class CDblPoint;
class CLine2;
class CSectionProperties;
class CVnPoint2D;
class CVnRect2D;
class CVND_SectionInst;
class LiteCoordSection;
class VnSectionFeatureParameters;
class VnSectionGeometry;
struct CoordPrefetchedEngine;
class VnSectionMeshEx;

class CVND_SubSection_Coord : public CVND_SubSectionKind<CVND_SubSection_Coord> {
    DECLARE_SERIAL(CVND_SubSection_Coord)

public:
    CVND_SubSection_Coord();
    CVND_SubSection_Coord(const CVND_SubSection_Coord& other);
    CVND_SubSection_Coord& operator=(const CVND_SubSection_Coord& other);
    ~CVND_SubSection_Coord() override;

    // Evaluates the point formulas against the template, rounds every point
    // to 0.001 and instances the edges.
    void Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) override;
    // Extents of all points, used by an edge or not; false without points.
    bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const override;
    // The stored numbers change; a point still holding a formula keeps its
    // text. The effective-section items stay where they are on a move.
    // Of the outline polygons: the solid outlines' value, then the holes'.
    bool GetPerimeter(double& outer, double& inner) const override;
    bool GetArea2(double& outer, double& inner) const override;
    void Move(double dx, double dy) override;
    void MirrirX(double x0) override;
    void MirrirY(double y0) override;
    bool GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid, CString* name) const override;
    int GetEdgeCount() const override { return static_cast<int>(m_EdgeList.size()); }
    // Solid polygons numbered 1, 2, … in list order; with several, each hole
    // takes the number of the first solid whose box holds its box.
    void FillPartId() override;
    // The outline in the numbering the mesher takes; see the source.
    void GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& outer,
                        std::vector<std::vector<int>>& holes) const override;
    bool IsHasEmptyHole() const override;
    // The base's derived data, then every point and edge.
    void Clear() override;
    bool ToCoorSection(CVND_SubSection_Coord& target, bool flag, bool toCentroid) const override;
    // The base's drawing, then each effective-section item on its own layer.
    using CVND_SubSection::ExportToDxfGraph;
    void ExportToDxfGraph(CGraph* graph) const override;

    // Meshes the outline (options' sixth switch) and computes its properties
    // (seventh) on the section engine, or by the polygon formulas when it has
    // several solid areas; the eighth starts the effective-section
    // properties. whole, when given, is the whole section, whose centroid
    // height the second moment is moved to. The mesh argument is not used.
    bool CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                        CVNM_SynModel* model, const CVND_SectionalProperties* whole) override;
    // Shear areas, torsion constant and warping constant of a multi-solid
    // outline as the sums over its parts, each computed as a light section;
    // false when any part fails (the others still add theirs).
    bool CalcPropertiesLiteEx(const VnModelPreprocessingOptions& options, CVNM_SynModel* model);
    // Meshes, on every thread, the outlines of the sections' coordinate
    // sub-sections that CalcProperties would mesh: one for each key that
    // neither the mesh cache nor an outline before it in the list holds.
    // Where properties are wanted, the section engine is set up on each
    // such mesh there too and solves what the calculation asks of it
    // first (area, second moments, torsion, shear areas, centroid, shear
    // centre and warping). CalcProperties, still called in order on one
    // thread, takes each such mesh and engine instead of making them, so
    // that its results, the cache and its messages are those of the
    // calculation in order. A failed outline, or an engine that reported
    // anything, is left to CalcProperties, which reports it. Held until
    // ForgetPrefetchedMeshes.
    static void PrefetchMeshes(const std::vector<CVND_SectionInst*>& sections,
                               const VnModelPreprocessingOptions& options);
    // The same in three steps, so that one stretch's meshes can be made
    // while the properties of the stretch before it are calculated:
    // ChooseMeshes, on the calculating thread, picks the outlines (also
    // leaving out the keys that the batch of the stretch before holds:
    // its calculations store them in the cache first, and one that could
    // not be stored is meshed by CalcProperties, as it would be after a
    // failed mesh here); MakeMeshes makes them on every thread and touches
    // nothing the calculations use; HandOverMeshes, on the calculating
    // thread, gives them to CalcProperties.
    struct PrefetchBatch;
    struct PrefetchBatchDelete {
        void operator()(PrefetchBatch* batch) const;
    };
    using PrefetchBatchPointer = std::unique_ptr<PrefetchBatch, PrefetchBatchDelete>;
    static PrefetchBatchPointer ChooseMeshes(const std::vector<CVND_SectionInst*>& sections,
                                             const VnModelPreprocessingOptions& options,
                                             const PrefetchBatch* before);
    static void MakeMeshes(PrefetchBatch& batch);
    static void HandOverMeshes(PrefetchBatch& batch);
    static void ForgetPrefetchedMeshes();
    // The mesh-cache key: polygon, point, solid and hole counts, every
    // outline point, and the triangle count (at least 50).
    void GetSectionFeatureParameters(VnSectionFeatureParameters& key) const;

    // The mesh of the part on one side of the horizontal (or vertical) line
    // through the point: above (or left of) it with side set. Empty when the
    // point is outside the outline's box or the instance keeps no meshes.
    bool GetPartMesh(CVNM_SynModel* model, const CVnPoint2D& point, bool horizontal, bool side,
                     CVnSectMesh& mesh) override;

    // The kind's mesh cache: first entry of an equal key; appended without a
    // search; emptied when a project is opened and a model recalculated.
    static bool GetCoordMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& record);
    static void AddCoordMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& record);
    static void clear_coord_meshes();

    using CVND_SubSection::Check;
    // Exactly one solid area (several in the multi-solid mode) of simple
    // polygons. repeatedPoints receives the numbers of points that coincide
    // with one seen before, to be left out of the mesh input. Every message
    // begins with the prefix.
    virtual bool Check(std::vector<int>& repeatedPoints, const CString& prefix) const;

    // The mesh input of the checked outline: the points not coinciding with
    // an earlier one, and the boundaries in the mesher's numbering. False
    // when the check fails (reported by it, with the prefix) or an outer
    // boundary would have to hold several solid areas.
    bool MeshInput(std::vector<CVnPoint2DEx>& points, std::vector<int>& outer, std::vector<std::vector<int>>& holes,
                   const CString& prefix) const;

    // The rings of the polygon edges over the points, as the outline check
    // walks them: false, reported after lead, for a point that lies on a
    // line it does not join or a side that crosses another; false without a
    // message for a bad point number. registered receives the ring points
    // in order with their numbers, solidAreas the count of solid polygons.
    static bool CheckPolygonRings(const std::vector<CVND_SectionCoor>& coordinates,
                                  const std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, const CString& lead,
                                  const CString& name, std::vector<int>& repeatedPoints, std::map<int, int>* placeOf,
                                  std::vector<std::pair<int, CDblPoint>>& registered, int& solidAreas);

    // One effective item per web line of the instance's effective-width
    // lines, or one of the whole outline when none applies.
    void GenerateValidSection(const sectinstance& request) override;
    // The outline part inside a web line's effective region (a top strip of
    // topWidth from topLeftX, a bottom one of botWidth from botLeftX; one
    // strip over the full height unless cutMode is 0), as unnamed points
    // and polygon edges. False, both lists empty, without a bounding box or
    // for a width the cut refuses; an empty intersection is true.
    bool GetValidSection(std::vector<CVND_SectionCoor>& coordinates,
                         std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, double topLeftX, double topWidth,
                         double botLeftX, double botWidth, int cutMode, int webSide) const;
    // The same region as a new coordinate sub-section without name,
    // component or material, which the caller owns; both widths must be
    // positive in every cut mode.
    using CVND_SubSection::GetValidSection;
    virtual bool GetValidSection(CVND_SubSection*& result, double topLeftX, double topWidth, double botLeftX,
                                 double botWidth, int cutMode, int webSide);
    // Keeps only the region the list form of GetValidSection cuts; false,
    // the outline unchanged, when it refuses.
    bool SplitSection(double topLeftX, double topWidth, double botLeftX, double botWidth, int cutMode,
                      int webSide) override;

    // The parts the construction joints cut the sub-section into (the joints
    // sorted by position first), owned by the caller, with the effective
    // items mapped onto them when the options ask for effective sections.
    // Nothing without a section instance; a stop request ends the work with
    // the parts made so far.
    void GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions& options, const sectinstance& request,
                                        std::vector<CVND_SubSection*>& parts) override;
    // The parts of the sorted joints and the remainder of the outline; no
    // part at all when no joint cuts.
    void Func_ConsPoint_Section(const std::vector<CVND_SectionConsPoint>& points,
                                std::vector<CVND_SubSection*>& parts);
    // One pass of cuts over the full height, the upper or the lower half of
    // the box; the cutting polygons are added to used.
    void Func_WholeConsPoint(std::vector<CVnPolygon2D>& used, std::vector<CVND_SubSection*>& parts,
                             const std::vector<CVnPolygon2D>& outline,
                             const std::vector<CVND_SectionConsPoint>& points, const CVnRect2D& box) const;
    void Func_UpConsPoint(std::vector<CVnPolygon2D>& used, std::vector<CVND_SubSection*>& parts,
                          const std::vector<CVnPolygon2D>& outline, const std::vector<CVND_SectionConsPoint>& points,
                          const CVnRect2D& box) const;
    void Func_DownConsPoint(std::vector<CVnPolygon2D>& used, std::vector<CVND_SubSection*>& parts,
                            const std::vector<CVnPolygon2D>& outline,
                            const std::vector<CVND_SectionConsPoint>& points, const CVnRect2D& box) const;
    // One part of the outline inside the cutting polygons.
    void Func_ConsPoint_GenerateSection(std::vector<CVnPolygon2D>& used, const std::vector<CVnPolygon2D>& cutting,
                                        const std::vector<CVnPolygon2D>& outline,
                                        std::vector<CVND_SubSection*>& parts, const CString& name,
                                        const VND_MatInfo& material) const;

    // The process-wide cache of effective-region intersections: the first
    // entry of equal outline and cutting polygons answers; additions are
    // not searched first; emptied when a project is opened and a model
    // recalculated.
    static bool GetCoordValidEdge(const std::vector<CVnPolygon2D>& outline, const std::vector<CVnPolygon2D>& cutting,
                                  std::vector<CVnPolygon2D>& result);
    static void AddCoordValidGeometry(const std::vector<CVnPolygon2D>& outline,
                                      const std::vector<CVnPolygon2D>& cutting,
                                      const std::vector<CVnPolygon2D>& result);
    static void clear_coord_valid_geometries();
    // The intersection from the cache, or computed and, when not empty,
    // added to it.
    static void IntersectThroughCache(const std::vector<CVnPolygon2D>& outline,
                                      const std::vector<CVnPolygon2D>& cutting,
                                      std::vector<CVnPolygon2D>& intersection);

    // Appends each polygon's corners (its closing repeat left out) as points
    // named by their number within the polygon, and one polygon edge over
    // the first point at each corner's place.
    static void Func_Polygon2DList2Section(CVND_SubSection_Coord& target, const std::vector<CVnPolygon2D>& polygons);
    // The same into the emptied target; adds to length the polygon sides
    // that lie on the line x = point.x (onX) or y = point.y.
    static void Func_Polygon2DList2Section(CVND_SubSection_Coord& target, const std::vector<CVnPolygon2D>& polygons,
                                           double& length, const CVnPoint2D& point, bool onX);
    // The effective area, centroid and inertia from the effective items,
    // about the gross centroid height, then about the whole section's
    // centroid when its properties are given; the gross values when the
    // items have no area. Nothing without a model. False when an item's
    // outline could not be computed (it is reported and left out).
    bool CalcProperties_Valid(CVNM_SynModel* model, const CVND_SectionalProperties* whole);

    // A point named by the decimal text of n, at (x, y), radius 0.
    void AddCoor(int n, double x, double y);
    // A polygon edge named by the decimal text of the new edge count.
    void AddArea(const std::vector<unsigned>& pointNumbers, bool solid);
    // The first point within 0.001 of (x, y) in both coordinates.
    bool FindCoorIndex(unsigned& n, double x, double y) const;
    bool FindSectionCoor(const CString& name, CVND_SectionCoor& out) const;
    // By 0-based position.
    bool FindSectionCoor(CVND_SectionCoor& out, int index) const;
    // The points of the first edge that gives a solid loop.
    bool GetSolidEdgeLineData(std::vector<CVnPoint2DEx>& points) const;
    // Rebuilds the outline with every rectangle, circle and ellipse edge as a
    // polygon through new unnamed points; existing points are not merged.
    void ParametricEdgeToPolygonEdge();

    const CVnPolygon2D& cut_polygon() const { return m_CutPolygon; }
    void set_cut_polygon(const CVnPolygon2D& polygon) { m_CutPolygon = polygon; }
    // Clips every effective item's flange widths to the cutting polygon of a
    // construction-joint part (bottom-left, bottom-right, top-right, top-left)
    // and recomputes the coefficients; nothing changes unless it has exactly
    // four points. Neither argument is needed by the clipping.
    void RecalcEffectiveWidth(const sectinstance& request, const CVND_SubSection_Coord& source);

    // True when the point keeps clear of every line: of its ends by 0.001
    // and, unless onlyEnds, of the line itself.
    static bool IsPointOffLines(const std::vector<CLine2>& lines, const CDblPoint& point, bool onlyEnds);
    // True when the segment meets at most one line of the list (two when it
    // closes its polygon): the predecessor it starts from, and the first
    // segment for a closing one.
    static bool IsLineCrossingFree(const std::vector<CLine2>& lines, const CLine2& segment, bool closing);
    // The numbers renumbered for a point list without the removed numbers;
    // removed numbers are dropped.
    static void CompactIndices(std::vector<int>& out, const std::vector<unsigned>& pointNumbers,
                               const std::vector<int>& removed);
    // inner lies within outer, edges included.
    static bool IsRectInside(const CVnRect2D& inner, const CVnRect2D& outer);

    std::vector<CVND_SectionCoor> m_CoorList;
    std::vector<std::unique_ptr<CVND_SectionEdge>> m_EdgeList;

protected:
    // 500 for a count not above 0, at most 10000.
    int GetTriangleNum() const override;

private:
    // Closer than 0.001 in both coordinates: one point of the outline.
    static bool IsSamePlace(double x1, double y1, double x2, double y2);
    // The first of the registered points at the place of p; 0 for none.
    static int RegisteredAt(const std::vector<std::pair<int, CDblPoint>>& registered, const CDblPoint& p);
    // The check; placeOf, when given, receives for each coincident point the
    // number of the point seen before at its place.
    bool CheckOutline(std::vector<int>& repeatedPoints, const CString& prefix, std::map<int, int>* placeOf) const;
    // A polygon's point numbers as the mesher numbers them.
    void MeshBoundary(const CVND_SectionPolygon& polygon, const std::vector<int>& repeated,
                      const std::map<int, int>& placeOf, std::vector<int>& boundary) const;

    // The steps of CalcProperties.
    int CountSolidPolygons() const;
    bool MeshOutline(const CString& prefix, const CString& meshName, CVnSectMesh& mesh) const;
    // Moves this sub-section's prefetched mesh out, and the engine made on
    // it when there is one; false without a mesh.
    bool TakePrefetchedMesh(CVnSectMesh& mesh, std::unique_ptr<CoordPrefetchedEngine>& engine) const;
    // ready: the engine made ahead on record's mesh, or null.
    bool EngineProperties(CVNM_SynModel* model, const CVND_SectionalProperties* whole, const CString& meshName,
                          bool fromCache, VnSectionMeshEx& record, CoordPrefetchedEngine* ready);
    // The engine's values in the order the calculation asks for them.
    void ComputeEngineValues(CSectionProperties& engine, VnSectionMeshEx& values) const;
    void TakeComputedValues(const VnSectionMeshEx& values, VnSectionMeshEx& record);
    void TakeCachedValues(const VnSectionMeshEx& record);
    bool PolygonProperties(const VnModelPreprocessingOptions& options, CVNM_SynModel* model,
                           const CVND_SectionalProperties* whole, const CString& prefix);
    // The part's points, in ascending number order and renumbered from 1,
    // and clones of its edges in that numbering.
    void FillLitePart(const std::vector<const CVND_SectionEdge*>& edges, LiteCoordSection& lite) const;
    // Keeps the unshifted centroid height and second moment, then moves the
    // second moment to the whole section's centroid height.
    void MoveToWholeCentroid(const CVND_SectionalProperties* whole);
    // Edge and core distances; values below the tolerance count as 0.
    void Distances(double tolerance);
    // The outline offset inwards by the component's mean stirrup cover.
    std::vector<CVnPolygon2D> StirrupRegion() const;
    // The name the light sections and mesh messages carry: the section's
    // name, "_" and the sub-section's, or the sub-section's alone.
    CString MeshName() const;

    // The four-corner cut of a construction-joint part; neither copied nor
    // stored.
    CVnPolygon2D m_CutPolygon;

    static inline SectionMeshCache<CVND_SubSection_Coord> coord_meshes_;
    // Null until the first addition.
    static std::unique_ptr<std::vector<VnSectionGeometry>> coord_valid_geometries_;
};

extern template class CVND_SubSectionKind<CVND_SubSection_Coord>;
