#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/Curvix.h"

namespace {

constexpr double kNear = 1e-4;
constexpr double kCurveAxesTestHalfRoot2 = 0.70710678;
constexpr double kHalfRoot3 = 0.86602540;

void ExpectNear(const CVnPoint3D& actual, const CVnPoint3D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

void ExpectNear(const CDblPoint3& actual, const CDblPoint3& expected)
{
    ExpectNear(CVnPoint3D(actual.x, actual.y, actual.z), CVnPoint3D(expected.x, expected.y, expected.z));
}

struct AxisCase {
    CVnPoint3D direction;
    double angle;
    int mode;
    CVnPoint3D x, y, z;
};

TEST(CurveAxes, LocalSystemFromDirection)
{
    const AxisCase cases[] = {
        {{1, 0, 0}, 0, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{2, 0, 0}, 0, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        // Mode 0 keeps Y horizontal: the angle is not used.
        {{1, 0, 0}, 45, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{1, 0, 1}, 0, 0, {kCurveAxesTestHalfRoot2, 0, kCurveAxesTestHalfRoot2}, {0, 1, 0}, {-kCurveAxesTestHalfRoot2, 0, kCurveAxesTestHalfRoot2}},
        {{1, 0, 1}, 0, 2, {kCurveAxesTestHalfRoot2, 0, kCurveAxesTestHalfRoot2}, {0, 1, 0}, {-kCurveAxesTestHalfRoot2, 0, kCurveAxesTestHalfRoot2}},
        {{0, 0, 1}, 90, 0, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
        // Vertical within the sine 0.001: Y is global Y turned by the angle.
        {{0.0005, 0, 1}, 90, 0, {0.0005, 0, 1}, {-1, 0, 0.0005}, {0, -1, 0}},
        // Mode 2: global Y turned by 90 about Z, made perpendicular to d.
        {{1, 0, 0}, 90, 2, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const AxisCase& row : cases) {
        SCOPED_TRACE(::testing::Message() << row.direction.x << "," << row.direction.z << " a " << row.angle);
        const CVnAxis3D axes = Curvix::VNGetLocalCoordSystem({1, 2, 3}, row.direction, row.angle, row.mode);
        EXPECT_EQ(axes.m_ptOrigin, CVnPoint3D(1, 2, 3));
        ExpectNear(axes.m_ptAxisX, row.x);
        ExpectNear(axes.m_ptAxisY, row.y);
        ExpectNear(axes.m_ptAxisZ, row.z);
    }
}

TEST(CurveAxes, ValidityAndTwoPointSystem)
{
    const CVND_Curve curve;
    const CVnAxis3D axes = Curvix::GetLocalCoordSystem({1, 1, 0}, {1, 4, 4}, curve, 0, 0);
    EXPECT_TRUE(axes.IsValid());
    ExpectNear(axes.m_ptAxisX, {0, 0.6, 0.8});
    EXPECT_EQ(axes.m_ptOrigin, CVnPoint3D(1, 1, 0));
    // A zero direction gives zero axes, which the validity test refuses.
    EXPECT_FALSE(Curvix::VNGetLocalCoordSystem({}, {0, 0, 0}, 0, 0).IsValid());
    // A direction along the turned global Y in mode 2 has no Y.
    EXPECT_FALSE(Curvix::VNGetLocalCoordSystem({}, {-1, 0, 0}, 90, 2).IsValid());
    CVnPoint3D zero;
    EXPECT_EQ(zero.Normalize(), 0);
    EXPECT_EQ(zero, CVnPoint3D());
}

struct SectionCase {
    CVnPoint3D direction;
    double angle;
    int type;
    CVnPoint3D y, z;
};

// The section axes read back as the global points of (−1, 0) and (0, 1).
TEST(CurveAxes, SectionAxesByType)
{
    const SectionCase cases[] = {
        {{1, 0, 0}, 0, 0, {0, 1, 0}, {0, 0, 1}},
        {{1, 0, 0}, 30, 1, {0, kHalfRoot3, 0.5}, {0, -0.5, kHalfRoot3}},
        {{1, 0, 0}, 90, 2, {-1, 0, 0}, {0, -1, 0}},
        {{1, 0, 0}, 0, 2, {0, 1, 0}, {-1, 0, 0}},
        // A vertical member turns global Y only for a positive angle.
        {{0, 0, 1}, -30, 0, {0, 1, 0}, {-1, 0, 0}},
        {{0, 0, 1}, 30, 0, {-0.5, kHalfRoot3, 0}, {-kHalfRoot3, -0.5, 0}},
        // Type 1 on a vertical member: no y, z stays global Z.
        {{0, 0, 1}, 30, 1, {0, 0, 0}, {0, 0, 1}},
    };
    for (const SectionCase& row : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << row.type << " angle " << row.angle);
        const auto placed = Curvix::GetGlobalPoints2({{-1, 0}, {0, 1}}, {0, 0, 0}, row.direction, row.angle, row.type);
        ASSERT_EQ(placed.size(), 2u);
        ExpectNear(placed[0], row.y);
        ExpectNear(placed[1], row.z);
        const CVnPoint3D start(5, 0, 0);
        const CVnPoint3D end(start.x + row.direction.x * 3, row.direction.y * 3, row.direction.z * 3);
        const CVnPoint3D single = Curvix::GetGlobalPoint(true, start, end, {1, 1}, row.angle, {0, 2}, row.type);
        ExpectNear(single, {5 + row.y.x + row.z.x, row.y.y + row.z.y, row.y.z + row.z.z});
        const CVnPoint3D second = Curvix::GetGlobalPoint2(false, {0, 0, 0}, start, end, {0, 0}, row.angle, {0, 1}, row.type);
        ExpectNear(second, row.z);
    }
    EXPECT_TRUE(Curvix::GetGlobalPoints2({}, {}, {1, 0, 0}, 0, 0).empty());
    const CVnPoint3D atEnd = Curvix::GetGlobalPoint(false, {0, 0, 0}, {4, 0, 0}, {0, 0}, 0, {0, 0}, 0);
    ExpectNear(atEnd, {4, 0, 0});
}

TEST(CurveAxes, RotationsFollowTheRowVectorConvention)
{
    ExpectNear(Curvix::MakePointRotate({0, 0, 1}, 90, {1, 0, 0}), {0, 1, 0});
    EXPECT_EQ(Curvix::MakePointRotate({0, 0, 1}, 1e-7, {1, 2, 3}), CVnPoint3D(1, 2, 3));
    ExpectNear(Curvix::MakePointRotate({0, 0, 0}, 90, {1, 2, 3}), {1, 2, 3});
    const std::vector<double> matrix = Curvix::GetMatrixByRotate({0, 0, 0}, {0, 0, 5}, M_PI / 2);
    ASSERT_EQ(matrix.size(), 16u);
    EXPECT_NEAR(matrix[1], 1, 1e-12);
    EXPECT_NEAR(matrix[4], -1, 1e-12);
    EXPECT_NEAR(matrix[10], 1, 1e-12);
    EXPECT_NEAR(matrix[15], 1, 1e-12);
    EXPECT_NEAR(matrix[0], 0, 1e-12);
    // The first point is no centre: the axis passes through the origin.
    EXPECT_EQ(Curvix::GetMatrixByRotate({7, 7, 0}, {7, 7, 5}, M_PI / 2), matrix);
}

TEST(CurveAxes, ElementAngleAndMainAxis)
{
    EXPECT_NEAR(Curvix::GetElementAlfa(10, 1, {1, 0, 0}, {0, 1, 0}), 10, 1e-9);
    EXPECT_NEAR(Curvix::GetElementAlfa(10, 1, {1, 0, 0}, {1, 0, 0}), 100, 1e-9);
    EXPECT_NEAR(Curvix::GetElementAlfa(10, 1, {0, 0, 1}, {1, 0, 0}), 10, 1e-9);
    EXPECT_NEAR(Curvix::GetElementAlfa(10, 0, {1, 0, 0}, {1, 0, 0}), 10, 1e-9);
    EXPECT_NEAR(Curvix::GetElementAlfa(10, 0, {0, 0, 3}, {0, -2, 0}), 190, 1e-9);
    // A rounded dot product of parallel units stays a number.
    EXPECT_FALSE(std::isnan(Curvix::GetElementAlfa(0, 1, {1, 1, 0}, {-0.1, 0.1, 0})));
    EXPECT_EQ(Curvix::GetElementMainAxis(1, {2, 0, 0}), CVnPoint3D(0, 2, 0));
    EXPECT_EQ(Curvix::GetElementMainAxis(1, {0, 0, 2}), CVnPoint3D(0, 1, 0));
    EXPECT_EQ(Curvix::GetElementMainAxis(0, {2, 0, 0}), CVnPoint3D(0, 1, 0));
}

CVND_Curve KindOf(const char* kind)
{
    CVND_Curve curve;
    curve.m_strCurveType = kind;
    return curve;
}

TEST(CurveAxes, MainAxisAlongTheCurve)
{
    double angleOut = 5;
    const CVND_Curve spatial = KindOf("3D");
    ExpectNear(spatial.getMainAxis(false, {1, 0, 0}, true, 0, angleOut), {0, 1, 0});
    EXPECT_EQ(angleOut, 0);
    EXPECT_EQ(spatial.getMainAxisValid(false, true), 0);
    // A column pointing down turns global Y about −Z.
    ExpectNear(spatial.getMainAxis(true, {0, 0, -1}, false, 30, angleOut), {0.5, kHalfRoot3, 0});

    // A "2D" curve in the vertical plane y = const: the reference is −Z of
    // the placement, the signed turn from the horizontal axis to it.
    CVND_Curve plane = KindOf("2D");
    plane.m_ptAxisZ = CDblPoint3(0, -1, 0);
    EXPECT_EQ(plane.getMainAxisValid(false, true), 1);
    ExpectNear(plane.getMainAxis(false, {1, 0, 0}, true, 0, angleOut), {0, 1, 0});
    EXPECT_EQ(angleOut, 0);
    plane.m_ptAxisZ = CDblPoint3(0, 0, 1);
    ExpectNear(plane.getMainAxis(false, {1, 0, 0}, true, 0, angleOut), {0, 0, -1});
    EXPECT_NEAR(angleOut, -90, 1e-9);
    ExpectNear(plane.getMainAxis(false, {1, 0, 0}, true, 90, angleOut), {0, 1, 0});
    // Without the reference flag a vertical reference leaves the horizontal axis.
    ExpectNear(plane.getMainAxis(false, {1, 0, 0}, false, 0, angleOut), {0, 1, 0});
    EXPECT_EQ(angleOut, 0);
    plane.m_ptAxisZ = CDblPoint3(1, 0, 0);
    // A reference with a horizontal part replaces the horizontal axis.
    ExpectNear(plane.getMainAxis(false, {1, 0, 0}, false, 0, angleOut), {-1, 0, 0});
}

TEST(CurveAxes, PlaneNormalAndSameSystem)
{
    CVND_Curve plane = KindOf("2D");
    plane.m_ptAxisZ = CDblPoint3(0, -1, 0);
    plane.m_vecPoint = {CVND_KeyPoint(10, 0, 0), CVND_KeyPoint(0, 0, 0)};
    ExpectNear(plane.getPlantNormal(false), {0, 1, 0});
    ExpectNear(plane.getPlantNormal(true), {0, -1, 0});

    CVND_Curve other = KindOf("2D");
    other.m_ptAxisZ = CDblPoint3(0, -1, 0);
    other.m_ptOrigin = CDblPoint3(5, 0, 7);
    EXPECT_EQ(plane.IsTheSameCoordSystem(other), 1);
    other.m_ptOrigin = CDblPoint3(5, 0.1, 7);
    EXPECT_EQ(plane.IsTheSameCoordSystem(other), 0);
    other.m_ptAxisZ = CDblPoint3(0, 0, 1);
    EXPECT_EQ(plane.IsTheSameCoordSystem(other), 0);
    CVND_Curve spatial = KindOf("3D");
    EXPECT_EQ(spatial.IsTheSameCoordSystem(spatial), 0);
    EXPECT_EQ(KindOf("points").IsTheSameCoordSystem(spatial), 1);
}

TEST(CurveAxes, RealPositionAlongAnInclinedTube)
{
    CVND_Curve curve;
    // 45 degrees to Z: tan is 1, so the offset adds itself.
    const CDblPoint3 inclined(1, 0, 1);
    struct Row {
        const char* dir;
        double expected;
    };
    for (const Row& row : {Row{"L", 12}, Row{"Y", 12}, Row{"X", 10 + 2 * kCurveAxesTestHalfRoot2}, Row{"Z", 10 + 2 * kCurveAxesTestHalfRoot2}}) {
        curve.m_strCurveDir = row.dir;
        EXPECT_NEAR(curve.GetRealPos(10, 2, inclined, true), row.expected, 1e-6) << row.dir;
    }
    EXPECT_EQ(curve.GetRealPos(10, 2, inclined, false), 10);
    // Vertical and zero directions leave the position as it is.
    EXPECT_EQ(curve.GetRealPos(10, 2, {0, 0, 1}, true), 10);
    EXPECT_EQ(curve.GetRealPos(10, 2, {0, 0, 0}, true), 10);
}

TEST(CurveAxes, PointConversions)
{
    const CDblPoint3 point = GetPoint3ByVec(osg::Vec3d(1, 2, 3));
    EXPECT_EQ(point, CDblPoint3(1, 2, 3));
    EXPECT_EQ(GetVecByPoint3(point), osg::Vec3d(1, 2, 3));
}

} // namespace
