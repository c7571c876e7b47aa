#pragma once
// A rolled steel shape of the design code's shape catalogue, named by its
// shape type and shape name and placed at its reference point. Its
// sectional properties are the catalogue's; it never meshes itself. Its
// outline (numbered coordinates and edges over them, as a coordinate
// sub-section's) is handed over by whoever builds it and serves the bounds,
// the drawing, the effective cuts and the part meshes.
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/subsection/CVND_SubSectionKind.h"
#include "modelkeeper/section/template/SectionCoorValue.h"

class CGuiFanP0;
class CVnPolygon2D;

class CVND_SubSection_Standard : public CVND_SubSectionKind<CVND_SubSection_Standard> {
    DECLARE_SERIAL(CVND_SubSection_Standard)

public:
    CVND_SubSection_Standard() = default;
    CVND_SubSection_Standard(const CVND_SubSection_Standard& other);
    CVND_SubSection_Standard& operator=(const CVND_SubSection_Standard& other);
    ~CVND_SubSection_Standard() override;

    // The kind's steps; a shape read in makes its outline anew.
    void Serialize(CArchive& ar) override;
    void FromJsonValue(const Json::Value& value) override;
    // The reference point and the further value evaluated as they are.
    void Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) override;
    // The catalogue row's properties at the reference point; false, with a
    // level-0 message, for a shape the catalogue lacks, and false without a
    // model or design code.
    bool CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                        CVNM_SynModel* model, const CVND_SectionalProperties* properties) override;
    // Over the coordinates; false for none.
    bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const override;
    bool GetPerimeter(double& outer, double& inner) const override;
    bool GetArea2(double& outer, double& inner) const override;
    // The polygons of the effective-section items.
    void GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& polygons) const override;
    void GetValidPolygon2DList(std::vector<CVnPolygon2D>& polygons) const override;
    void Move(double dx, double dy) override;
    void MirrirX(double x0) override;
    void MirrirY(double y0) override;
    // True always: an index out of range gives no points.
    bool GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid, CString* name) const override;
    int GetEdgeCount() const override { return static_cast<int>(m_EdgeList.size()); }
    // The mesh of the part beyond the cut through the point, made on a
    // coordinate copy of the part; an empty mesh for a point outside.
    bool GetPartMesh(CVNM_SynModel* model, const CVnPoint2D& point, bool horizontal, bool side,
                     CVnSectMesh& mesh) override;
    bool IsHasEmptyHole() const override;
    void Clear() override;
    bool GetHorIntersectLine(CLine2& line, double y) const override;
    bool GetVerIntersectLine(CLine2& line, double x) const override;
    // The outline with the common data, moved to the centroid when asked.
    bool ToCoorSection(CVND_SubSection_Coord& target, bool flag, bool toCentroid) const override;
    // The outline replaced by its cut by the effective strips; false, the
    // outline unchanged, when the cut fails.
    // One effective item per web line cut out of the outline; the flange
    // ends and web positions are not kept in the items' results.
    void GenerateValidSection(const sectinstance& request) override;
    // The pieces its joints cut it into, standard shapes without catalogue
    // keys; the caller owns them.
    void GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions& options, const sectinstance& request,
                                        std::vector<CVND_SubSection*>& parts) override;
    bool SplitSection(double topLeft, double topWidth, double bottomLeft, double bottomWidth, int cutMode,
                      int webSide) override;

    // A new standard shape (the caller owns it) holding only the cut
    // outline; false and null for a width not above 0 or no outline.
    using CVND_SubSection::GetValidSection;
    virtual bool GetValidSection(CVND_SubSection*& section, double topLeft, double topWidth, double bottomLeft,
                                 double bottomWidth, int cutMode, int webSide);
    // The cut outline as unnamed coordinates and solid and hole edges.
    bool GetValidSection(std::vector<CVND_SectionCoor>& coordinates,
                         std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, double topLeft, double topWidth,
                         double bottomLeft, double bottomWidth, int cutMode, int webSide) const;

    // The outline replaced by the polygons, each a solid edge over its own
    // numbered coordinates (every vertex, the closing one included).
    void SetVecCDbPolygon2D(const std::vector<CVnPolygon2D>& polygons);
    // A coordinate named by the decimal text of id.
    void AddCoor(int id, double x, double y);
    // A polygon edge named by the decimal text of the new edge count.
    void AddArea(const std::vector<unsigned>& pointNumbers, int solid);
    bool GetSolidEdgeLineData(std::vector<CVnPoint2DEx>& points) const;
    double GetMaxH() const;

    CVND_SectionCoor m_BasePoint;
    // Evaluated, copied, compared and stored; nothing else reads it.
    SectionCoorValue m_Param;
    CString m_strShapeType;
    CString m_strShapeName;
    std::vector<CVND_SectionCoor> m_CoorList;
    std::vector<std::unique_ptr<CVND_SectionEdge>> m_EdgeList;

protected:
    bool FindCoorIndex(unsigned& number, double x, double y) const;
    bool FindSectionCoor(const CString& name, CVND_SectionCoor& coordinate) const;
    bool FindSectionCoor(CVND_SectionCoor& coordinate, int index) const;
    static bool func_getpoint(CVnPoint2D& point, CVND_SectionCoor& coordinate,
                              const CVND_SubSection_Standard& section, int number);
    static bool func_adjusthassamepoint(int& key, const std::map<int, CVnPoint2D>& points,
                                        const CVnPoint2D& point);
    // Appends each polygon's corners (its closing repeat left out) as
    // coordinates named by their number within the polygon, and one edge
    // over the first coordinate at each corner's place.
    static void Func_Polygon2DList2Section(CVND_SubSection_Standard& target,
                                           const std::vector<CVnPolygon2D>& polygons);

private:
    // A joint piece holding the polygons as its outline.
    static CVND_SubSection* NewJointPiece(const std::vector<CVnPolygon2D>& polygons);
    // Drops the polygons and rectangle built from the old outline.
    void OutlineChanged();
    // The catalogue's values into the gross properties.
    bool SetCatalogueProperties(const CGuiFanP0* code);
    void SetFibreDistances();
    void SetEffectiveAsGross();
};

extern template class CVND_SubSectionKind<CVND_SubSection_Standard>;
