#include "platform/shapes/PolygonServices.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/ring.hpp>
#include <boost/geometry/geometries/segment.hpp>

#include "platform/shapes/ShapeClipping.h"

namespace bg = boost::geometry;

namespace {

using GeometryPoint = bg::model::d2::point_xy<double>;
using GeometryRing = bg::model::ring<GeometryPoint>;

GeometryRing RingOf(const std::vector<CVnPoint2D>& points) {
    GeometryRing ring;
    for (const CVnPoint2D& point : points) ring.push_back(GeometryPoint(point.x, point.y));
    // Closed and clockwise, whatever sense and closure the outline came in.
    bg::correct(ring);
    return ring;
}

GeometryPoint GeometryOf(const CVnPoint2D& point) { return GeometryPoint(point.x, point.y); }

// The overlap of edge b with edge a when both lie on one line.
double CollinearOverlap(const CVnPoint2D& a1, const CVnPoint2D& a2, const CVnPoint2D& b1, const CVnPoint2D& b2) {
    const double dx = a2.x - a1.x;
    const double dy = a2.y - a1.y;
    const double length = std::hypot(dx, dy);
    if (length < kShapePrecision) return 0;
    const auto offLine = [&](const CVnPoint2D& p) {
        return std::fabs(dx * (p.y - a1.y) - dy * (p.x - a1.x)) / length;
    };
    if (offLine(b1) >= kShapePrecision || offLine(b2) >= kShapePrecision) return 0;
    const auto along = [&](const CVnPoint2D& p) { return (dx * (p.x - a1.x) + dy * (p.y - a1.y)) / length; };
    const double from = std::max(0.0, std::min(along(b1), along(b2)));
    const double to = std::min(length, std::max(along(b1), along(b2)));
    return to - from >= kShapePrecision ? to - from : 0;
}

// The edges of a polygon, the closing edge included and a repeated closing
// point giving no edge of zero length.
template <class Visit>
void ForEachEdge(const CVnPolygon2D& polygon, Visit visit) {
    const std::vector<CVnPoint2D>& points = polygon.m_vecPoint;
    std::size_t count = points.size();
    if (count > 1 && points.front() == points.back()) --count;
    if (count < 2) return;
    for (std::size_t i = 0; i < count; ++i) visit(points[i], points[(i + 1) % count]);
}

}  // namespace

bool bool_yu(const std::vector<CVnPolygon2D>& a, const std::vector<CVnPolygon2D>& b,
             std::vector<CVnPolygon2D>& result) {
    return shape_clipping::Clip(shape_clipping::Operation::kIntersection, a, b, result);
}

bool bool_div(const std::vector<CVnPolygon2D>& a, const std::vector<CVnPolygon2D>& b,
              std::vector<CVnPolygon2D>& result) {
    return shape_clipping::Clip(shape_clipping::Operation::kDifference, a, b, result);
}

bool bool_add(const std::vector<CVnPolygon2D>& a, const std::vector<CVnPolygon2D>& b,
              std::vector<CVnPolygon2D>& result) {
    return shape_clipping::Clip(shape_clipping::Operation::kUnion, a, b, result);
}

bool BoolYu(const CVnPolygon2D& a, const CVnPolygon2D& b, std::vector<CVnPolygon2D>& result) {
    return bool_yu(std::vector<CVnPolygon2D>{a}, std::vector<CVnPolygon2D>{b}, result);
}

bool extents(const std::vector<CVnPolygon2D>& polygons, CVnRect2D& rect, bool solidOnly) {
    bool found = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const CVnPolygon2D& polygon : polygons) {
        if (solidOnly && !polygon.m_bSolid) continue;
        for (const CVnPoint2D& point : polygon.m_vecPoint) {
            if (!found) {
                minX = maxX = point.x;
                minY = maxY = point.y;
                found = true;
                continue;
            }
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
    }
    if (found) rect = CVnRect2D(minX, minY, maxX, maxY);
    return found;
}

bool extents(const std::vector<std::vector<CVnPolygon2D>>& lists, CVnRect2D& rect) {
    std::vector<CVnPolygon2D> all;
    for (const std::vector<CVnPolygon2D>& list : lists) all.insert(all.end(), list.begin(), list.end());
    return extents(all, rect, false);
}

