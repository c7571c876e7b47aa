#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "CurveTestSupport.h"
#include "curveworks/curves/CVND_Curve.h"
#include "platform/arcs/CQVCurveSegment.h"

using curvetest::Key;
using curvetest::Relative;

namespace {

std::vector<CVND_KeyPoint> Points(std::initializer_list<CDblPoint3> points)
{
    std::vector<CVND_KeyPoint> keys;
    for (const CDblPoint3& point : points) {
        keys.push_back(Key(point.x, point.y, "直线", "", point.z));
    }
    return keys;
}

CVND_Curve Curve(const char* type, const char* direction, const std::vector<CVND_KeyPoint>& keys)
{
    CVND_Curve curve;
    curve.m_strCurveType = type;
    curve.m_strCurveDir = direction;
    curve.SetPoint(keys);
    return curve;
}

// A plane curve placed in a tilted plane away from the origin, so that every
// query passes through the placement both ways.
CVND_Curve PlacedCurve(const std::vector<CVND_KeyPoint>& keys)
{
    CVND_Curve curve;
    curve.m_ptOrigin = CDblPoint3(100, -20, 7);
    curve.m_ptAxisX = CDblPoint3(0.6, 0.8, 0);
    curve.m_ptAxisY = CDblPoint3(0, 0.3, 1);
    curve.UpdateMatrix();
    curve.SetPoint(keys);
    return curve;
}

CVND_Curve SpatialCurve()
{
    CVND_Curve curve;
    curve.m_strCurveType = "3D";
    curve.SetXYZPoint({Key(0, 0), Key(40, 0), Key(60, 20, "圆弧", "20,0")},
                      {Key(0, 10), Key(30, 12), Key(75, 11.5)});
    return curve;
}

void ExpectPoint(const CDblPoint3& actual, const CDblPoint3& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Kind {
    const char* name;
    CVND_Curve curve;
};

// One curve for each segment kind, then a spatial curve and a polyline.
std::vector<Kind> EveryKind()
{
    return {
        {"line", PlacedCurve({Key(0, 0), Key(10, 3)})},
        {"arc", PlacedCurve({Key(0, 0), Key(10, 0, "圆弧", "8,0")})},
        {"major arc", PlacedCurve({Key(0, 0), Key(10, 0, "圆弧", "-8,1")})},
        {"parabola", PlacedCurve({Key(0, 0), Key(5, 4, "随后"), Key(12, 1, "抛物线")})},
        {"B-spline", PlacedCurve({Key(0, 0), Key(3, 2, "随后"), Key(7, 1, "随后"), Key(10, 4, "B样条")})},
        {"transition", PlacedCurve({Key(0, 0), Key(59.8, -4.0, "缓和曲线", "0,300,60")})},
        {"catenary", PlacedCurve({Key(2, 1), Key(40, 12, "悬链线", "3")})},
        {"arch axis", PlacedCurve({Key(0, 0), Key(20, 0, "拱轴线", "4,2")})},
        {"mixed", PlacedCurve({Key(0, 0), Key(10, 0), Key(20, 5, "圆弧", "15,0"), Key(25, 8, "随后"),
                               Key(30, 6, "抛物线")})},
        {"3D", SpatialCurve()},
        {"points", Curve("points", "L", Points({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}, {-2, 9, 15}}))},
    };
}

} // namespace

