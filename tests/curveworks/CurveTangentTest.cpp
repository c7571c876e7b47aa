#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "CurveTestSupport.h"
#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/Curvix.h"
#include "platform/numerics/CLine2.h"

using curvetest::Key;

namespace {

constexpr double kCurveTangentTestHalfRoot2 = 0.70710678;

void ExpectTangentPoint(const CDblPoint3& actual, const CDblPoint3& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

CVND_Curve PointsCurve(const std::vector<CVND_KeyPoint>& keys)
{
    CVND_Curve curve;
    curve.m_strCurveType = "points";
    curve.SetPoint(keys);
    return curve;
}

CVND_Curve TangentSpatialCurve()
{
    CVND_Curve curve;
    curve.m_strCurveType = "3D";
    curve.SetXYZPoint({Key(0, 0), Key(100, 0)}, {Key(0, 0), Key(100, 10)});
    return curve;
}

struct TangentCase {
    CDblPoint3 at;
    int result;
    CDblPoint3 tangent;
};

TEST(CurveTangent, PolylineTangentsAtChordsAndKeyPoints)
{
    CVND_Curve corner = PointsCurve({Key(0, 0), Key(10, 0), Key(10, 10)});
    ASSERT_TRUE(corner.m_bPlanar);
    const TangentCase cases[] = {
        {{5, 0, 0}, 1, {1, 0, 0}},
        {{10, 0, 0}, 2, {kCurveTangentTestHalfRoot2, kCurveTangentTestHalfRoot2, 0}},
        // The last key point gives its chord vector itself.
        {{10, 10, 0}, 1, {0, 10, 0}},
        {{12, 10, 0}, 1, {0, 10, 0}},
    };
    for (const TangentCase& row : cases) {
        SCOPED_TRACE(::testing::Message() << row.at.x << "," << row.at.y);
        CDblPoint3 tangent(9, 9, 9);
        EXPECT_EQ(corner.TangentLine(row.at, tangent), row.result);
        ExpectTangentPoint(tangent, row.tangent);
    }

    // Sides within 8 degrees keep the incoming direction; the merged query
    // averages them anyway.
    CVND_Curve gentle = PointsCurve({Key(0, 0), Key(10, 0), Key(20, 0.5)});
    CDblPoint3 tangent;
    EXPECT_EQ(gentle.TangentLine({10, 0, 0}, tangent), 1);
    ExpectTangentPoint(tangent, {1, 0, 0});
    EXPECT_EQ(gentle.TangentLineMerge({10, 0, 0}, tangent), 2);
    const CDblPoint3 average = (CDblPoint3(1, 0, 0) + CDblPoint3(10, 0.5, 0).Unit()).Unit();
    ExpectTangentPoint(tangent, average);
    // Inside a chord the merged query gives the chord vector.
    EXPECT_EQ(gentle.TangentLineMerge({15, 0.25, 0}, tangent), 1);
    ExpectTangentPoint(tangent, {10, 0.5, 0});

    CVND_Curve skew = PointsCurve({Key(0, 0), Key(10, 0), Key(10, 10), Key(10, 10, "直线", "", 10)});
    ASSERT_FALSE(skew.m_bPlanar);
    EXPECT_EQ(skew.TangentLine({10, 0, 0}, tangent), 1);
    ExpectTangentPoint(tangent, {10, 0, 0});
}

TEST(CurveTangent, PlaneCurveInAnUprightPlane)
{
    CVND_Curve curve;
    curve.m_ptOrigin = CDblPoint3(7, -3, 2);
    curve.m_ptAxisX = CDblPoint3(0, 1, 0);
    curve.m_ptAxisY = CDblPoint3(0, 0, 1);
    curve.UpdateMatrix();
    curve.SetPoint({Key(0, 0), Key(10, 0)});
    CDblPoint3 tangent;
    EXPECT_EQ(curve.TangentLine(curve.GetPointByLength(4.0), tangent), 1);
    ExpectTangentPoint(tangent, {0, 1, 0});
    CDblPoint3 normal;
    EXPECT_EQ(curve.NorLine(4, normal), 1);
    EXPECT_NEAR(std::fabs(normal.z), 1, 1e-9);
}

TEST(CurveTangent, SpatialTangentLeavesTheCurveTolerance)
{
    const CVND_Curve curve = TangentSpatialCurve();
    const double tolerance = curve.m_curve3D.Get_t_epsilon();
    CDblPoint3 tangent;
    EXPECT_EQ(curve.TangentLine({30, 0, 3}, tangent), 1);
    ExpectTangentPoint(tangent, CDblPoint3(1, 0, 0.1).Unit());
    EXPECT_EQ(curve.m_curve3D.Get_t_epsilon(), tolerance);

    // Eight threads ask one constant curve at once.
    std::vector<std::thread> threads;
    std::vector<int> results(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                CDblPoint3 vector;
                results[t] += curve.TangentLine({i * 0.5, 0, 0}, vector);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const int result : results) {
        EXPECT_EQ(result, 200);
    }
    EXPECT_EQ(curve.m_curve3D.Get_t_epsilon(), tolerance);

    CVND_Curve spatial = TangentSpatialCurve();
    CDblPoint3 normal;
    EXPECT_EQ(spatial.NorLine(50, normal), 1);
    EXPECT_NEAR(normal.z, 0, 1e-12);
    EXPECT_NEAR(normal.Length(), 1, 1e-9);
    CVND_Curve empty;
    empty.m_strCurveType = "3D";
    EXPECT_EQ(empty.NorLine(1, normal), 0);
}

TEST(CurveTangent, PlanTangentLine)
{
    const CVND_Curve diagonal = PointsCurve({Key(0, 0), Key(10, 10)});
    CLine2 line;
    EXPECT_EQ(diagonal.GetTangentLine_XOY(line, 5, 0), 1);
    const CDblPoint3 at = diagonal.GetPointByLength(5.0);
    EXPECT_EQ(line.m_pt1, at.XY());
    EXPECT_NEAR(line.Length(), 1, 1e-12);
    EXPECT_NEAR(line.Angle(), M_PI / 4, 1e-12);
}

TEST(CurveCrossing, PlanCrossingsOfTwoCurves)
{
    CVND_Curve rising = PointsCurve({Key(0, 0), Key(10, 0, "直线", "", 3)});
    CVND_Curve across = PointsCurve({Key(5, -5), Key(5, 5)});
    std::vector<osg::Vec3d> points;
    EXPECT_EQ(IntersectImplementXOY(rising, across, points, 0), 1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR((points[0] - osg::Vec3d(5, 0, 0)).length(), 0, 1e-9);
    EXPECT_EQ(IntersectImplementXOY(rising, across, points, 0), 1);
    EXPECT_EQ(points.size(), 2u);
    CVND_Curve away = PointsCurve({Key(20, -5), Key(20, 5)});
    EXPECT_EQ(IntersectImplementXOY(rising, away, points, 0), 0);
    EXPECT_EQ(points.size(), 2u);
}

struct ChordCase {
    const char* name;
    std::vector<CVND_KeyPoint> first;
    std::vector<CVND_KeyPoint> second;
    std::vector<CDblPoint3> expected;
};

TEST(CurveCrossing, ChordCrossingsOfPolylines)
{
    const ChordCase cases[] = {
        // At a key point of the other curve: found on both of its chords.
        {"key point", {Key(0, 0), Key(10, 10)}, {Key(0, 10), Key(5, 5), Key(10, 0)}, {{5, 5, 0}, {5, 5, 0}}},
        // Chords along the axes cross like any others.
        {"axis chords", {Key(0, 0), Key(10, 0)}, {Key(4, -2), Key(4, 3)}, {{4, 0, 0}}},
        {"upright plane", {Key(0, 0), Key(10, 0, "直线", "", 10)}, {Key(0, 0, "直线", "", 10), Key(10, 0)},
         {{5, 0, 5}}},
        // A point on the extension of this curve's chord is no crossing.
        {"beyond the chord", {Key(0, 0), Key(3, 0)}, {Key(4, -2), Key(4, 3)}, {}},
        {"out of plane", {Key(0, 0), Key(10, 0)}, {Key(4, -2, "直线", "", 1), Key(4, 3, "直线", "", 2)}, {}},
        {"out of plane, other side", {Key(0, 0), Key(10, 0)}, {Key(4, -2, "直线", "", -1), Key(4, 3, "直线", "", -2)}, {}},
        {"parallel", {Key(0, 0), Key(10, 0)}, {Key(0, 1), Key(10, 1)}, {}},
    };
    for (const ChordCase& row : cases) {
        SCOPED_TRACE(row.name);
        CVND_Curve first = PointsCurve(row.first);
        const CVND_Curve second = PointsCurve(row.second);
        std::vector<CDblPoint3> points{{1, 1, 1}};
        first.IntersectWithTerminalCheck(second, points);
        ASSERT_EQ(points.size(), row.expected.size());
        for (size_t i = 0; i < points.size(); ++i) {
            ExpectTangentPoint(points[i], row.expected[i], 1e-9);
        }
    }

    CVND_Curve plane;
    plane.m_ptOrigin = CDblPoint3(0, 0, 5);
    plane.UpdateMatrix();
    plane.SetPoint({Key(0, 0), Key(10, 10)});
    CVND_Curve other;
    other.m_ptOrigin = CDblPoint3(0, 0, 5);
    other.UpdateMatrix();
    other.SetPoint({Key(0, 10), Key(10, 0)});
    std::vector<CDblPoint3> points;
    plane.IntersectWithTerminalCheck(other, points);
    ASSERT_EQ(points.size(), 1u);
    ExpectTangentPoint(points[0], {5, 5, 5});
    plane.IntersectWithTerminalCheck(PointsCurve({Key(0, 10), Key(10, 0)}), points);
    EXPECT_TRUE(points.empty());
}

} // namespace
