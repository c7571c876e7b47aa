#include "curveworks/section/SectionOutline.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace bg = boost::geometry;

namespace
{

using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point>;

// The outline as a valid polygon whatever the orientation of its points.
Polygon ToPolygon(const SectionOutline& outline)
{
    Polygon polygon;
    for (const auto& [y, z] : outline.m_vecPoint)
        bg::append(polygon.outer(), Point(y, z));
    bg::correct(polygon);
    return polygon;
}

}  // namespace

bool IsInnerPolygon(const SectionOutline& outline, double dY, double dZ)
{
    return outline.m_vecPoint.size() >= 3 && bg::covered_by(Point(dY, dZ), ToPolygon(outline));
}

bool IsInnerHolePolygon(const SectionOutline& hole, double dY, double dZ)
{
    return hole.m_vecPoint.size() >= 3 && bg::within(Point(dY, dZ), ToPolygon(hole));
}

bool IsOutlineCoveredBy(const SectionOutline& inner, const SectionOutline& outer)
{
    if (inner.m_vecPoint.size() < 3 || outer.m_vecPoint.size() < 3)
        return false;
    // Outlines of sections do not cross, so an outline whose corners and edge
    // midpoints all lie in or on the other one lies inside it.
    const Polygon polygon = ToPolygon(outer);
    const auto& points = inner.m_vecPoint;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const auto& [y0, z0] = points[i];
        const auto& [y1, z1] = points[(i + 1) % points.size()];
        if (!bg::covered_by(Point(y0, z0), polygon) || !bg::covered_by(Point((y0 + y1) / 2, (z0 + z1) / 2), polygon))
            return false;
    }
    return true;
}
