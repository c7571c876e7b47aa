#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/shapes/PolygonServices.h"

namespace {

using Points = std::vector<CVnPoint2D>;
using Polygons = std::vector<CVnPolygon2D>;

CVnPolygon2D PolygonServicesBox(double minX, double minY, double maxX, double maxY, bool solid = true) {
    return CVnPolygon2D({{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}, solid);
}

// The outer 0-4 x 0-3 with the hole 1-3 x 1-2.
Polygons BoxSection() { return {PolygonServicesBox(0, 0, 4, 3), PolygonServicesBox(1, 1, 3, 2, false)}; }

double Area(const CVnPolygon2D& polygon) {
    double outer = 0, inner = 0;
    area({polygon}, outer, inner);
    return outer + inner;
}

bool IsClosedAndCanonical(const CVnPolygon2D& polygon) {
    const Points& points = polygon.m_vecPoint;
    if (points.size() < 4 || !(points.front() == points.back())) return false;
    double twiceArea = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        twiceArea += points[i].x * points[i + 1].y - points[i + 1].x * points[i].y;
    return (twiceArea > 0) == polygon.m_bSolid;
}

TEST(PolygonBooleans, DifferenceAlongCoincidentEdgesGivesTwoSolids) {
    const Polygons outline = {PolygonServicesBox(0, 0, 8000, 1000)};
    const Polygons band = {PolygonServicesBox(2000, 0, 5000, 1000)};
    Polygons result;
    ASSERT_TRUE(bool_div(outline, band, result));
    ASSERT_EQ(result.size(), 2u);
    EXPECT_DOUBLE_EQ(Area(result[0]), 2e6);
    EXPECT_DOUBLE_EQ(Area(result[1]), 3e6);
    for (const CVnPolygon2D& polygon : result) {
        EXPECT_TRUE(polygon.m_bSolid);
        EXPECT_TRUE(IsClosedAndCanonical(polygon));
        EXPECT_EQ(polygon.m_vecPoint.size(), 5u);  // collinear corners dropped
    }
    EXPECT_EQ(result[0].m_vecPoint.front(), CVnPoint2D(0, 0));
    EXPECT_EQ(result[1].m_vecPoint.front(), CVnPoint2D(5000, 0));

    // A second call, and the same shapes given clockwise from another corner
    // and closed, give the very same polygons.
    const Polygons turned = {CVnPolygon2D({{8000, 1000}, {8000, 0}, {0, 0}, {0, 1000}, {8000, 1000}}, true)};
    for (const Polygons& input : {outline, turned}) {
        Polygons again;
        ASSERT_TRUE(bool_div(input, band, again));
        ASSERT_EQ(again.size(), result.size());
        for (std::size_t i = 0; i < result.size(); ++i) EXPECT_TRUE(again[i].IsEqual(result[i]));
    }
}

TEST(PolygonBooleans, HolesFollowTheirSolids) {
    Polygons result;
    // The window holds the whole box: the hole stays a hole of its solid.
    ASSERT_TRUE(bool_yu(BoxSection(), {PolygonServicesBox(-1, -1, 10, 10)}, result));
    ASSERT_EQ(result.size(), 2u);
    EXPECT_TRUE(result[0].m_bSolid);
    EXPECT_FALSE(result[1].m_bSolid);
    EXPECT_DOUBLE_EQ(Area(result[0]), 12);
    EXPECT_DOUBLE_EQ(Area(result[1]), 2);
    EXPECT_TRUE(IsClosedAndCanonical(result[0]));
    EXPECT_TRUE(IsClosedAndCanonical(result[1]));

    // The left half cuts the hole open: one solid of 6 - 1.
    ASSERT_TRUE(bool_yu(BoxSection(), {PolygonServicesBox(0, 0, 2, 3)}, result));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_DOUBLE_EQ(Area(result[0]), 5);

    // A solid inside the hole is kept after the hole it sits in.
    Polygons nested = BoxSection();
    nested.push_back(PolygonServicesBox(1.5, 1.25, 2.5, 1.75));
    ASSERT_TRUE(bool_yu(nested, {PolygonServicesBox(-1, -1, 10, 10)}, result));
    ASSERT_EQ(result.size(), 3u);
    EXPECT_TRUE(result[2].m_bSolid);
    EXPECT_DOUBLE_EQ(Area(result[2]), 0.5);
}

TEST(PolygonBooleans, EmptyAndInvalidInput) {
    Polygons result = {PolygonServicesBox(0, 0, 1, 1)};
    EXPECT_TRUE(bool_yu({PolygonServicesBox(0, 0, 1, 1)}, {PolygonServicesBox(5, 5, 6, 6)}, result));
    EXPECT_TRUE(result.empty());
    // Sharing only an edge is no intersection.
    EXPECT_TRUE(bool_yu({PolygonServicesBox(0, 0, 1, 1)}, {PolygonServicesBox(1, 0, 2, 1)}, result));
    EXPECT_TRUE(result.empty());
    EXPECT_TRUE(bool_div({PolygonServicesBox(0, 0, 1, 1)}, {PolygonServicesBox(-1, -1, 2, 2)}, result));
    EXPECT_TRUE(result.empty());
    // A hole alone bounds nothing.
    EXPECT_TRUE(bool_yu({PolygonServicesBox(0, 0, 1, 1, false)}, {PolygonServicesBox(-1, -1, 2, 2)}, result));
    EXPECT_TRUE(result.empty());

    const double nan = std::numeric_limits<double>::quiet_NaN();
    result = {PolygonServicesBox(0, 0, 1, 1)};
    EXPECT_FALSE(bool_yu({PolygonServicesBox(0, 0, nan, 1)}, {PolygonServicesBox(0, 0, 1, 1)}, result));
    EXPECT_TRUE(result.empty());
    EXPECT_FALSE(bool_div({PolygonServicesBox(0, 0, 1, 1)}, {PolygonServicesBox(0, 0, 1e15, 1)}, result));
}

TEST(PolygonMeasures, AreasPerimetersAndExtents) {
    double outer = 0, inner = 0;
    area(BoxSection(), outer, inner);
    EXPECT_DOUBLE_EQ(outer, 12);
    EXPECT_DOUBLE_EQ(inner, 2);
    perimeter(BoxSection(), outer, inner);
    EXPECT_DOUBLE_EQ(outer, 14);
    EXPECT_DOUBLE_EQ(inner, 6);

    CVnRect2D rect;
    ASSERT_TRUE(extents({PolygonServicesBox(1, 1, 3, 2, false), PolygonServicesBox(-2, 0, 1, 5)}, rect, false));
    EXPECT_EQ(rect, CVnRect2D(-2, 0, 3, 5));
    ASSERT_TRUE(extents({PolygonServicesBox(1, 1, 9, 2, false), PolygonServicesBox(-2, 0, 1, 5)}, rect, true));
    EXPECT_EQ(rect, CVnRect2D(-2, 0, 1, 5));
    ASSERT_TRUE(extents({{PolygonServicesBox(0, 0, 1, 1)}, {PolygonServicesBox(4, -3, 5, 1)}}, rect));
    EXPECT_EQ(rect, CVnRect2D(0, -3, 5, 1));
    const CVnRect2D kept = rect;
    EXPECT_FALSE(extents(Polygons{}, rect, false));
    EXPECT_FALSE(extents({PolygonServicesBox(0, 0, 1, 1, false)}, rect, true));
    EXPECT_EQ(rect, kept);
}

TEST(PolygonMeasures, CoincidenceLengthSumsSharedEdges) {
    struct Case {
        Polygons other;
        bool shared;
        double length;
    };
    const Polygons rect = {PolygonServicesBox(0, 0, 4, 1)};
    const Case cases[] = {
        {{PolygonServicesBox(4, 0, 6, 1)}, true, 1},            // the whole right edge
        {{PolygonServicesBox(4, 0.5, 6, 3)}, true, 0.5},        // part of it
        {{PolygonServicesBox(1, 1, 2, 2)}, true, 1},            // part of the top edge
        {{PolygonServicesBox(-1, -1, 5, 0)}, true, 4},          // the bottom edge within a longer one
        {{PolygonServicesBox(0, 1, 4, 2), PolygonServicesBox(4, 0, 5, 1)}, true, 5},
        {{PolygonServicesBox(4, 1, 5, 2)}, false, 0},           // a corner only
        {{PolygonServicesBox(5, 0, 6, 1)}, false, 0},
    };
    for (const Case& row : cases) {
        double length = -1;
        EXPECT_EQ(coincidencelength(rect, row.other, length), row.shared);
        EXPECT_NEAR(length, row.length, 1e-12);
    }
}

TEST(PolygonInsideTests, BoundaryPointsAreInside) {
    const CVnPolygon2D outer = PolygonServicesBox(0, 0, 4, 3);
    const CVnPolygon2D hole = PolygonServicesBox(1, 1, 3, 2, false);
    struct Case {
        CVnPoint2D point;
        bool inOuter;
        bool inHole;
        bool inRegion;
    };
    const Case cases[] = {
        {{0.5, 0.5}, true, false, true}, {{0, 1.5}, true, false, true},  {{4, 3}, true, false, true},
        {{2, 1.5}, true, true, false},   {{1, 1.5}, true, true, true},   {{2, 1}, true, true, true},
        {{5, 1}, false, false, false},   {{-0.001, 0}, false, false, false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(IsInnerPolygon(outer, row.point), row.inOuter) << row.point.x << "," << row.point.y;
        EXPECT_EQ(IsPointInsidePolygon(outer, row.point), row.inOuter);
        EXPECT_EQ(IsInnerHolePolygon(hole, row.point), row.inHole);
        EXPECT_EQ(IsInnerPolygon2DList(BoxSection(), row.point), row.inRegion);
    }
    EXPECT_FALSE(IsPointInsidePolygon(CVnPolygon2D({{0, 0}, {1, 1}}, true), CVnPoint2D(0, 0)));
    EXPECT_TRUE(contains(CVnRect2D(0, 0, 2, 1), CVnPoint2D(2, 1)));
    EXPECT_FALSE(contains(CVnRect2D(0, 0, 2, 1), CVnPoint2D(2.0001, 1)));
    EXPECT_TRUE(IsOutlineCoveredBy(hole, outer));
    EXPECT_FALSE(IsOutlineCoveredBy(outer, hole));
    EXPECT_DOUBLE_EQ(CVnPoint2D(0, 0).distance(CVnPoint2D(3, 4)), 5);
}

TEST(PolygonCoordinateKeys, RoundToTheClosestStep) {
    EXPECT_EQ(RoundClosestByPrecision(0.0004), 0);
    EXPECT_EQ(RoundClosestByPrecision(-0.0004), 0);
    EXPECT_EQ(RoundClosestByPrecision(0.0006), 1);
    EXPECT_EQ(RoundClosestByPrecision(-1.5), -1500);
    EXPECT_EQ(RoundClosestByPrecision(1e300), INT_MAX);
    EXPECT_EQ(RoundClosestByPrecision(-1e300), INT_MIN);
    EXPECT_EQ(RoundClosestByPrecision(std::nan("")), 0);
}

TEST(PolygonShape, NormaliseGivesTheCanonicalForm) {
    // Clockwise, starting elsewhere, with a repeated and a collinear point.
    CVnPolygon2D polygon({{4, 3}, {4, 0}, {4, 0}, {2, 0}, {0, 0}, {0, 3}, {4, 3}}, true);
    polygon.m_strName = "腹板";
    polygon.NormalizeForVisualization();
    EXPECT_EQ(polygon.m_vecPoint, (Points{{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}));
    EXPECT_EQ(polygon.m_strName, CString("腹板"));

    CVnPolygon2D hole = PolygonServicesBox(1, 1, 3, 2, false);
    hole.NormalizeForVisualization();
    EXPECT_EQ(hole.m_vecPoint, (Points{{1, 1}, {1, 2}, {3, 2}, {3, 1}, {1, 1}}));

    CVnPolygon2D flat({{0, 0}, {1, 0}, {2, 0}}, true);
    flat.NormalizeForVisualization();
    EXPECT_TRUE(flat.m_vecPoint.empty());
}

TEST(PolygonShape, OffsetMovesTheBoundaryIntoTheMaterial) {
    CVnPolygon2D solid = PolygonServicesBox(0, 0, 10, 4);
    solid.SelfOffset(1);
    EXPECT_EQ(solid.m_vecPoint, (Points{{1, 1}, {9, 1}, {9, 3}, {1, 3}, {1, 1}}));

    CVnPolygon2D hole = PolygonServicesBox(2, 1, 4, 3, false);
    hole.SelfOffset(0.5);
    EXPECT_FALSE(hole.m_bSolid);
    EXPECT_DOUBLE_EQ(Area(hole), 3 * 3);
    EXPECT_TRUE(IsClosedAndCanonical(hole));

    CVnPolygon2D grown = PolygonServicesBox(0, 0, 10, 4);
    grown.SelfOffset(-1);
    EXPECT_DOUBLE_EQ(Area(grown), 12 * 6);

    CVnPolygon2D vanished = PolygonServicesBox(0, 0, 10, 4);
    vanished.SelfOffset(3);
    EXPECT_TRUE(vanished.m_vecPoint.empty());
}

}  // namespace
