#include "platform/shapes/CVnPolygon2D.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>

namespace {

using GeometryPoint = boost::geometry::model::d2::point_xy<double>;
using GeometryRing = boost::geometry::model::ring<GeometryPoint>;

GeometryRing RingOf(const std::vector<CVnPoint2D>& points) {
    GeometryRing ring;
    for (const CVnPoint2D& point : points) ring.push_back(GeometryPoint(point.x, point.y));
    // Closed and clockwise, whatever sense and closure the outline came in.
    boost::geometry::correct(ring);
    return ring;
}

}  // namespace

bool CVnPolygon2D::IsEqual(const CVnPolygon2D& other) const {
    return m_bSolid == other.m_bSolid && m_vecPoint == other.m_vecPoint;
}

bool CVnPolygon2D::IsPointInside(const CVnPoint2D& point) const {
    if (m_vecPoint.size() < 3) return false;
    return boost::geometry::covered_by(GeometryPoint(point.x, point.y), RingOf(m_vecPoint));
}

bool IsInnerPolygon2DList(const std::vector<CVnPolygon2D>& polygons, const CVnPoint2D& point) {
    bool inSolid = false;
    for (const CVnPolygon2D& polygon : polygons) {
        if (!polygon.m_bSolid) continue;
        if (polygon.IsPointInside(point)) inSolid = true;
    }
    if (!inSolid) return false;
    // A point on a hole's boundary still touches material: only a point
    // strictly inside a hole is outside the region.
    for (const CVnPolygon2D& polygon : polygons) {
        if (polygon.m_bSolid || polygon.m_vecPoint.size() < 3) continue;
        if (boost::geometry::within(GeometryPoint(point.x, point.y), RingOf(polygon.m_vecPoint))) return false;
    }
    return true;
}
