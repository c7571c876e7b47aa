#include "platform/shapes/CVnPoint2D.h"

#include <cmath>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>

double CVnPoint2D::distance(const CVnPoint2D& other) const {
    using GeometryPoint = boost::geometry::model::d2::point_xy<double>;
    return boost::geometry::distance(GeometryPoint(x, y), GeometryPoint(other.x, other.y));
}

bool CVnPoint2D::IsEqual(const CVnPoint2D& other, double tolerance) const {
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance;
}