void area(const std::vector<CVnPolygon2D>& polygons, double& outer, double& inner) {
    outer = inner = 0;
    for (const CVnPolygon2D& polygon : polygons) {
        if (polygon.m_vecPoint.size() < 3) continue;
        (polygon.m_bSolid ? outer : inner) += bg::area(RingOf(polygon.m_vecPoint));
    }
}

void perimeter(const std::vector<CVnPolygon2D>& polygons, double& outer, double& inner) {
    outer = inner = 0;
    for (const CVnPolygon2D& polygon : polygons) {
        if (polygon.m_vecPoint.size() < 2) continue;
        (polygon.m_bSolid ? outer : inner) += bg::perimeter(RingOf(polygon.m_vecPoint));
    }
}

bool coincidencelength(const std::vector<CVnPolygon2D>& a, const std::vector<CVnPolygon2D>& b, double& length) {
    length = 0;
    for (const CVnPolygon2D& first : a) {
        ForEachEdge(first, [&](const CVnPoint2D& a1, const CVnPoint2D& a2) {
            for (const CVnPolygon2D& second : b) {
                ForEachEdge(second, [&](const CVnPoint2D& b1, const CVnPoint2D& b2) {
                    length += CollinearOverlap(a1, a2, b1, b2);
                });
            }
        });
    }
    return length > 0;
}

bool contains(const CVnRect2D& rect, const CVnPoint2D& point) {
    return point.x >= rect.GetMinX() && point.x <= rect.GetMaxX() && point.y >= rect.GetMinY() &&
           point.y <= rect.GetMaxY();
}

bool IsPointInsidePolygon(const CVnPolygon2D& polygon, const CVnPoint2D& point) {
    if (polygon.m_vecPoint.size() < 3) return false;
    return bg::covered_by(GeometryOf(point), RingOf(polygon.m_vecPoint));
}

bool IsInnerPolygonEx(const CVnPolygon2D& polygon, const CVnPoint2D& point, double tolerance) {
    if (IsPointInsidePolygon(polygon, point)) return true;
    bool near = false;
    ForEachEdge(polygon, [&](const CVnPoint2D& from, const CVnPoint2D& to) {
        using Segment = bg::model::segment<GeometryPoint>;
        near = near || bg::distance(GeometryOf(point), Segment(GeometryOf(from), GeometryOf(to))) <= tolerance;
    });
    return near;
}

bool IsInnerPolygon(const CVnPolygon2D& polygon, const CVnPoint2D& point) {
    return IsPointInsidePolygon(polygon, point);
}

bool IsInnerHolePolygon(const CVnPolygon2D& polygon, const CVnPoint2D& point) {
    return IsPointInsidePolygon(polygon, point);
}

bool IsInnerPolygon2DList(const std::vector<CVnPolygon2D>& polygons, const CVnPoint2D& point) {
    const bool inSolid = std::any_of(polygons.begin(), polygons.end(), [&](const CVnPolygon2D& polygon) {
        return polygon.m_bSolid && IsPointInsidePolygon(polygon, point);
    });
    if (!inSolid) return false;
    // A point on a hole's boundary still touches material: only a point
    // strictly inside a hole is outside the region.
    return std::none_of(polygons.begin(), polygons.end(), [&](const CVnPolygon2D& polygon) {
        return !polygon.m_bSolid && polygon.m_vecPoint.size() >= 3 &&
               bg::within(GeometryOf(point), RingOf(polygon.m_vecPoint));
    });
}

bool IsOutlineCoveredBy(const CVnPolygon2D& inner, const CVnPolygon2D& outer) {
    if (inner.m_vecPoint.size() < 3 || outer.m_vecPoint.size() < 3) return false;
    const GeometryRing ring = RingOf(outer.m_vecPoint);
    bool covered = true;
    ForEachEdge(inner, [&](const CVnPoint2D& from, const CVnPoint2D& to) {
        const CVnPoint2D middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        covered = covered && bg::covered_by(GeometryOf(from), ring) && bg::covered_by(GeometryOf(middle), ring);
    });
    return covered;
}

int RoundClosestByPrecision(double value) {
    if (std::isnan(value)) return 0;
    const double steps = std::round(value / kCoordinateKeyPrecision);
    if (steps >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (steps <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(steps);
}