TEST(CurveLength, ByKindDirectionAndExtent)
{
    const auto polyline = Points({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}});
    struct Case {
        const char* type;
        const char* direction;
        std::vector<CVND_KeyPoint> keys;
        double start, end;
        double length, real;
    };
    const std::vector<Case> cases{
        {"points", "L", polyline, 0, -100, 17, 17},
        {"points", "X", polyline, 0, -100, 3, 17},
        {"points", "Y", polyline, 0, -100, 4, 17},
        {"points", "Z", polyline, 0, -100, 12, 17},
        {"points", "Q", polyline, 0, -100, 0, 17},
        {"", "L", polyline, 0, -100, 17, 17},   // any other kind is a polyline
        {"points", "X", Points({{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}), 0, -100, 0, 20},
        {"points", "L", polyline, 10, 50, 40, 17},
        {"2D", "X", {Key(0, 0), Key(10, 0, "圆弧", "8,0")}, 10, 50, 40, 0},
        {"2D", "L", {Key(0, 0), Key(6, 8)}, 0, 0, 10, 10},   // an end of 0 is no extent
        {"2D", "X", {Key(0, 0), Key(6, 8)}, 0, -100, 6, 10},
        {"2D", "Y", {Key(0, 0), Key(6, 8)}, 0, -100, 8, 10},
        {"2D", "Z", {Key(0, 0), Key(6, 8)}, 0, -100, 0, 10},
        {"2D", "L", {Key(3, 3)}, 10, 50, 0, 0},
        {"points", "L", {}, 10, 50, 0, 0},
    };
    for (const Case& row : cases) {
        CVND_Curve curve = Curve(row.type, row.direction, row.keys);
        curve.m_dStartLength = row.start;
        curve.m_dEndLength = row.end;
        SCOPED_TRACE(testing::Message() << row.type << " " << row.direction << " " << row.keys.size());
        EXPECT_NEAR(curve.getLengthImplement(), row.length, 1e-12);
        EXPECT_NEAR(curve.GetLength(), row.length, 1e-12);
        EXPECT_NEAR(std::as_const(curve).GetLength(), row.length, 1e-12);
        if (row.real > 0) {
            EXPECT_NEAR(curve.GetRealLength(), row.real, 1e-12);
        }
    }
    const CVND_Curve arc = Curve("2D", "L", {Key(0, 0), Key(10, 0, "圆弧", "5,0")});
    EXPECT_NEAR(arc.GetRealLength(), 5 * std::numbers::pi, 1e-9);
}

TEST(CurveLength, CachesOnlyWhatItComputesAndClearCacheKeepsIt)
{
    CVND_Curve curve = Curve("points", "L", Points({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}));
    EXPECT_EQ(curve.m_vecSegmentLength, (std::vector<double>{0, 5, 17}));
    EXPECT_EQ(curve.m_dLength, -100);
    EXPECT_EQ(curve.GetLength(), 17);
    EXPECT_EQ(curve.m_dLength, 17);

    curve.ClearCache();
    EXPECT_TRUE(curve.m_vecSegmentLength.empty());
    // The cached length survives: moving a key point behind the curve's back
    // does not change what GetLength answers.
    curve.m_vecPoint[2].m_point.z = 100;
    EXPECT_EQ(curve.GetLength(), 17);

    // A length of 0 is stored but is no cached length.
    CVND_Curve vertical = Curve("2D", "Z", {Key(0, 0), Key(6, 8)});
    EXPECT_EQ(vertical.GetLength(), 0);
    EXPECT_EQ(vertical.m_dLength, 0);

    // An extent is answered without touching the cache.
    CVND_Curve extent = Curve("points", "L", Points({{0, 0, 0}, {3, 4, 0}}));
    extent.m_dStartLength = 1;
    extent.m_dEndLength = 4;
    EXPECT_EQ(extent.GetLength(), 3);
    EXPECT_EQ(extent.m_dLength, -100);
}

