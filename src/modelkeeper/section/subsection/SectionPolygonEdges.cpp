#include "modelkeeper/section/subsection/SectionPolygonEdges.h"

#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"

#include <algorithm>
#include <cfloat>

#include "platform/common/CompareTools.h"

namespace {

constexpr size_t kFewestEdgePoints = 3;
// Result points this close to an outline point stand for it.
constexpr double kOutlineMatch = 0.1;

size_t OutlineVisits(const std::vector<CVnPolygon2D>& outline, const CVnPoint2D& point) {
    size_t visits = 0;
    for (const CVnPolygon2D& polygon : outline) {
        for (const CVnPoint2D& corner : polygon.m_vecPoint) {
            if (compare_tools::is_equal(corner.x, point.x, kOutlineMatch) &&
                compare_tools::is_equal(corner.y, point.y, kOutlineMatch))
                ++visits;
        }
    }
    return visits;
}

unsigned AppendCoordinate(std::vector<CVND_SectionCoor>& coordinates, double x, double y) {
    coordinates.emplace_back(CString(), x, y, 0);
    return static_cast<unsigned>(coordinates.size());
}

}  // namespace

void Polygon2DList2CoordEdges(std::vector<CVND_SectionCoor>& coordinates,
                              std::vector<std::unique_ptr<CVND_SectionEdge>>& edges,
                              const std::vector<CVnPolygon2D>& polygons, const std::vector<CVnPolygon2D>& outline) {
    for (const CVnPolygon2D& polygon : polygons) {
        auto edge = std::make_unique<CVND_SectionPolygon>();
        edge->m_bSolid = polygon.m_bSolid ? 1 : 0;
        const size_t corners = polygon.m_vecPoint.empty() ? 0 : polygon.m_vecPoint.size() - 1;
        for (size_t i = 0; i < corners; ++i) {
            const CVnPoint2D& point = polygon.m_vecPoint[i];
            const size_t copies = std::max<size_t>(OutlineVisits(outline, point), 1);
            for (size_t copy = 0; copy < copies; ++copy)
                edge->m_nPointList.push_back(AppendCoordinate(coordinates, point.x, point.y));
        }
        edges.push_back(std::move(edge));
    }
}

void AppendPolygonEdge(std::vector<CVND_SectionCoor>& coordinates,
                       std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, const std::vector<CVnPoint2DEx>& points,
                       int solid, const CString& name) {
    if (points.size() < kFewestEdgePoints) return;
    auto edge = std::make_unique<CVND_SectionPolygon>();
    edge->m_bSolid = solid;
    edge->m_strName = name;
    for (const CVnPoint2DEx& point : points)
        edge->m_nPointList.push_back(AppendCoordinate(coordinates, point.x, point.y));
    edges.push_back(std::move(edge));
}

namespace {

// The box of the polygon edge's points; false when it has none.
bool PolygonBox(const CVND_SubSection& subSection, int loop, CVnRect2D& box) {
    std::vector<CVnPoint2DEx> points;
    bool solid = false;
    if (!subSection.GetEdgeLineData(loop, points, solid, nullptr) || points.empty()) return false;
    double minX = DBL_MAX, minY = DBL_MAX, maxX = -DBL_MAX, maxY = -DBL_MAX;
    for (const CVnPoint2DEx& point : points) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    box = CVnRect2D(minX, minY, maxX, maxY);
    return true;
}

}  // namespace

void FillPolygonPartIds(const CVND_SubSection& subSection, std::vector<std::unique_ptr<CVND_SectionEdge>>& edges) {
    std::vector<int> solids;
    std::vector<int> holes;
    unsigned part = 0;
    for (int loop = 0; loop < static_cast<int>(edges.size()); ++loop) {
        auto* polygon = dynamic_cast<CVND_SectionPolygon*>(edges[static_cast<size_t>(loop)].get());
        if (!polygon) continue;
        if (polygon->m_bSolid != 0) {
            polygon->set_part_id(++part);
            solids.push_back(loop);
        } else {
            holes.push_back(loop);
        }
    }
    // With one solid area every hole already belongs to it.
    if (solids.size() < 2) return;
    for (int hole : holes) {
        CVnRect2D holeBox;
        if (!PolygonBox(subSection, hole, holeBox)) continue;
        for (int solid : solids) {
            CVnRect2D solidBox;
            if (!PolygonBox(subSection, solid, solidBox) || !CVND_SubSection_Coord::IsRectInside(holeBox, solidBox))
                continue;
            edges[static_cast<size_t>(hole)]->set_part_id(edges[static_cast<size_t>(solid)]->part_id());
            break;
        }
    }
}
