#include "curveworks/curves/Curvix.h"

#include <osg/Matrixd>
#include <osg/Quat>

#include "curveworks/curves/CurveRotation.h"

// Local axis systems and the placing of section points in space.

using namespace curve_rotation;

namespace curve_rotation {

osg::Vec3d Rotate(const osg::Vec3d& vector, const osg::Vec3d& axis, double radians)
{
    if (axis.length() < kShortestAxis) {
        return vector;
    }
    osg::Quat turn;
    turn.makeRotate(radians, axis);
    osg::Matrixd matrix;
    matrix.makeRotate(turn);
    return matrix.preMult(vector);
}

} // namespace curve_rotation

namespace {

osg::Vec3d ToVec(const CVnPoint3D& point) { return {point.x, point.y, point.z}; }
CVnPoint3D ToPoint(const osg::Vec3d& vector) { return {vector.x(), vector.y(), vector.z()}; }

struct SectionAxes {
    osg::Vec3d y;
    osg::Vec3d z;
};

// The section axes of a member along x, as the type selects.
SectionAxes SectionAxesOf(const osg::Vec3d& x, double angle, int type)
{
    osg::Vec3d y = kGlobalZ ^ x;
    if (type > 1 || IsVertical(x)) {
        y = kGlobalY;
        // Only a positive angle turns global Y here.
        if (angle > 0) {
            y = Rotate(y, kGlobalZ, Radians(angle));
        }
    }
    y = Unit(y);
    if (type == 1) {
        const osg::Vec3d horizontal = (kGlobalZ ^ x) ^ kGlobalZ;
        const osg::Vec3d z = Rotate(kGlobalZ, horizontal, Radians(angle));
        return {Unit(z ^ horizontal), Unit(z)};
    }
    if (type == 2) {
        return {y, Unit(kGlobalZ ^ y)};
    }
    return {y, Unit(x ^ y)};
}

osg::Vec3d PlaceSectionPoint(const osg::Vec3d& base, const SectionAxes& axes, double u, double v)
{
    return base - axes.y * u + axes.z * v;
}

} // namespace

namespace Curvix {

CVnAxis3D VNGetLocalCoordSystem(const CVnPoint3D& origin, CVnPoint3D direction, double angle, int mode)
{
    direction.Normalize();
    const osg::Vec3d d = ToVec(direction);
    osg::Vec3d y0 = kGlobalZ ^ d;
    if (mode > 1 || IsVertical(d)) {
        y0 = kGlobalY;
        if (std::fabs(angle) > 0.001) {
            y0 = Rotate(y0, kGlobalZ, Radians(angle));
        }
    }
    y0 = Unit(y0);
    const osg::Vec3d z = Unit(d ^ y0);
    const osg::Vec3d y = Unit(z ^ d);
    CVnAxis3D axes;
    axes.m_ptOrigin = origin;
    axes.m_ptAxisX = direction;
    axes.m_ptAxisY = ToPoint(y);
    axes.m_ptAxisZ = ToPoint(z);
    return axes;
}

CVnAxis3D GetLocalCoordSystem(const CVnPoint3D& first, const CVnPoint3D& second, const CVND_Curve&, double angle,
                              int mode)
{
    const CVnPoint3D direction(second.x - first.x, second.y - first.y, second.z - first.z);
    return VNGetLocalCoordSystem(first, direction, angle, mode);
}

CVnPoint3D GetGlobalPoint(bool atStart, const CVnPoint3D& start, const CVnPoint3D& end,
                          const CVnPoint2D& reference, double angle, const CVnPoint2D& point, int type)
{
    const SectionAxes axes = SectionAxesOf(Unit(ToVec(end) - ToVec(start)), angle, type);
    const osg::Vec3d base = ToVec(atStart ? start : end);
    return ToPoint(PlaceSectionPoint(base, axes, point.x - reference.x, point.y - reference.y));
}

CVnPoint3D GetGlobalPoint2(bool, const CVnPoint3D& base, const CVnPoint3D& directionStart,
                           const CVnPoint3D& directionEnd, const CVnPoint2D& reference, double angle,
                           const CVnPoint2D& point, int type)
{
    const SectionAxes axes = SectionAxesOf(Unit(ToVec(directionEnd) - ToVec(directionStart)), angle, type);
    return ToPoint(PlaceSectionPoint(ToVec(base), axes, point.x - reference.x, point.y - reference.y));
}

std::vector<osg::Vec3d> GetGlobalPoints3(const std::vector<osg::Vec2d>& points, const osg::Vec3d& origin,
                                         const osg::Vec3d& direction, double angle, int type)
{
    const SectionAxes axes = SectionAxesOf(direction, angle, type);
    std::vector<osg::Vec3d> placed;
    placed.reserve(points.size());
    for (const osg::Vec2d& point : points) {
        placed.push_back(PlaceSectionPoint(origin, axes, point.x(), point.y()));
    }
    return placed;
}

std::vector<CVnPoint3D> GetGlobalPoints2(const std::vector<CVnPoint2D>& points, const CVnPoint3D& origin,
                                         const CVnPoint3D& direction, double angle, int type)
{
    std::vector<osg::Vec2d> section;
    section.reserve(points.size());
    for (const CVnPoint2D& point : points) {
        section.emplace_back(point.x, point.y);
    }
    std::vector<CVnPoint3D> placed;
    placed.reserve(points.size());
    for (const osg::Vec3d& point : GetGlobalPoints3(section, ToVec(origin), ToVec(direction), angle, type)) {
        placed.push_back(ToPoint(point));
    }
    return placed;
}

CVnPoint3D MakePointRotate(const CVnPoint3D& axis, double angle, const CVnPoint3D& point)
{
    if (std::fabs(angle) <= 1e-6) {
        return point;
    }
    return ToPoint(Rotate(ToVec(point), ToVec(axis), Radians(angle)));
}

std::vector<double> GetMatrixByRotate(const CDblPoint3& first, const CDblPoint3& second, double radians)
{
    const osg::Vec3d axis = Unit(GetVecByPoint3(second) - GetVecByPoint3(first));
    osg::Matrixd matrix;
    if (axis.length() >= kShortestAxis) {
        matrix.makeRotate(osg::Quat(radians, axis));
    }
    std::vector<double> entries;
    entries.reserve(16);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            entries.push_back(matrix(row, column));
        }
    }
    return entries;
}

double GetElementAlfa(double angle, int flag, const CVnPoint3D& direction, const CVnPoint3D& reference)
{
    const osg::Vec3d d = Unit(ToVec(direction));
    const osg::Vec3d r = Unit(ToVec(reference));
    if (flag != 0) {
        const osg::Vec3d horizontal = kGlobalZ ^ d;
        if (horizontal.length2() < kParallelSquared) {
            return angle;
        }
        return angle + Degrees(SafeArcCos(Unit(horizontal) * r));
    }
    if (!IsVertical(d)) {
        return angle;
    }
    return angle + Degrees(SafeArcCos(r * kGlobalY));
}

CVnPoint3D GetElementMainAxis(int flag, const CVnPoint3D& direction)
{
    if (flag == 0) {
        return ToPoint(kGlobalY);
    }
    const osg::Vec3d axis = kGlobalZ ^ ToVec(direction);
    return ToPoint(axis.length2() < kParallelSquared ? kGlobalY : axis);
}

} // namespace Curvix

CDblPoint3 GetPoint3ByVec(osg::Vec3d vector) { return {vector.x(), vector.y(), vector.z()}; }

osg::Vec3d GetVecByPoint3(CDblPoint3 point) { return {point.x, point.y, point.z}; }