TEST(CurveLength, ConstantQueriesLeaveTheSharedCachesAlone)
{
    CVND_Curve polyline = Curve("points", "L", Points({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}));
    polyline.ClearCache();
    const CVND_Curve& constant = polyline;
    EXPECT_EQ(constant.getLengthImplement(), 17);
    ExpectPoint(constant.GetPointByLength(11), {3, 4, 6});
    ExpectPoint(constant.GetPointByLengthImplement(11), {3, 4, 6});
    ExpectPoint(constant.GetPointByDistanceWithExtend(19), {3, 4, 14});
    EXPECT_NEAR(constant.GetLengthByPoint(CDblPoint3(3, 4, 6)), 11, 1e-12);
    EXPECT_TRUE(polyline.m_vecSegmentLength.empty());
    EXPECT_TRUE(polyline.m_mapPointCache.empty());
    EXPECT_EQ(polyline.m_dLength, -100);

    // The spatial curve's parameter tolerance is never changed by a query.
    CVND_Curve spatial = SpatialCurve();
    spatial.m_curve3D.Set_t_epsilon(0.5);
    std::as_const(spatial).GetPointByLength(30);
    spatial.GetPointByDistanceWithExtend(30);
    spatial.GetPointByLength(31);
    EXPECT_EQ(spatial.m_curve3D.Get_t_epsilon(), 0.5);
}

TEST(CurvePoint, AtStationsClampedAndExtended)
{
    struct Case {
        const char* name;
        CVND_Curve curve;
        double station;
        CDblPoint3 plain, extended;
    };
    CVND_Curve line = Curve("2D", "L", {Key(0, 0), Key(10, 0)});
    CVND_Curve extent = line;
    extent.m_dStartLength = 2;
    extent.m_dEndLength = 8;
    const CVND_Curve polyline = Curve("points", "L", Points({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}));
    const CVND_Curve byX = Curve("points", "X", Points({{0, 0, 0}, {0, 5, 0}, {10, 5, 0}}));
    const CVND_Curve backwards = Curve("points", "X", Points({{10, 0, 0}, {0, 0, 0}}));
    const CVND_Curve single = Curve("2D", "L", {Key(3, 3)});
    const std::vector<Case> cases{
        {"line", line, 4, {4, 0, 0}, {4, 0, 0}},
        {"line", line, -5, {0, 0, 0}, {-5, 0, 0}},
        {"line", line, 12, {10, 0, 0}, {12, 0, 0}},
        {"extent", extent, 0, {2, 0, 0}, {2, 0, 0}},
        {"extent", extent, 6, {8, 0, 0}, {8, 0, 0}},
        {"extent", extent, 7, {8, 0, 0}, {9, 0, 0}},
        {"extent", extent, -1, {1, 0, 0}, {1, 0, 0}},
        {"extent", extent, -3, {0, 0, 0}, {-1, 0, 0}},
        {"polyline", polyline, 5, {3, 4, 0}, {3, 4, 0}},
        {"polyline", polyline, 11, {3, 4, 6}, {3, 4, 6}},
        {"polyline", polyline, 20, {3, 4, 12}, {3, 4, 15}},
        {"by x", byX, 0, {0, 0, 0}, {0, 0, 0}},
        {"by x", byX, 4, {4, 5, 0}, {4, 5, 0}},
        {"backwards", backwards, 4, {6, 0, 0}, {6, 0, 0}},
        {"one key point", single, 4, {0, 0, 0}, {0, 0, 0}},
    };
    for (Case row : cases) {
        SCOPED_TRACE(testing::Message() << row.name << " at " << row.station);
        ExpectPoint(std::as_const(row.curve).GetPointByLength(row.station), row.plain);
        ExpectPoint(row.curve.GetPointByDistanceWithExtend(row.station), row.extended);
        ExpectPoint(row.curve.GetPointByLength(row.station), row.plain);
        ExpectPoint(row.curve.GetPointByDistance(row.station), row.plain);   // now from the cache
    }
}

