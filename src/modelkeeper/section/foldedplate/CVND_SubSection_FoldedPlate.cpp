#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"

#include <algorithm>
#include <cfloat>

#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/SubSectionEngineRoute.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "platform/shapes/CVnRect2D.h"
#include "platform/shapes/PolygonServices.h"

IMPLEMENT_SERIAL(CVND_SubSection_FoldedPlate, CVND_SubSection, 1)

namespace {

constexpr int kSubSectionFoldedPlateDefaultTriangles = 750;
constexpr int kSubSectionFoldedPlateMostTriangles = 10000;
// The mesher is never asked for fewer triangles than this, whatever the
// sub-section requests.
constexpr int kFewestKeyTriangles = 200;

}  // namespace

CVND_SubSection_FoldedPlate::CVND_SubSection_FoldedPlate() = default;

CVND_SubSection_FoldedPlate::CVND_SubSection_FoldedPlate(const CVND_SubSection_FoldedPlate& other)
    : CVND_SubSection() {
    Copy(other);
}

CVND_SubSection_FoldedPlate& CVND_SubSection_FoldedPlate::operator=(const CVND_SubSection_FoldedPlate& other) {
    if (this != &other) Copy(other);
    return *this;
}

CVND_SubSection_FoldedPlate::~CVND_SubSection_FoldedPlate() { CVND_SubSection_FoldedPlate::Clear(); }

void CVND_SubSection_FoldedPlate::Copy(const CVND_SubSection& other) {
    if (&other == this) return;
    // The base copy clears this one first.
    CVND_SubSection::Copy(other);
    const auto* plate = dynamic_cast<const CVND_SubSection_FoldedPlate*>(&other);
    if (!plate) return;
    m_vecMasterPlate = plate->m_vecMasterPlate;
    m_vecGeometry = plate->m_vecGeometry;
    m_vecSectionCoor = plate->m_vecSectionCoor;
    for (const std::unique_ptr<CVND_SectionEdge>& edge : plate->m_vecSectionEdge) {
        if (!edge) continue;
        std::unique_ptr<CVND_SectionEdge> clone(edge->Clone());
        if (clone) m_vecSectionEdge.push_back(std::move(clone));
    }
    m_vecValidGeometry = plate->m_vecValidGeometry;
    m_vecPolygonOrg = plate->m_vecPolygonOrg;
    m_vecPolygonAux = plate->m_vecPolygonAux;
}

void CVND_SubSection_FoldedPlate::Clear() {
    CVND_SubSection::Clear();
    m_vecMasterPlate.clear();
    m_vecGeometry.clear();
    m_vecSectionCoor.clear();
    m_vecSectionEdge.clear();
    m_vecValidGeometry.clear();
}

bool CVND_SubSection_FoldedPlate::IsEqual(const CVND_SubSection& other) const {
    const auto* plate = dynamic_cast<const CVND_SubSection_FoldedPlate*>(&other);
    return plate && plate->m_vecMasterPlate == m_vecMasterPlate;
}

bool CVND_SubSection_FoldedPlate::IsDataSame(const CVND_SubSection& other) const {
    return IsEqual(other) && CVND_SubSection::IsDataSame(other);
}

int CVND_SubSection_FoldedPlate::GetTriangleNum() const {
    if (m_nTriangleNum <= 0) return kSubSectionFoldedPlateDefaultTriangles;
    return m_nTriangleNum > kSubSectionFoldedPlateMostTriangles ? kSubSectionFoldedPlateMostTriangles : m_nTriangleNum;
}

void CVND_SubSection_FoldedPlate::GetSectionFeatureParameters(VnSectionFeatureParameters& key) const {
    SubSectionEngineRoute::OutlineKey(get_polygons(), key);
    const int triangles = GetTriangleNum();
    key.m_nTriangleNum = triangles < kFewestKeyTriangles ? kFewestKeyTriangles : triangles;
}

bool CVND_SubSection_FoldedPlate::ToCoorSection(CVND_SubSection_Coord&, bool, bool) const { return true; }

// Queries.

bool CVND_SubSection_FoldedPlate::GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const {
    return CVND_SectionCoor::Bounds(m_vecSectionCoor, minX, maxX, minY, maxY);
}

bool CVND_SubSection_FoldedPlate::GetPerimeter(double&, double&) const { return false; }

bool CVND_SubSection_FoldedPlate::GetArea2(double& outer, double& inner) const {
    outer = inner = 0;
    area(get_polygons(), outer, inner);
    return true;
}

