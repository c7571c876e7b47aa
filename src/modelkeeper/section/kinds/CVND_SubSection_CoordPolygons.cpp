// Polygons of the shape library turned into the points and polygon edges of
// a coordinate sub-section.
#include <cmath>

#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "platform/shapes/CVnPoint2D.h"

namespace {

// End points this close to a line lie on it.
constexpr double kOnLine = 0.001;

CString Numbered(size_t number) {
    CString text;
    text.Format("%d", static_cast<int>(number));
    return text;
}

// The length of the polygon's sides whose both ends lie on the line.
double LengthOnLine(const CVnPolygon2D& polygon, const CVnPoint2D& point, bool onX) {
    const auto onLine = [&](const CVnPoint2D& p) {
        return onX ? std::fabs(p.x - point.x) < kOnLine : std::fabs(p.y - point.y) < kOnLine;
    };
    double length = 0;
    for (size_t i = 1; i < polygon.m_vecPoint.size(); ++i) {
        const CVnPoint2D& from = polygon.m_vecPoint[i - 1];
        const CVnPoint2D& to = polygon.m_vecPoint[i];
        if (onLine(from) && onLine(to)) length += std::hypot(to.x - from.x, to.y - from.y);
    }
    return length;
}

}  // namespace

void CVND_SubSection_Coord::Func_Polygon2DList2Section(CVND_SubSection_Coord& target,
                                                       const std::vector<CVnPolygon2D>& polygons) {
    for (const CVnPolygon2D& polygon : polygons) {
        const size_t corners = polygon.m_vecPoint.empty() ? 0 : polygon.m_vecPoint.size() - 1;
        for (size_t i = 0; i < corners; ++i) {
            const CVnPoint2D& point = polygon.m_vecPoint[i];
            target.m_CoorList.emplace_back(Numbered(i + 1), point.x, point.y, 0);
        }
        auto edge = std::make_unique<CVND_SectionPolygon>();
        edge->m_bSolid = polygon.m_bSolid ? 1 : 0;
        for (size_t i = 0; i < corners; ++i) {
            unsigned number = 0;
            if (target.FindCoorIndex(number, polygon.m_vecPoint[i].x, polygon.m_vecPoint[i].y))
                edge->m_nPointList.push_back(number);
        }
        edge->m_strName = Numbered(target.m_EdgeList.size() + 1);
        target.m_EdgeList.push_back(std::move(edge));
    }
}

void CVND_SubSection_Coord::Func_Polygon2DList2Section(CVND_SubSection_Coord& target,
                                                       const std::vector<CVnPolygon2D>& polygons, double& length,
                                                       const CVnPoint2D& point, bool onX) {
    target.Clear();
    Func_Polygon2DList2Section(target, polygons);
    for (const CVnPolygon2D& polygon : polygons) length += LengthOnLine(polygon, point, onX);
}