TEST(CurvePoint, CacheKeysTruncateStations)
{
    CVND_Curve curve = Curve("2D", "L", {Key(0, 0), Key(10, 0)});
    ExpectPoint(curve.GetPointByLength(1.0004), {1.0004, 0, 0});
    ExpectPoint(curve.GetPointByLength(1.0007), {1.0004, 0, 0});
    EXPECT_EQ(curve.m_mapPointCache.size(), 1u);
    EXPECT_EQ(curve.m_mapPointCache.count(1000), 1u);

    EXPECT_EQ(curve.GetPointCacheKey(-0.0009), 0);
    EXPECT_EQ(curve.GetPointCacheKey(std::nan("")), 0);
    EXPECT_GT(curve.GetPointCacheKey(1e300), 0);

    curve.ClearCache();
    curve.SetScale(100000);
    ExpectPoint(curve.GetPointByLength(1.25), {1.25, 0, 0});
    EXPECT_EQ(curve.m_mapPointCache.count(125000), 1u);
}

// A point asked for again after the curve or its cache changed is the new
// one, not the copy this thread kept of the first answer. By hand: 4 along
// the line from (0, 0) to (10, 0) is (4, 0); along the one from (0, 0) to
// (0, 10) it is (0, 4).
TEST(CurvePoint, AStationAskedAgainAfterAChangeGetsTheNewPoint)
{
    struct ChangeCase {
        const char* name;
        const char* type;
        void (*change)(CVND_Curve&);
    };
    const ChangeCase cases[] = {
        {"key points set anew", "2D", [](CVND_Curve& curve) { curve.SetPoint({Key(0, 0), Key(0, 10)}); }},
        {"another curve assigned", "2D",
         [](CVND_Curve& curve) { curve = Curve("2D", "L", {Key(0, 0), Key(0, 10)}); }},
        {"chords changed, then the cache emptied", "points",
         [](CVND_Curve& curve) {
             curve.m_vecPoint = Points({{0, 0, 0}, {0, 10, 0}});
             curve.ClearCache();
         }},
    };
    for (const ChangeCase& row : cases) {
        SCOPED_TRACE(row.name);
        CVND_Curve curve = Curve(row.type, "L", Points({{0, 0, 0}, {10, 0, 0}}));
        ExpectPoint(curve.GetPointByDistance(4), {4, 0, 0});
        ExpectPoint(curve.GetPointByDistance(4), {4, 0, 0});
        row.change(curve);
        ExpectPoint(curve.GetPointByDistance(4), {0, 4, 0});
    }
    // An entry put over another (the station query keeps the curve's own
    // point there) is what the next point query answers.
    CVND_Curve curve = Curve("2D", "L", {Key(0, 0), Key(10, 0)});
    curve.m_mapPointCache[curve.GetPointCacheKey(4)] = CDblPoint3(4, 1, 0);
    ExpectPoint(curve.GetPointByDistance(4), {4, 1, 0});
    EXPECT_NEAR(curve.GetLengthByPoint(CDblPoint3(4, 0, 0)), 4, 1e-12);
    ExpectPoint(curve.GetPointByDistance(4), {4, 0, 0});
}

TEST(CurvePoint, ArcLengthSegmentIndexAndKeyPositions)
{
    CVND_Curve byX = Curve("2D", "X", {Key(0, 0), Key(10, 0, "圆弧", "5,0")});
    CDblPoint3 point;
    EXPECT_TRUE(byX.GetPointByArcLength(point, 5 * std::numbers::pi / 2));
    ExpectPoint(point, {5, 5, 0});   // a positive radius turns clockwise: over the chord
    EXPECT_EQ(byX.m_strCurveDir, "X");

    CVND_Curve polyline = Curve("points", "L", Points({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}));
    polyline.m_dStartLength = 2;
    polyline.m_dEndLength = 17;
    EXPECT_NEAR(polyline.GetArcLength(CDblPoint3(3, 4, 12)), 15, 1e-12);
    EXPECT_NEAR(polyline.GetArcLength(CDblPoint3(3, 4, 2)), 5, 1e-12);
    EXPECT_NEAR(polyline.GetArcLength(CDblPoint3(50, 50, 50)), 15, 1e-12);   // on no chord: all of it
    EXPECT_EQ(polyline.IsInKeyPosition(3), 1);
    EXPECT_EQ(polyline.IsInKeyPosition(4), 0);

    const CVND_Curve twoPieces = Curve("2D", "L", {Key(0, 0), Key(5, 0), Key(10, 0)});
    for (const auto& [station, index] : {std::pair{5.0, 0}, {5.5, 1}, {11.0, 0}, {0.0, 0}}) {
        CDblPoint3 local(-1, -1, -1);
        EXPECT_EQ(twoPieces.GetSpecifyPoint(station, local), index) << station;
    }
    CDblPoint3 local;
    twoPieces.GetSpecifyPoint(7, local);
    ExpectPoint(local, {7, 0, 0});
    EXPECT_EQ(Curve("2D", "L", {Key(0, 0), Key(5, 0)}).IsInKeyPosition(0), 0);
    EXPECT_EQ(polyline.GetSpecifyPoint(1, local), 0);
}

