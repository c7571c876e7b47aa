#include <gtest/gtest.h>

#include <vector>

#include "CurveTestSupport.h"
#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/CurvePointsByDistance.h"

using curvetest::Key;

namespace {

struct BatchCase {
    const char* name;
    const char* type;
    const char* direction;
    std::vector<CVND_KeyPoint> keys;
};

CVND_Curve Curve(const BatchCase& shape)
{
    CVND_Curve curve;
    curve.m_strCurveType = shape.type;
    curve.m_strCurveDir = shape.direction;
    curve.SetPoint(shape.keys);
    return curve;
}

void ExpectSamePoint(const CDblPoint3& actual, const CDblPoint3& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

}  // namespace

// Every station gets the point the single query gives, bit for bit, and the
// curve keeps the point and segment caches the single queries leave: a
// station already cached, stations beyond both ends, and two stations of one
// cache key (the second takes the first's point, as from the cache).
TEST(CurvePointsByDistanceTest, GivesAndKeepsWhatTheSingleQueriesDo)
{
    const std::vector<BatchCase> cases = {
        {"chords along their length", "points", "L", {Key(0, 0), Key(30, 40), Key(60, 40)}},
        {"chords along x", "points", "X", {Key(0, 0), Key(30, 40), Key(60, 40)}},
        {"plane arc", "2D", "L", {Key(0, 0), Key(10, 0), Key(20, 5, "圆弧", "15,0")}},
    };
    const std::vector<double> lengths = {12.5, -3, 0, 7.25, 1000, 7.2504, 40, 12.5};
    for (const BatchCase& shape : cases) {
        SCOPED_TRACE(shape.name);
        CVND_Curve single = Curve(shape);
        CVND_Curve batched = Curve(shape);
        single.GetPointByDistance(40);
        batched.GetPointByDistance(40);
        std::vector<CDblPoint3> expected;
        for (const double length : lengths) expected.push_back(single.GetPointByDistance(length));
        std::vector<CDblPoint3> points(lengths.size());
        GetPointsByDistance(batched, lengths, points);
        for (std::size_t k = 0; k < lengths.size(); ++k) {
            SCOPED_TRACE(lengths[k]);
            ExpectSamePoint(points[k], expected[k]);
        }
        ASSERT_EQ(batched.m_mapPointCache.size(), single.m_mapPointCache.size());
        for (const auto& [key, point] : single.m_mapPointCache) {
            SCOPED_TRACE(key);
            ASSERT_EQ(batched.m_mapPointCache.count(key), 1u);
            ExpectSamePoint(batched.m_mapPointCache.at(key), point);
        }
        EXPECT_EQ(batched.m_vecSegmentLength, single.m_vecSegmentLength);
    }
}

// By hand: the chord from (0, 0) to (30, 40) is 50 long, so 12.5 along it is a
// quarter of the way; a station past the end stops at the last key point.
TEST(CurvePointsByDistanceTest, PlacesStationsOnTheChords)
{
    CVND_Curve curve = Curve({"chords", "points", "L", {Key(0, 0), Key(30, 40), Key(60, 40)}});
    const std::vector<double> lengths = {12.5, 65, 500};
    std::vector<CDblPoint3> points(lengths.size());
    GetPointsByDistance(curve, lengths, points);
    EXPECT_NEAR(points[0].x, 7.5, 1e-12);
    EXPECT_NEAR(points[0].y, 10, 1e-12);
    EXPECT_NEAR(points[1].x, 45, 1e-12);
    EXPECT_NEAR(points[1].y, 40, 1e-12);
    EXPECT_NEAR(points[2].x, 60, 1e-12);
    EXPECT_NEAR(points[2].y, 40, 1e-12);
}
