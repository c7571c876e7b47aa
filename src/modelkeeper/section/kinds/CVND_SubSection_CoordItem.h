#pragma once
// One piece of a sub-section's effective section: a small coordinate
// outline of its own (points and polygon edges over them), its gross
// properties, its mesh and the effective-width result that produced it.
// The item owns its edges.
#include <memory>
#include <vector>

#include "modelkeeper/cases/records/CVnSectMesh.h"
#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/effective/ValidWidthResult.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/shapes/CVnPolygon2D.h"

struct CMesh_SubSection;
class CGraph;
class CVNM_SynModel;
class CVnRect2D;
class CXmlFileWriter;
struct VnModelPreprocessingOptions;

class CVND_SubSection_CoordItem : public CObject {
    DECLARE_SERIAL(CVND_SubSection_CoordItem)

public:
    CVND_SubSection_CoordItem() = default;
    ~CVND_SubSection_CoordItem() override = default;
    CVND_SubSection_CoordItem(const CVND_SubSection_CoordItem& other);
    CVND_SubSection_CoordItem& operator=(const CVND_SubSection_CoordItem& other);

    void Serialize(CArchive& ar) override;
    // The points within element "顶点表", the edges within "边表".
    virtual void ExportXml(CXmlFileWriter& writer) const;

    // A new item of this one's class holding its values; the caller owns it.
    CVND_SubSection_CoordItem* Clone() const;
    // Points, clones of the edges, name, values, mesh, result, polygon cache
    // and triangle count.
    void Copy(const CVND_SubSection_CoordItem& other);
    // Removes the points, the edges and the polygon cache; the values stay.
    void Clear();

    int GetEdgeCount() const { return static_cast<int>(m_EdgeList.size()); }
    // The points of the i-th edge (x, y, corner radius), bad point numbers
    // left out; false, with no points and solid false, when i is out of
    // range or the edge is not a polygon.
    bool GetEdgeLineData(int i, std::vector<CVnPoint2DEx>& points, bool& solid) const;
    // One polygon per polygon edge that has points, built on first use.
    // Callers read the answer while no one changes the item's geometry.
    std::vector<CVnPolygon2D> get_polygons() const;
    void GetPolygon2DList(std::vector<CVnPolygon2D>& polygons) const;
    // The box of the solid polygons; true.
    bool GetRect2D(CVnRect2D& rect) const;
    // Extents of all points, used by an edge or not; false without points.
    bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const;
    // 500 for a count not above 0, at most 10000.
    int GetTriangleNum() const;
    void GetSectMesh(CVnSectMesh& mesh) const { mesh = m_Mesh; }
    // By 0-based position.
    bool FindSectionCoor(CVND_SectionCoor& out, int i) const;
    void MirrirX(double x0);
    void MirrirY(double y0);
    // The stored numbers of the points and the edges' own data move; the
    // values, the mesh and the result stay as they were computed.
    void Move(double dx, double dy);

    // The coordinate outline check over the polygon edges, its messages
    // under the item's name; the count of solid areas is not checked.
    // repeatedPoints receives the numbers of points that coincide with one
    // seen before.
    bool Check(std::vector<int>& repeatedPoints) const;
    // Checks the outline and, with the seventh option, takes the area,
    // centroid, moments of inertia, distances, core distances and efficiency
    // by the polygon formulas; the torsion constant and shear areas stay.
    // The item makes no mesh. False, reported, for an outline that fails
    // the check or that the formulas refuse (then it keeps no area).
    bool CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                        CVNM_SynModel* model);
    // The material height on the vertical line at x, each polygon measured
    // within its own outline: with all, solid polygons add and holes
    // subtract, and the code is 1 once a polygon gives 1; without, only
    // solid polygons count. The code of the last polygon that gave one
    // otherwise; -1 when none did.
    int GetHeight(double& height, bool all, double x, int mode) const;
    // The outline as lines on the layer, or on the item's name when the
    // layer is empty, cleaned as layer names are; "主截面有效截面" when
    // nothing is left. Nothing without a graph.
    void ExportToDxfGraph(CGraph* graph, const CString& layer) const;
    // A drawing of the item alone written to the file.
    void ExportToDxf(const CString& file) const;

    std::vector<CVND_SectionCoor> m_CoorList;
    std::vector<std::unique_ptr<CVND_SectionEdge>> m_EdgeList;
    CString m_strName;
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
    int m_nTriangleNum = 0;
    CVnSectMesh m_Mesh;
    ValidWidthResult m_ValidWidthResult;

private:
    // Every field once, in the archive's order; the archive and the copy are
    // written from it.
    static const auto& FieldTable();
    // Fills the empty polygon cache; the caller holds the polygon lock.
    void BuildPolygons() const;
    // From the extents of the points; all zero when nothing was computed.
    void SetDistances(bool computed);
    void ReportUnusableOutline() const;

    mutable std::vector<CVnPolygon2D> m_vecPolygon;
};