TEST(CurveStation, ThereAndBackOnEveryKind)
{
    for (Kind& kind : EveryKind()) {
        SCOPED_TRACE(kind.name);
        CVND_Curve& curve = kind.curve;
        CVND_Curve fresh = curve;
        const double length = curve.GetLength();
        ASSERT_GT(length, 1) << kind.name;
        if (std::string(kind.name) == "transition") {
            EXPECT_GT(length, std::hypot(59.8, 4.0) + 0.01);   // a transition, not the straight fallback
        }
        for (int i = 0; i <= 16; ++i) {
            const double station = length * i / 16;
            const CDblPoint3 point = curve.GetPointByLengthImplement(station);
            EXPECT_LT(Relative(std::fabs(std::as_const(curve).GetLengthByPoint(point) - station), length), 1e-9)
                << station;
            EXPECT_LT(Relative(std::fabs(curve.GetArcLength(point) - station), length), 1e-9) << station;
            const CDblPoint3 cached = curve.GetPointByDistance(station);
            EXPECT_EQ(cached.x, point.x);
            EXPECT_EQ(cached.y, point.y);
            EXPECT_EQ(cached.z, point.z);
            // Once cached, the constant query answers to the key's resolution.
            EXPECT_EQ(std::as_const(curve).GetLengthByPoint(point),
                      curve.GetPointCacheLength(curve.GetPointCacheKey(station)));

            // The locking query computes once, then answers from the cache to
            // the key's resolution and keeps the curve's own point there.
            const double computed = fresh.GetLengthByPoint(point);
            EXPECT_LT(Relative(std::fabs(computed - station), length), 1e-9) << station;
            const long long key = fresh.GetPointCacheKey(computed);
            EXPECT_EQ(fresh.GetLengthByPoint(point), fresh.GetPointCacheLength(key)) << station;
            ASSERT_EQ(fresh.m_mapPointCache.count(key), 1u) << station;
            ExpectPoint(fresh.m_mapPointCache[key], curve.GetPointByLengthImplement(computed));
        }
    }
}

TEST(CurveStation, ThereAndBackWithAnExtent)
{
    // With an end, and with a start but no end: both shift every station.
    for (const double end : {9.0, -100.0}) {
        CVND_Curve curve = PlacedCurve({Key(0, 0), Key(10, 0, "圆弧", "8,0")});
        curve.m_dStartLength = 2;
        curve.m_dEndLength = end;
        if (end > 0) {
            EXPECT_EQ(curve.GetLength(), 7);
        }
        for (const double station : {0.0, 1.5, 7.0}) {
            const CDblPoint3 point = curve.GetPointByLength(station);
            EXPECT_NEAR(curve.GetLengthByPoint(point), station, 1e-9) << "end " << end;
            EXPECT_NEAR(std::as_const(curve).GetLengthByPoint(point), station, 1e-9) << "end " << end;
            EXPECT_NEAR(curve.GetArcLength(point), station, 1e-9) << "end " << end;
        }
    }
}

