#include <gtest/gtest.h>

#include "CurveTestSupport.h"
#include "curveworks/curves/CVND_Curve.h"
#include "platform/numerics/CLine2.h"

using curvetest::Key;

namespace {

CVND_Curve Curve(const char* type, const std::vector<CVND_KeyPoint>& keys)
{
    CVND_Curve curve;
    curve.m_strCurveType = type;
    curve.SetPoint(keys);
    return curve;
}

std::vector<CDblPoint3> Positions(const CVND_Curve& curve)
{
    std::vector<CDblPoint3> positions;
    for (const CVND_KeyPoint& key : curve.GetPoint()) {
        positions.push_back(key.m_point);
    }
    return positions;
}

TEST(CurveSubLine, PiecesBetweenStations)
{
    CVND_Curve spatial;
    spatial.m_strCurveType = "3D";
    spatial.SetXYZPoint({Key(0, 0), Key(100, 0)}, {Key(0, 1), Key(100, 3)});
    EXPECT_EQ(spatial.CreateSubLine("0", "L").GetControlPointSize(), 2);
    EXPECT_EQ(spatial.CreateSubLine("", "l").GetLMPoint().size(), 2u);
    EXPECT_EQ(spatial.CreateSubLine("0", "100").GetControlPointSize(), 0);

    // A start on a key point drops it; a key point just before the end is
    // replaced by the end point and keeps its word.
    CVND_Curve plane = Curve("2D", {Key(0, 0), Key(10, 0), Key(20, 0), Key(30, 0, "直线", "9")});
    plane.m_ptOrigin = CDblPoint3(5, 5, 5);
    plane.UpdateMatrix();
    const CVND_Curve piece = plane.CreateSubLine("10", "29.9995");
    EXPECT_EQ(Positions(piece), (std::vector<CDblPoint3>{{10, 0, 0}, {20, 0, 0}, {29.9995, 0, 0}}));
    EXPECT_EQ(piece.GetPoint().back().m_strSegParam, CString("9"));
    EXPECT_EQ(piece.m_ptOrigin, CDblPoint3(5, 5, 5));
    EXPECT_EQ(piece.m_dUnitFactor, 1);

    CVND_Curve polyline = Curve("points", {Key(0, 0), Key(10, 0, "直线", "", 2), Key(20, 0, "直线", "", 2)});
    const double length = polyline.GetLength();
    const CVND_Curve beyond = polyline.CreateSubLine("1", "L+5");
    const auto positions = Positions(beyond);
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions.back(), CDblPoint3(20, 0, 2));
    const CVND_Curve inner = polyline.CreateSubLine("1", "0.5*L");
    EXPECT_NEAR(inner.GetLength(), length / 2 - 1, 1e-6);
    EXPECT_EQ(Curve("points", {Key(1, 1)}).CreateSubLine("0", "L").GetControlPointSize(), 0);
}

TEST(CurveExtend, StraightEndsOnly)
{
    for (const double length : {5.0, -5.0}) {
        CVND_Curve polyline = Curve("points", {Key(0, 0), Key(10, 0)});
        EXPECT_TRUE(polyline.Extend(length, true));
        EXPECT_EQ(Positions(polyline), (std::vector<CDblPoint3>{{0, 0, 0}, {15, 0, 0}}));
        EXPECT_TRUE(polyline.Extend(length, false));
        EXPECT_EQ(Positions(polyline), (std::vector<CDblPoint3>{{-5, 0, 0}, {15, 0, 0}}));
    }

    CVND_Curve plane = Curve("2D", {Key(0, 0), Key(10, 0), Key(20, 10, "圆弧", "-10,0")});
    const auto before = Positions(plane);
    EXPECT_FALSE(plane.Extend(3, true));
    EXPECT_EQ(Positions(plane), before);
    EXPECT_TRUE(plane.Extend(3, false));
    EXPECT_NEAR(plane.GetLength(), 13 + M_PI * 5, 1e-6);
    EXPECT_EQ(plane.GetPoint().front().m_point.XY(), CDblPoint(-3, 0));

    CVND_Curve spatial;
    spatial.m_strCurveType = "3D";
    spatial.SetXYZPoint({Key(0, 0), Key(10, 0)}, {});
    EXPECT_FALSE(spatial.Extend(3, true));
}

TEST(CurveOffset, KeyPointsSeenInAnotherPlane)
{
    CVND_Curve curve = Curve("2D", {Key(0, 0), Key(10, 0)});
    curve.m_ptOrigin = CDblPoint3(0, 0, 5);
    curve.UpdateMatrix();
    curve.SetPoint({Key(0, 0), Key(10, 0)});
    CVND_Curve other;
    other.m_ptOrigin = CDblPoint3(2, 0, 0);
    other.m_ptAxisX = CDblPoint3(1, 0, 0);
    other.m_ptAxisY = CDblPoint3(0, 0, 1);
    other.UpdateMatrix();
    const CVND_Curve seen = curve.GetOffsetCurve(other);
    EXPECT_EQ(seen.m_ptOrigin, other.m_ptOrigin);
    EXPECT_EQ(Positions(seen), (std::vector<CDblPoint3>{{-2, 5, 0}, {8, 5, 0}}));
    CVND_Curve polyline = Curve("points", {Key(0, 0), Key(1, 1)});
    EXPECT_EQ(Positions(polyline.GetOffsetCurve(other)), Positions(polyline));
}

TEST(CurveLine, AngleSetAndLengthening)
{
    CLine2 line;
    line.Set(CDblPoint(1, 1), M_PI / 2, 2);
    EXPECT_EQ(line.m_pt2, CDblPoint(1, 3));
    EXPECT_NEAR(line.Angle(), M_PI / 2, 1e-12);
    EXPECT_NEAR(CLine2(CDblPoint(0, 0), CDblPoint(0, -1)).Angle(), 1.5 * M_PI, 1e-12);
    line.LengthenEnd(1);
    line.LengthenStart(1);
    EXPECT_EQ(line.m_pt1, CDblPoint(1, 0));
    EXPECT_EQ(line.m_pt2, CDblPoint(1, 4));
    CLine2 point(CDblPoint(2, 2), CDblPoint(2, 2));
    EXPECT_TRUE(point.IsNull());
    point.LengthenEnd(3);
    EXPECT_TRUE(point.IsNull());
    EXPECT_EQ(point.Angle(), 0);
}

} // namespace
