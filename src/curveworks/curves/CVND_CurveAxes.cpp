/*
 * Finds the main axis of a section from its direction, the curve's kind and an angle in degrees.
 * ClassOf sorts the curve and, for a planar one, supplies a reference direction; getMainAxis
 * starts from that or from a horizontal normal and turns it about the section's direction.
 * getMainAxisValid relies on the same sorting, so the two must change together. The remaining
 * queries read the plane's normal, shift a position for a slope and compare the planes of two
 * curves.
 */
#include "curveworks/curves/CVND_Curve.h"

#include "curveworks/curves/CurveRotation.h"
#include "curveworks/curves/Curvix.h"
#include "platform/common/CompareTools.h"

// Local axes of sections along the curve.

using namespace curve_rotation;

namespace {

// How the main axis of a section is found along the curve's kind.
enum class AxisClass { Plane = 1, Spatial = 2, Straight = 3, Planar = 4 };

// Turns m about d by the angle in degrees unless the angle is zero.
osg::Vec3d TurnUnlessZero(const osg::Vec3d& m, const osg::Vec3d& d, double angle)
{
    if (compare_tools::is_not_equal(angle, 0, compare_tools::m_precision)) {
        return Rotate(m, d, Radians(angle));
    }
    return m;
}

osg::Vec3d HorizontalNormal(const osg::Vec3d& d)
{
    // For a unit d the squared length is the squared sine of its angle to Z, so a vertical or zero
    // d falls back to global Y.
    const osg::Vec3d m = kGlobalZ ^ d;
    return m.length2() < kParallelSquared ? kGlobalY : m;
}

// The signed turn about d from the unit horizontal axis m to the reference.
double AngleToReference(const osg::Vec3d& m, const osg::Vec3d& d, const osg::Vec3d& reference)
{
    if ((m - reference).length2() < kParallelSquared) {
        return 0;
    }
    // The arc cosine carries no sign: from (0,1,0) both (0,0,1) and (0,0,-1) give 90. The trial
    // turn below decides it.
    double angle = (m + reference).length2() < kParallelSquared ? 180 : Degrees(SafeArcCos(m * reference));
    if ((Unit(Rotate(m, d, Radians(angle))) - reference).length2() > kParallelSquared) {
        angle = -angle;
    }
    return angle;
}

// Writes the reference for Plane and Planar and leaves it untouched for the other kinds.
AxisClass ClassOf(const CVND_Curve& curve, osg::Vec3d& reference)
{
    if (curve.m_strCurveType == "3D") {
        return AxisClass::Spatial;
    }
    if (curve.m_strCurveType == "2D") {
        reference = Unit(-GetVecByPoint3(curve.getPlantNormal(false)));
        return AxisClass::Plane;
    }
    if (curve.GetControlPointSize() == 2) {
        return AxisClass::Straight;
    }
    if (curve.m_bPlanar) {
        reference = GetVecByPoint3(curve.m_ptPlaneNormal);
        return AxisClass::Planar;
    }
    return AxisClass::Straight;
}

} // namespace

CDblPoint3 CVND_Curve::getMainAxis(bool column, const CDblPoint3& direction, bool reference, double angle,
                                   double& angleOut) const
{
    angleOut = 0;
    const osg::Vec3d d = Unit(GetVecByPoint3(direction));
    osg::Vec3d r;
    const AxisClass kind = ClassOf(*this, r);
    osg::Vec3d m = kGlobalY;
    if (column) {
        if (std::fabs(angle) > 0) {
            m = Rotate(m, d.z() < 0 ? -kGlobalZ : kGlobalZ, Radians(angle));
        }
    } else if (kind == AxisClass::Plane || kind == AxisClass::Planar) {
        m = HorizontalNormal(d);
        if (reference) {
            m = Unit(m);
            angleOut = AngleToReference(m, d, r);
            // The given angle counts from the reference: 90 found and 15 given turn m by 105.
            m = Rotate(m, d, Radians(angle + angleOut));
        } else {
            // A vertical reference, as in a horizontal plane, is passed over and the horizontal
            // normal stays.
            if ((kGlobalZ ^ r).length2() > kParallelSquared) {
                m = r;
            }
            m = TurnUnlessZero(m, d, angle);
        }
    } else {
        m = TurnUnlessZero(HorizontalNormal(d), d, angle);
    }
    return GetPoint3ByVec(Unit(m));
}

// Gives 1 in just the cases where getMainAxis measures angleOut.
int CVND_Curve::getMainAxisValid(bool column, bool reference) const
{
    osg::Vec3d r;
    const AxisClass kind = ClassOf(*this, r);
    return !column && reference && (kind == AxisClass::Plane || kind == AxisClass::Planar) ? 1 : 0;
}

CDblPoint3 CVND_Curve::getPlantNormal(bool flag) const
{
    if (!flag && m_strCurveType == "2D" && m_vecPoint.size() > 1 &&
        m_vecPoint.back().m_point.x < m_vecPoint.front().m_point.x) {
        return -m_ptAxisZ;
    }
    return m_ptAxisZ;
}

double CVND_Curve::GetRealPos(double position, double offset, const CDblPoint3& direction, bool flag) const
{
    const osg::Vec3d d = Unit(GetVecByPoint3(direction));
    // Along a vertical (or zero) direction the offset moves no position:
    // the tangent of the angle to Z vanishes there.
    if (!flag || d.length2() == 0 || IsVertical(d)) {
        return position;
    }
    const double theta = SafeArcCos(d * kGlobalZ);
    // At 45 degrees an offset of 10 shifts by 10 along the slope, which is 7.07 along X or Z.
    const double shift = offset / std::tan(theta);
    if (m_strCurveDir == "X") {
        return position + shift * std::sin(theta);
    }
    if (m_strCurveDir == "Z") {
        return position + shift * std::cos(theta);
    }
    return position + shift;
}

int CVND_Curve::IsTheSameCoordSystem(CVND_Curve& other) const
{
    if (m_strCurveType == "points") {
        return 1;
    }
    if (m_strCurveType != "2D" || m_ptAxisZ != other.m_ptAxisZ) {
        return 0;
    }
    // Origins may differ within the plane: a difference of (5,3,0) under a Z axis passes, (0,0,2)
    // does not.
    return std::fabs((m_ptOrigin - other.m_ptOrigin).Dot(m_ptAxisZ)) > 0 ? 0 : 1;
}