TEST(CurveStation, CacheHoldsOnlyPointsOnTheCurve)
{
    CVND_Curve line = Curve("2D", "L", {Key(0, 0), Key(10, 0)});
    EXPECT_NEAR(line.GetLengthByPoint(CDblPoint3(4, 3, 0)), 4, 1e-12);   // beside the line
    EXPECT_TRUE(line.m_mapPointCache.empty());
    ExpectPoint(line.GetPointByLength(4), {4, 0, 0});

    CVND_Curve byX = Curve("points", "X", Points({{0, 0, 0}, {10, 0, 0}}));
    EXPECT_NEAR(byX.GetLengthByPoint(CDblPoint3(5, 2, 0)), 5, 1e-12);
    ExpectPoint(byX.GetPointByLength(5), {5, 0, 0});

    CVND_Curve spatial = SpatialCurve();
    const CDblPoint3 onCurve = spatial.GetPointByLengthImplement(20);
    EXPECT_NEAR(spatial.GetLengthByPoint(CDblPoint3(onCurve.x, onCurve.y, 0)), 20, 1e-9);   // plan point, below
    EXPECT_TRUE(spatial.m_mapPointCache.empty());
    EXPECT_NEAR(spatial.GetLengthByPoint(onCurve), 20, 1e-9);
    EXPECT_EQ(spatial.m_mapPointCache.size(), 1u);

    // The first answer is computed, the second comes from the cache, cut to
    // the key's resolution.
    CVND_Curve longer = Curve("2D", "L", {Key(0, 0), Key(20, 0)});
    EXPECT_NEAR(longer.GetLengthByPoint(CDblPoint3(12.3456, 0, 0)), 12.3456, 1e-12);
    EXPECT_NEAR(longer.GetLengthByPoint(CDblPoint3(12.3456, 0, 0)), 12.345, 1e-12);

    // A station before the start is answered, never cached.
    CVND_Curve started = Curve("2D", "L", {Key(0, 0), Key(20, 0)});
    started.m_dStartLength = 5;
    EXPECT_NEAR(started.GetLengthByPoint(CDblPoint3(2, 0, 0)), -3, 1e-12);
    EXPECT_TRUE(started.m_mapPointCache.empty());
}

TEST(CurveStation, PolylineRules)
{
    CVND_Curve bent = Curve("points", "L", Points({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}}));
    const CVND_Curve& constant = bent;
    EXPECT_EQ(bent.GetLengthByPoint(CDblPoint3(10.0004, 9.9995, 0.0009)), 20);   // near the third key point
    bent.ClearCache();
    // (5, 5) is as near to the first chord as to the second: the first wins.
    EXPECT_NEAR(bent.GetLengthByPoint(CDblPoint3(5, 5, 0)), 5, 1e-12);
    // Beyond the start, on no chord: the nearest end.
    EXPECT_NEAR(bent.GetLengthByPoint(CDblPoint3(-3, -1, 0)), 0, 1e-12);
    // On the line of the first chord behind its start: accepted there.
    EXPECT_NEAR(constant.GetLengthByPoint(CDblPoint3(-2, 0, 0)), 2, 1e-12);
    EXPECT_NEAR(constant.GetLengthByPoint(CDblPoint3(10, 4, 0)), 14, 1e-12);

    CVND_Curve byX = Curve("points", "X", Points({{0, 0, 0}, {10, 1, 0}, {30, 2, 0}}));
    for (const auto& [x, locking, constantStation] :
         {std::tuple{15.0, 15.0, 15.0}, {35.0, -999.0, 35.0}, {-5.0, -999.0, 5.0}}) {
        EXPECT_EQ(byX.GetLengthByPoint(CDblPoint3(x, 7, 0)), locking) << x;
        EXPECT_EQ(std::as_const(byX).GetLengthByPoint(CDblPoint3(x, 7, 0)), constantStation) << x;
    }
    EXPECT_TRUE(byX.m_mapPointCache.empty());
    EXPECT_EQ(Curve("points", "L", Points({{1, 1, 1}})).GetLengthByPoint(CDblPoint3(1, 1, 1)), 0);
    EXPECT_EQ(bent.GetLengthByPoint(bent.m_vecPoint[2]), 20);
}

