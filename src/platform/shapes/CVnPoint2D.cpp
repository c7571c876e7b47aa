#include "platform/shapes/CVnPoint2D.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>

double CVnPoint2D::distance(const CVnPoint2D& other) const {
    using GeometryPoint = boost::geometry::model::d2::point_xy<double>;
    return boost::geometry::distance(GeometryPoint(x, y), GeometryPoint(other.x, other.y));
}
