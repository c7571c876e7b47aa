// The outline of an effective-section item: its edge points, polygons,
// extents, mirrors, outline check and material heights.
#include <algorithm>
#include <map>
#include <mutex>

#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_CoordItem.h"
#include "platform/numerics/CLine2.h"
#include "platform/shapes/PolygonServices.h"

namespace {

constexpr int kSubSectionCoordItemGeometryDefaultTriangles = 500;
constexpr int kSubSectionCoordItemGeometryMostTriangles = 10000;
constexpr size_t kFewestHeightPoints = 3;

// Shared by all items: one guards the build of the polygon caches, the
// other the rectangle query, which takes the polygon lock inside it.
std::mutex& PolygonLock() {
    static std::mutex lock;
    return lock;
}

std::mutex& RectangleLock() {
    static std::mutex lock;
    return lock;
}

// The loop's segments, the last point joined back to the first.
std::vector<CLine2> ClosedLines(const std::vector<CVnPoint2DEx>& points) {
    std::vector<CLine2> lines;
    for (size_t i = 1; i < points.size(); ++i)
        lines.emplace_back(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    lines.emplace_back(points.back().x, points.back().y, points.front().x, points.front().y);
    return lines;
}

CVnPolygon2D OwnOutline(const std::vector<CVnPoint2DEx>& points) {
    CVnPolygon2D polygon;
    for (const CVnPoint2DEx& point : points) polygon.m_vecPoint.emplace_back(point.x, point.y);
    return polygon;
}

}  // namespace

bool CVND_SubSection_CoordItem::GetEdgeLineData(int i, std::vector<CVnPoint2DEx>& points, bool& solid) const {
    points.clear();
    solid = false;
    if (i < 0 || i >= GetEdgeCount()) return false;
    const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(m_EdgeList[static_cast<size_t>(i)].get());
    return polygon && polygon->GetOutline(m_CoorList, points, solid);
}

void CVND_SubSection_CoordItem::BuildPolygons() const {
    if (!m_vecPolygon.empty()) return;
    for (int i = 0; i < GetEdgeCount(); ++i) {
        std::vector<CVnPoint2DEx> points;
        bool solid = false;
        if (!GetEdgeLineData(i, points, solid) || points.empty()) continue;
        CVnPolygon2D polygon;
        polygon.m_bSolid = solid;
        for (const CVnPoint2DEx& point : points) polygon.m_vecPoint.emplace_back(point.x, point.y);
        m_vecPolygon.push_back(std::move(polygon));
    }
}

// A copy, as the sub-section's: the cache is cleared under the same lock.
std::vector<CVnPolygon2D> CVND_SubSection_CoordItem::get_polygons() const {
    std::lock_guard<std::mutex> guard(PolygonLock());
    BuildPolygons();
    return m_vecPolygon;
}

void CVND_SubSection_CoordItem::GetPolygon2DList(std::vector<CVnPolygon2D>& polygons) const {
    std::lock_guard<std::mutex> guard(PolygonLock());
    BuildPolygons();
    polygons = m_vecPolygon;
}

bool CVND_SubSection_CoordItem::GetRect2D(CVnRect2D& rect) const {
    std::lock_guard<std::mutex> guard(RectangleLock());
    extents(get_polygons(), rect, true);
    return true;
}

bool CVND_SubSection_CoordItem::GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const {
    return CVND_SectionCoor::Bounds(m_CoorList, minX, maxX, minY, maxY);
}

int CVND_SubSection_CoordItem::GetTriangleNum() const {
    if (m_nTriangleNum <= 0) return kSubSectionCoordItemGeometryDefaultTriangles;
    return std::min(m_nTriangleNum, kSubSectionCoordItemGeometryMostTriangles);
}

bool CVND_SubSection_CoordItem::FindSectionCoor(CVND_SectionCoor& out, int i) const {
    if (i < 0 || i >= static_cast<int>(m_CoorList.size())) return false;
    out = m_CoorList[static_cast<size_t>(i)];
    return true;
}

void CVND_SubSection_CoordItem::MirrirX(double x0) {
    for (CVND_SectionCoor& point : m_CoorList) point.m_X.m_dValue = 2 * x0 - point.m_X.m_dValue;
    for (std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge) edge->MirrirX(x0);
    }
    m_vecPolygon.clear();
}

void CVND_SubSection_CoordItem::MirrirY(double y0) {
    for (CVND_SectionCoor& point : m_CoorList) point.m_Y.m_dValue = 2 * y0 - point.m_Y.m_dValue;
    for (std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge) edge->MirrirY(y0);
    }
    m_vecPolygon.clear();
}

void CVND_SubSection_CoordItem::Move(double dx, double dy) {
    for (CVND_SectionCoor& point : m_CoorList) point.Move(dx, dy);
    for (std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge) edge->Move(dx, dy);
    }
    m_vecPolygon.clear();
}

bool CVND_SubSection_CoordItem::Check(std::vector<int>& repeatedPoints) const {
    std::vector<std::pair<int, CDblPoint>> registered;
    int solidAreas = 0;
    return CVND_SubSection_Coord::CheckPolygonRings(m_CoorList, m_EdgeList, CString(), m_strName, repeatedPoints,
                                                    nullptr, registered, solidAreas);
}

// Each loop is measured inside its own outline taken as a solid: measured
// inside the whole region, the span of a solid loop whose middle falls in
// a hole would count for nothing, and a hole's span always would.
int CVND_SubSection_CoordItem::GetHeight(double& height, bool all, double x, int mode) const {
    height = 0;
    int code = -1;
    bool anyOne = false;
    for (int i = 0; i < GetEdgeCount(); ++i) {
        std::vector<CVnPoint2DEx> points;
        bool solid = false;
        if (!GetEdgeLineData(i, points, solid) || points.size() < kFewestHeightPoints) continue;
        if (!all && !solid) continue;
        double length = 0;
        const int found =
            CVND_SubSection::GetSolidHeightAt(length, ClosedLines(points), {OwnOutline(points)}, x, solid, mode != 0);
        height += solid ? length : -length;
        if (found == 1) anyOne = true;
        if (found != -1) code = found;
    }
    return all && anyOne ? 1 : code;
}