TEST(CurveStation, PlaneRules)
{
    CVND_Curve backwards = Curve("2D", "X", {Key(10, 0), Key(0, 0)});
    EXPECT_NEAR(backwards.GetLengthByPoint(CDblPoint3(7, 0, 0)), 3, 1e-12);
    EXPECT_NEAR(std::as_const(backwards).GetLengthByPoint(CDblPoint3(7, 2, 0)), 3, 1e-12);

    CVND_Curve vertical = Curve("2D", "Z", {Key(0, 0), Key(10, 0)});
    vertical.m_dStartLength = 4;
    EXPECT_EQ(vertical.GetLengthByPoint(CDblPoint3(7, 0, 0)), -4);

    CVND_Curve line = Curve("2D", "L", {Key(0, 0), Key(10, 0)});
    line.m_dStartLength = 1;
    EXPECT_NEAR(line.GetLengthByLocalPoint(CDblPoint(6, 2)), 5, 1e-12);
    CDblPoint local;
    EXPECT_EQ(line.GetLocalPointByLength(15, local), 1);
    EXPECT_EQ(local, CDblPoint(10, 0));
    EXPECT_EQ(line.GetLocalPointByLength(-3, local), 1);
    EXPECT_EQ(local, CDblPoint(0, 0));
    EXPECT_EQ(line.GetLocalPointByLength(4, local), 1);
    EXPECT_EQ(local, CDblPoint(4, 0));

    CVND_Curve byY = Curve("2D", "Y", {Key(0, 0), Key(10, -10, "圆弧", "10,0")});
    EXPECT_EQ(byY.GetLocalPointByLength(10, local), 1);
    EXPECT_NEAR(local.y, -10, 1e-9);
    byY.m_strCurveDir = "Z";
    local = CDblPoint(7, 7);
    EXPECT_EQ(byY.GetLocalPointByLength(1, local), 0);
    EXPECT_EQ(local, CDblPoint(7, 7));

    CVND_Curve spatial = SpatialCurve();
    spatial.m_dStartLength = 3;
    EXPECT_EQ(spatial.GetLengthByLocalPoint(CDblPoint(5, 0)), 0);
    EXPECT_EQ(Curve("points", "L", Points({{0, 0, 0}, {1, 0, 0}})).GetLengthByLocalPoint(CDblPoint(0.5, 0)), 0);
    double planLength = -1;
    CDblPoint3 plan(25, 0.5, 99);
    EXPECT_TRUE(spatial.GetLengthByPMPoint(plan, planLength));
    EXPECT_NEAR(planLength, 25, 1e-9);
    planLength = -1;
    EXPECT_FALSE(line.GetLengthByPMPoint(plan, planLength));
    EXPECT_EQ(planLength, -1);
}

TEST(CurveStation, PositionTexts)
{
    CVND_Curve curve = Curve("2D", "L", {Key(0, 0), Key(20, 0)});
    struct Case {
        const char* text;
        double station;
    };
    for (const Case& row : {Case{"L", 20}, Case{"l", 20}, Case{"12.5", 12.5}, Case{"L-2", 18}, Case{"l-2", 0},
                            Case{"abc", 0}, Case{"L/2", 10}, Case{"0.5*L", 10}, Case{"L-1.5", 18.5},
                            Case{"L+*", 0}, Case{"L/0", 0}, Case{"3.5m", 3.5}, Case{"", 0}}) {
        EXPECT_EQ(curve.GetLengthByPosX(row.text), row.station) << row.text;
    }
    ExpectPoint(curve.GetPointByLength(CString("L-5")), {15, 0, 0});
}