bool CVND_SubSection_FoldedPlate::GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid,
                                                  CString* name) const {
    points.clear();
    if (loop < 0 || loop >= GetEdgeCount()) return false;
    const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(m_vecSectionEdge[static_cast<size_t>(loop)].get());
    if (!polygon) return false;
    solid = polygon->m_bSolid == 1;
    for (unsigned number : polygon->m_nPointList) {
        if (number < 1 || number > m_vecSectionCoor.size()) continue;
        const CVND_SectionCoor& point = m_vecSectionCoor[number - 1];
        points.emplace_back(point.GetX(), point.GetY(), point.m_R);
    }
    if (name) *name = polygon->m_strName;
    return true;
}

void CVND_SubSection_FoldedPlate::FillPartId() { FillPolygonPartIds(*this, m_vecSectionEdge); }

// Edits.

void CVND_SubSection_FoldedPlate::Move(double dx, double dy) {
    CVND_SubSection::Move(dx, dy);
    for (CVND_MasterPlate& plate : m_vecMasterPlate) {
        for (CVND_SectionCoor& point : plate.m_vecCoor) point.Move(dx, dy);
    }
    for (CVND_SectionCoor& point : m_vecSectionCoor) point.Move(dx, dy);
    for (std::unique_ptr<CVND_SectionEdge>& edge : m_vecSectionEdge) {
        if (edge) edge->Move(dx, dy);
    }
    for (std::unique_ptr<CVND_SubSection_CoordItem>& item : m_vecValidItem) {
        if (item) item->Move(dx, dy);
    }
    for (std::vector<MasterPlateGeometry>* geometries : {&m_vecGeometry, &m_vecValidGeometry}) {
        for (MasterPlateGeometry& geometry : *geometries) {
            geometry.m_MidLine.SelfMove(dx, dy);
            for (CLine2& line : geometry.m_vecFaceLines1) line.SelfMove(dx, dy);
            for (CLine2& line : geometry.m_vecFaceLines2) line.SelfMove(dx, dy);
            for (MasterPlateGeometry::Strip& strip : geometry.m_vecStrip) strip.second.SelfMove(dx, dy);
            for (CDblPoint& point : geometry.m_vecOutline) {
                point.x += dx;
                point.y += dy;
            }
        }
    }
    OffsetPolygons(m_vecPolygonOrg, -dx, -dy);
    OffsetPolygons(m_vecPolygonAux, -dx, -dy);
}

void CVND_SubSection_FoldedPlate::MirrirX(double x0) {
    CVND_SubSection::MirrirX(x0);
    for (CVND_MasterPlate& plate : m_vecMasterPlate) {
        for (CVND_SectionCoor& point : plate.m_vecCoor) point.m_X.m_dValue = 2 * x0 - point.m_X.m_dValue;
    }
    for (CVND_SectionCoor& point : m_vecSectionCoor) point.m_X.m_dValue = 2 * x0 - point.m_X.m_dValue;
    for (std::unique_ptr<CVND_SectionEdge>& edge : m_vecSectionEdge) {
        if (edge) edge->MirrirX(x0);
    }
    for (std::unique_ptr<CVND_SubSection_CoordItem>& item : m_vecValidItem) {
        if (item) item->MirrirX(x0);
    }
    for (MasterPlateGeometry& geometry : m_vecGeometry) geometry.MirrorX(x0);
    for (MasterPlateGeometry& geometry : m_vecValidGeometry) geometry.MirrorX(x0);
    for (std::vector<CVnPolygon2D>* polygons : {&m_vecPolygonOrg, &m_vecPolygonAux}) {
        for (CVnPolygon2D& polygon : *polygons) {
            for (CVnPoint2D& point : polygon.m_vecPoint) point.x = 2 * x0 - point.x;
        }
    }
}

// Seam helpers.

void CVND_SubSection_FoldedPlate::MergeCoincidentPoints(std::vector<CVnPolygon2D>& polygons) {
    // The representatives are copies: a member moved onto its group's
    // first vertex never moves a later group's first vertex.
    std::vector<CVnPoint2D> representatives;
    for (CVnPolygon2D& polygon : polygons) {
        for (CVnPoint2D& point : polygon.m_vecPoint) {
            bool joined = false;
            for (const CVnPoint2D& representative : representatives) {
                if (point.IsEqual(representative, kCoincidentPointDistance)) {
                    point = representative;
                    joined = true;
                    break;
                }
            }
            if (!joined) representatives.push_back(point);
        }
    }
}

void CVND_SubSection_FoldedPlate::OffsetPolygons(std::vector<CVnPolygon2D>& polygons, double dx, double dy) {
    for (CVnPolygon2D& polygon : polygons) {
        for (CVnPoint2D& point : polygon.m_vecPoint) {
            point.x -= dx;
            point.y -= dy;
        }
    }
}
