#pragma once
// The steel folded-plate sub-section: master plates carrying stiffening
// ribs, which instancing turns into plate geometries and unites into one
// numbered point-and-edge outline (the form a coordinate sub-section has).
// The light section recognises the kind by its run-time class, to mesh the
// plates without angle quality and keep their meshes apart, and takes the
// plate and rib outlines as they were before their union. The sub-section
// owns its edges; everything else is held by value.
//
// Three process-wide caches let sections that repeat along a girder share
// their united outline, effective outline and mesh. Each has a
// shared-exclusive lock of its own (lookups shared, additions exclusive),
// the mesh cache included, since properties may run on several threads.
#include <memory>
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/foldedplate/CVND_MasterPlate.h"
#include "modelkeeper/section/foldedplate/MasterPlateGeometry.h"
#include "platform/shapes/CVnPolygon2D.h"

class VnSectionFeatureParameters;
class VnSectionMeshEx;

class CVND_SubSection_FoldedPlate : public CVND_SubSection {
    DECLARE_SERIAL(CVND_SubSection_FoldedPlate)

public:
    CVND_SubSection_FoldedPlate();
    CVND_SubSection_FoldedPlate(const CVND_SubSection_FoldedPlate& other);
    CVND_SubSection_FoldedPlate& operator=(const CVND_SubSection_FoldedPlate& other);
    ~CVND_SubSection_FoldedPlate() override;