TEST(CurveStation, OneCurveFromEightThreadsGivesTheSingleThreadAnswers)
{
    // Stations on whole cache keys, inside every curve of the table; points
    // between them that only the station query caches; stations beyond the
    // ends for the extended query.
    const std::vector<double> stations{0, 0.5, 3.25, 5.875, 7.75, 9.5};
    const std::vector<double> between{0.3, 2.2, 6.1};
    const std::vector<double> outside{-2.5, 40};
    struct Answers {
        std::vector<CDblPoint3> points;
        std::vector<double> stations, between, lengths;
    };
    // What a parallel loop of the model asks of one curve, in one pass.
    const auto ask = [&](CVND_Curve& curve, int rounds, bool constantFirst) {
        Answers answers;
        const CVND_Curve& constant = curve;
        if (constantFirst) {
            // Some threads start with the queries that take no lock, while
            // others fill the caches under it.
            for (const double station : stations) {
                constant.GetPointByLength(station);
                constant.GetPointByDistanceWithExtend(station);
                constant.GetLengthByPoint(constant.GetPointByLengthImplement(station));
                constant.getLengthImplement();
            }
        }
        for (int round = 0; round < rounds; ++round) {
            for (const double station : stations) {
                const CDblPoint3 point = curve.GetPointByDistance(station);
                answers.points.push_back(point);
                answers.points.push_back(constant.GetPointByLength(station));
                answers.points.push_back(curve.GetPointByDistanceWithExtend(station));
                answers.stations.push_back(curve.GetLengthByPoint(point));
                answers.stations.push_back(constant.GetLengthByPoint(point));
                answers.lengths.push_back(curve.GetLength());
                answers.lengths.push_back(curve.GetLengthByPosX("L-1"));
            }
            for (const double station : between) {
                answers.between.push_back(curve.GetLengthByPoint(constant.GetPointByLengthImplement(station)));
            }
            for (const double station : outside) {
                answers.points.push_back(curve.GetPointByDistanceWithExtend(station));
            }
        }
        return answers;
    };
    const auto expectSame = [](const CVND_Curve& curve, const Answers& actual, const Answers& expected) {
        ASSERT_EQ(actual.points.size(), expected.points.size());
        for (size_t i = 0; i < expected.points.size(); ++i) {
            ASSERT_EQ(actual.points[i], expected.points[i]) << i;
        }
        for (size_t i = 0; i < expected.stations.size(); ++i) {
            ASSERT_NEAR(actual.stations[i], expected.stations[i], 1e-9) << i;
        }
        EXPECT_EQ(actual.lengths, expected.lengths);
        // The first asker computes a station, the later ones read it from
        // the cache to the key's resolution: either is the single answer.
        for (size_t i = 0; i < expected.between.size(); ++i) {
            const double computed = expected.between[i % 3];
            const double cached = curve.GetPointCacheLength(curve.GetPointCacheKey(computed));
            ASSERT_TRUE(std::fabs(actual.between[i] - computed) < 1e-9 || actual.between[i] == cached)
                << i << ": " << actual.between[i] << " for " << computed;
        }
    };
    for (Kind& kind : EveryKind()) {
        SCOPED_TRACE(kind.name);
        CVND_Curve single = kind.curve;
        single.ClearCache();
        const Answers expected = ask(single, 10, false);
        for (int repeat = 0; repeat < 4; ++repeat) {
            // A working copy as the model makes it: caches emptied, so that
            // the threads race to fill them.
            CVND_Curve shared = kind.curve;
            shared.ClearCache();
            shared.m_dLength = -100;
            std::vector<Answers> results(8);
            std::vector<std::thread> threads;
            for (size_t t = 0; t < results.size(); ++t) {
                threads.emplace_back([&, t] { results[t] = ask(shared, 10, t % 2 == 1); });
            }
            for (std::thread& thread : threads) {
                thread.join();
            }
            for (const Answers& result : results) {
                expectSame(shared, result, expected);
            }
        }
    }
}
