#include <gtest/gtest.h>

#include <cmath>

#include "CurveTestSupport.h"
#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/Curvix.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCurve.h"

using curvetest::Key;

namespace {

CVND_Curve DrawPointsCurve(const char* type, const std::vector<CVND_KeyPoint>& keys)
{
    CVND_Curve curve;
    curve.m_strCurveType = type;
    curve.SetPoint(keys);
    return curve;
}

CVND_Curve Spatial(const std::vector<CVND_KeyPoint>& plan, const std::vector<CVND_KeyPoint>& elevation)
{
    CVND_Curve curve;
    curve.m_strCurveType = "3D";
    curve.SetXYZPoint(plan, elevation);
    return curve;
}

// A line to (10, 0), then a quarter circle of radius 10 to (20, 10).
std::vector<CVND_KeyPoint> LineAndQuarterCircle() { return {Key(0, 0), Key(10, 0), Key(20, 10, "圆弧", "-10,0")}; }

TEST(CurveDrawPoints, SampleCountsPerSegmentKind)
{
    const CVND_Curve line = DrawPointsCurve("2D", {Key(0, 0), Key(10, 0)});
    for (const int steps : {1, 20, 100}) {
        const auto points = line.GetDrawPointsBySegmentCount(steps);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0], CDblPoint3(0, 0, 0));
        EXPECT_EQ(points[1], CDblPoint3(10, 0, 0));
    }

    const CVND_Curve bent = DrawPointsCurve("2D", LineAndQuarterCircle());
    const auto drawn = bent.GetDrawPoints();
    ASSERT_EQ(drawn.size(), 22u);
    EXPECT_EQ(drawn[1], CDblPoint3(10, 0, 0));
    EXPECT_EQ(drawn.back(), CDblPoint3(20, 10, 0));
    const double quarter = std::sqrt(50.0);
    EXPECT_NEAR((drawn[11] - CDblPoint3(10, 10, 0)).Length(), 10, 1e-9);
    EXPECT_NEAR(drawn[11].x, 10 + quarter, 1e-9);
    EXPECT_EQ(bent.GetDrawPointsImplements().size(), 22u);
    // A step count below 1 is one step: the arc gives its end only.
    EXPECT_EQ(bent.GetDrawPointsBySegmentCount(0).size(), 3u);

    // Without a count the joint is listed twice and the arc is cut in 5°.
    const auto fixed = Curvix::GetDrawPointsByCurvce(bent.m_curve2D);
    ASSERT_EQ(fixed.size(), 2u + 19u);
    EXPECT_EQ(fixed[1], fixed[2]);

    const CVND_Curve polyline = DrawPointsCurve("points", {Key(0, 0), Key(1, 2), Key(3, 1), Key(4, 4), Key(6, 0)});
    const auto keys = polyline.GetDrawPointsBySegmentCount(100);
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[3], CDblPoint3(4, 4, 0));
    EXPECT_TRUE(DrawPointsCurve("", {Key(0, 0), Key(1, 0)}).GetDrawPoints().empty());
}

TEST(CurveDrawPoints, ArcBelowFiveDegreesIsOneStep)
{
    CQVCurve curve;
    curve.AddCurveSegment(new CQVCSArc2(CString(), CDblPoint(0, 0), 100, 0, 0.02), "", 1);
    const auto points = Curvix::GetDrawPointsByCurvce(curve);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], CDblPoint3(100, 0, 0));
    EXPECT_NEAR(points[1].y, 100 * std::sin(0.02), 1e-9);
    EXPECT_FALSE(std::isnan(points[1].x));
}

TEST(CurveDrawPoints, SpatialCurveAtBreakpointsOfPlanAndElevation)
{
    const auto straight = Spatial({Key(0, 0), Key(100, 0)}, {Key(0, 0), Key(100, 5)});
    EXPECT_EQ(straight.GetDrawPoints().size(), 2u);

    // Breakpoints 4 mm apart are sampled once, at the first.
    const auto broken = Spatial({Key(0, 0), Key(50, 0), Key(100, 0)}, {Key(0, 0), Key(50.004, 2), Key(100, 0)});
    const auto points = broken.GetDrawPoints();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].x, 50, 1e-9);
    EXPECT_NEAR(points[1].z, 2 * 50 / 50.004, 1e-6);

    // Elevation stations beyond the plan give no points.
    const auto longer = Spatial({Key(0, 0), Key(100, 0)}, {Key(0, 0), Key(100, 1), Key(120, 0)});
    const auto clipped = longer.GetDrawPoints();
    ASSERT_EQ(clipped.size(), 2u);
    EXPECT_NEAR(clipped.back().x, 100, 1e-9);
}

} // namespace