    void Serialize(CArchive& ar) override;
    // Cleared, then the base data and, from another folded plate, every
    // member: clones of its edges, both polygon lists.
    void Copy(const CVND_SubSection& other) override;
    // The same master plates in the same order; geometries, points and
    // edges are derived and not compared.
    bool IsEqual(const CVND_SubSection& other) const override;
    bool IsDataSame(const CVND_SubSection& other) const override;
    // The base's keys, then "m_vecMasterPlate": every master plate with its
    // groups and lays. Without that key the plates stay as they are.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    // Extents of all outline points; false without points.
    bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const override;
    bool GetPerimeter(double& outer, double& inner) const override;
    // Of the outline polygons: the solid outlines' area, then the holes'.
    bool GetArea2(double& outer, double& inner) const override;
    int GetEdgeCount() const override { return static_cast<int>(m_vecSectionEdge.size()); }
    // The points of a polygon edge, numbers outside 1..(point count)
    // skipped; false for another edge kind or an index out of range.
    bool GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid, CString* name) const override;
    // Solid polygons numbered 1, 2, … in list order; with several, each hole
    // takes the number of the first solid whose box holds its box.
    void FillPartId() override;
    bool IsHasEmptyHole() const override { return true; }
    // The base's derived data, then the master plates, geometries, points,
    // edges and effective geometries; the polygon lists stay.
    void Clear() override;
    // Converts nothing.
    bool ToCoorSection(CVND_SubSection_Coord& target, bool flag, bool toCentroid) const override;
    // The stored numbers of every point, plate geometry and polygon list
    // move along; formula texts keep their text.
    void Move(double dx, double dy) override;
    // About the line x = x0, the same data and the effective items.
    void MirrirX(double x0) override;
    // With a web count asked for on a steel sub-section: the thickness sum
    // of the webs whose height range holds y (within 0.001), 0 for one web
    // and 1 for more; otherwise, or without such a web, the base's answer.
    int GetWidth(double& width, bool all, double y, int mode, int* pieces) const override;
    // The outline part inside an effective region (a top strip of topWidth
    // from topLeftX, a bottom one of botWidth from botLeftX; one strip over
    // the full height unless cutMode is 0, or when both strips agree), as
    // unnamed points and polygon edges, through the effective-outline cache.
    // False, both lists empty, without a box, for widths the cut refuses and
    // for an empty intersection.
    bool GetValidSection(std::vector<CVND_SectionCoor>& coordinates,
                         std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, double topLeftX, double topWidth,
                         double botLeftX, double botWidth, int cutMode, int webSide) const;
    // The base's form that makes a sub-section answers false for this kind.
    using CVND_SubSection::GetValidSection;
    // Keeps only the outline part the list form of GetValidSection cuts;
    // true when the split range overlaps the outline's x-range. False, the
    // outline unchanged, when the cut refuses or leaves nothing. Master
    // plates and plate geometries are not touched.
    bool SplitSection(double x1, double w1, double x2, double w2, int cutMode, int webSide) override;
    // 750 for a count not above 0, at most 10000.
    int GetTriangleNum() const override;

    // The mesh-cache key: polygon, point, solid and hole counts, every
    // outline point, and the triangle count (at least 200).
    void GetSectionFeatureParameters(VnSectionFeatureParameters& key) const;

    // The first plate geometry named name (exact, case-sensitive), or null.
    // Rib pieces carry no name and are passed over, so that an empty name
    // never finds a rib. The number (the post-processor passes the plate's
    // id) is not used.
    const MasterPlateGeometry* GetMasterPlateGeometry(const CString& name, unsigned number = 0) const;

    // The plate polygons followed by the rib polygons, before their union.
    const std::vector<CVnPolygon2D>& get_polygons_org() const { return m_vecPolygonOrg; }

    // Instancing and properties
    //
    // Evaluates the plates against the template, checks them, builds their
    // geometries and ribs (recorded with the section instance once per
    // name), joins them and makes the outline's points and edges. Nothing
    // without a section instance with a model; with a null template only
    // the base's instancing.
    void Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) override;
    // The plates' formulas evaluated, their rib lays expanded, plate ends
    // within 0.1 of each other brought together and every point put on
    // the 0.001 grid. Nothing for a null template.
    void Instance_DoEval(CVND_Section* section);
    // The mesh (sixth switch) and gross properties (seventh) by the
    // section engine for one solid area, by the polygon formulas and the
    // parts' light sections for several; the effective properties (eighth).
    // False, reported, when the outline or the engine fails.
    bool CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                        CVNM_SynModel* model, const CVND_SectionalProperties* whole) override;
    bool CalcProperties_MethodPolygon(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                                      CVNM_SynModel* model, const CVND_SectionalProperties* whole);
    // Shear areas, torsion and warping constants summed over the outline's
    // parts (by part id); false when a part fails, true without edges.
    bool CalcPropertiesLiteEx(const VnModelPreprocessingOptions& options, CVNM_SynModel* model);
    void CalcProperties_Valid(CVNM_SynModel* model, const CVND_SectionalProperties* whole);
    // The effective block from the effective items; the gross values when
    // the items give no area.
    void CalcProperties_Valid_MethodPolygon(CVNM_SynModel* model, const CVND_SectionalProperties* whole);
    // The thin-walled centroid (mid lines times thicknesses, rib walls
    // included) of the effective geometries when effective is set, else of
    // the plate geometries.
    void CalCentroid(double& x, double& y, int effective) const;
    // The thin-walled centroid of the geometries; an area of 0 is reported
    // (level 1) and taken as 1e-10.
    static void CalCentroid(const std::vector<MasterPlateGeometry>& geometries, double& x, double& y);
    // The last stress point replaced by three per web that the horizontal
    // line at y crosses: "中性轴_", "腹板上_" and "腹板下_" with the web's
    // name, in name order.
    void ResetWebStressPoint(double x, double y);
    // Gives every stress point the name of the first plate whose outline
    // holds it (within 1); true when a point lies on no plate, each such
    // point reported.
    bool AssignStressPointPlates(const std::vector<MasterPlateGeometry>& plates, const CString& position,
                                 const CString& sectionName);
    // The closed solid outline of one plate from its two faces, each
    // lengthened by 0.001 at both ends.
    static void GetPlatePolygon(const MasterPlateGeometry& plate, CVnPolygon2D& polygon);

    // Vertices within kCoincidentPointDistance of a group's first vertex
    // take exactly its coordinates, so that plates meeting at a corner
    // unite without slivers. Groups are founded in walking order.
    static void MergeCoincidentPoints(std::vector<CVnPolygon2D>& polygons);
    // Subtracts (dx, dy) from every point.
    static void OffsetPolygons(std::vector<CVnPolygon2D>& polygons, double dx, double dy);

    // The united plate outlines: the first entry whose two key lists hold
    // the same polygons in the same order answers; additions are made after
    // a missed lookup and not searched first.
    static bool GetFoldedPlateEdge(const std::vector<CVnPolygon2D>& plates, const std::vector<CVnPolygon2D>& ribs,
                                   std::vector<CVnPolygon2D>& united);
    static void AddFoldedPlateGeometry(const std::vector<CVnPolygon2D>& plates, const std::vector<CVnPolygon2D>& ribs,
                                       const std::vector<CVnPolygon2D>& united);
    static void clear_foldedplate_geometries();
    // The effective outlines, in the same way.
    static bool GetFoldedPlateValidEdge(const std::vector<CVnPolygon2D>& first,
                                        const std::vector<CVnPolygon2D>& second, std::vector<CVnPolygon2D>& result);
    static void AddFoldedPlateValidGeometry(const std::vector<CVnPolygon2D>& first,
                                            const std::vector<CVnPolygon2D>& second,
                                            const std::vector<CVnPolygon2D>& result);
    static void clear_foldedplate_valid_geometries();
    // The meshes with their properties, by the first entry of an equal key.
    static bool GetFoldedPlateMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh);
    static void AddFoldedPlateMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh);
    static void clear_foldedplate_meshes();

    static constexpr double kCoincidentPointDistance = 0.001;

    std::vector<CVND_MasterPlate> m_vecMasterPlate;
    // Every master plate's geometry, then one record per placed rib.
    std::vector<MasterPlateGeometry> m_vecGeometry;
    // The united outline's points; point number = position + 1.
    std::vector<CVND_SectionCoor> m_vecSectionCoor;
    std::vector<std::unique_ptr<CVND_SectionEdge>> m_vecSectionEdge;
    std::vector<MasterPlateGeometry> m_vecValidGeometry;
    std::vector<CVnPolygon2D> m_vecPolygonOrg;
    // Emptied by every instancing; copied and moved along, never stored.
    std::vector<CVnPolygon2D> m_vecPolygonAux;

    // Effective-width section and edits
    // One effective item per web line, cut from the outline; the effective
    // stretches of every master plate; the effective plate geometries with
    // the ribs that stand on effective stretches. Nothing without a section
    // instance, a component and a model.
    void GenerateValidSection(const sectinstance& request) override;
    // The outline as the mesher takes it, points that the coordinate check
    // finds repeated left out and the edges renumbered; all three empty,
    // reported, when the check fails.
    void GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& solids,
                        std::vector<std::vector<int>>& loops) const override;
    // The rectangle of freshly built outline polygons, holes included.
    void RecalcRect() const override;
    // About the line y = y0, the same data as MirrirX.
    void MirrirY(double y0) override;
    // Without effective items, one solid polygon per plate geometry that has
    // an outline; otherwise the items' polygons.
    void GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& polygons) const override;
    void GetValidPolygon2DList(std::vector<CVnPolygon2D>& polygons) const override;
    // Every plate geometry drawn into a new drawing written to the file;
    // false when it cannot be written.
    bool ExportToDxf_Geometry(const CString& file) const;
    // The geometry instancing made for the master plate at the index, found
    // by the plate's name and its place among the plates of that name that
    // have a thickness; null when there is none.
    const MasterPlateGeometry* GetPlateGeometryOf(size_t plateIndex) const;
};
