#include <gtest/gtest.h>

#include "CurveTestSupport.h"
#include "curveworks/curves/CVND_Curve.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"

using curvetest::Key;

namespace {

void ExpectPoint(const CDblPoint3& actual, const CDblPoint3& expected, double tolerance = 1e-4)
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

// (0, 0, 0), (10, 0, 5), (10, 10, 5): a rising chord then a level one.
CVND_Curve RisingThenLevel() { return PointsCurve({Key(0, 0), Key(10, 0, "直线", "", 5), Key(10, 10, "直线", "", 5)}); }

CVND_Curve SpatialLine()
{
    CVND_Curve curve;
    curve.m_strCurveType = "3D";
    curve.SetXYZPoint({Key(0, 0), Key(100, 0)}, {Key(0, 0), Key(100, 10)});
    return curve;
}

TEST(CurvePlan, PlanCurveByKind)
{
    const CVND_Curve points = RisingThenLevel();
    CQVCurve target;
    EXPECT_EQ(points.GetCurve_XOY(target), 1);
    ASSERT_EQ(target.GetSegmentCount(), 2);
    EXPECT_EQ(target.GetSegment(0)->GetName(), CString("line"));
    EXPECT_EQ(target.GetSegment(1)->StartPoint(), CDblPoint(10, 0));
    EXPECT_EQ(target.GetSegment(1)->EndPoint(), CDblPoint(10, 10));
    EXPECT_EQ(points.GetCurve_XOY(target), 1);
    EXPECT_EQ(target.GetSegmentCount(), 4);

    // A horizontal plane keeps the segment kinds, placed in space.
    CVND_Curve level;
    level.m_ptOrigin = CDblPoint3(100, 50, 3);
    level.UpdateMatrix();
    level.SetPoint({Key(0, 0), Key(10, 0), Key(20, 10, "圆弧", "-10,0")});
    CQVCurve plan;
    EXPECT_EQ(level.GetCurve_XOY(plan), 1);
    ASSERT_EQ(plan.GetSegmentCount(), 2);
    EXPECT_NE(dynamic_cast<const CQVCSArc2*>(plan.GetSegment(1)), nullptr);
    EXPECT_EQ(plan.StartPoint(), CDblPoint(100, 50));
    EXPECT_EQ(plan.EndPoint(), CDblPoint(120, 60));

    // A vertical plane gives plan chords through the draw points.
    CVND_Curve upright;
    upright.m_ptAxisY = CDblPoint3(0, 0, 1);
    upright.UpdateMatrix();
    upright.SetPoint({Key(0, 0), Key(10, 0), Key(20, 10, "圆弧", "-10,0")});
    CQVCurve chords;
    EXPECT_EQ(upright.GetCurve_XOY(chords), 1);
    EXPECT_EQ(chords.GetSegmentCount(), 41);
    EXPECT_NE(dynamic_cast<const CQVCSLine2*>(chords.GetSegment(20)), nullptr);
    EXPECT_NEAR(chords.Length(), 20, 1e-9);

    CQVCurve spatialPlan;
    EXPECT_EQ(SpatialLine().GetCurve_XOY(spatialPlan), 1);
    EXPECT_NEAR(spatialPlan.Length(), 100, 1e-9);
}

TEST(CurvePlan, PointsAtPlanDistances)
{
    CVND_Curve curve = RisingThenLevel();
    struct Row {
        double distance;
        CDblPoint3 plain;
        CDblPoint3 extended;
    };
    const Row rows[] = {
        {15, {10, 5, 5}, {10, 5, 5}},
        {25, {10, 10, 5}, {10, 15, 5}},
        {-2, {-2, 0, -1}, {-1.7889, 0, -0.8944}},
        {0, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.distance);
        ExpectPoint(curve.GetPointByXOYLength(CDblPoint(0, 0), row.distance), row.plain);
        ExpectPoint(curve.GetPointByXOYLengthWithExtend(CDblPoint(0, 0), row.distance), row.extended);
    }
    // From a point between draw points the distance counts from it.
    ExpectPoint(curve.GetPointByXOYLength(CDblPoint(4, 0), 8), {10, 2, 5});

    CVND_Curve spatial = SpatialLine();
    ExpectPoint(spatial.GetPointByXOYLength(CDblPoint(10, 0), 20), {30, 0, 3});
    ExpectPoint(spatial.GetPointByXOYLengthWithExtend(CDblPoint(10, 0), 100), {110, 0, 11});
    ExpectPoint(spatial.GetPointByXOYLengthWithExtend(CDblPoint(10, 0), -20), {-10, 0, -1});
}

TEST(CurvePlan, PlanStations)
{
    CVND_Curve curve = RisingThenLevel();
    double length = -1;
    EXPECT_TRUE(curve.GetLengthByXOYPoint(CDblPoint(10, 4), length));
    EXPECT_NEAR(length, 14, 1e-9);
    EXPECT_FALSE(curve.GetLengthByXOYPoint(CDblPoint(0, 0), length));
    curve.m_dStartLength = 2;
    EXPECT_TRUE(curve.GetLengthByXOYPoint(CDblPoint(10, 4), length));
    EXPECT_NEAR(length, 12, 1e-9);

    CVND_Curve spatial = SpatialLine();
    EXPECT_TRUE(spatial.GetLengthByXOYPoint(CDblPoint(30, 0), length));
    EXPECT_NEAR(length, 30, 1e-6);
    EXPECT_FALSE(spatial.GetLengthByXOYPoint(CDblPoint(30, 40), length));
}

TEST(CurvePlan, DegenerateCurvesAnswerWithoutDividingByZero)
{
    // A vertical piece at the start: its plan chord has no length.
    CVND_Curve riser = PointsCurve({Key(0, 0), Key(0, 0, "直线", "", 4), Key(10, 0, "直线", "", 4)});
    for (const double distance : {-1.0, 0.0, 3.0}) {
        const CDblPoint3 point = riser.GetPointByXOYLength(CDblPoint(0, 0), distance);
        EXPECT_FALSE(std::isnan(point.x) || std::isnan(point.z)) << distance;
    }
    ExpectPoint(riser.GetPointByXOYLength(CDblPoint(0, 0), 3), {3, 0, 4});

    // A "3D" curve that has no plan yet.
    CVND_Curve empty;
    empty.m_strCurveType = "3D";
    CQVCurve target;
    EXPECT_EQ(empty.GetCurve_XOY(target), 0);
    double length = 5;
    EXPECT_FALSE(empty.GetLengthByXOYPoint(CDblPoint(1, 1), length));
    ExpectPoint(empty.GetPointByXOYLength(CDblPoint(1, 1), 3), {0, 0, 0});
    ExpectPoint(empty.GetPointByXOYLengthWithExtend(CDblPoint(1, 1), 3), {0, 0, 0});

    CVND_Curve single = PointsCurve({Key(3, 4)});
    ExpectPoint(single.GetPointByXOYLength(CDblPoint(3, 4), 2), {3, 4, 0});
}

} // namespace
