// The effective-section item: its outline, check, properties and heights.
#include <cmath>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/kinds/CVND_SubSection_CoordItem.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnRect2D.h"
#include "support/CapturingSink.h"

namespace {

struct Point {
    double x;
    double y;
};

void AddPolygon(CVND_SubSection_CoordItem& item, const std::vector<Point>& points, bool solid) {
    auto edge = std::make_unique<CVND_SectionPolygon>();
    edge->m_bSolid = solid ? 1 : 0;
    for (const Point& point : points) {
        item.m_CoorList.emplace_back(CString(), point.x, point.y, 0);
        edge->m_nPointList.push_back(static_cast<unsigned>(item.m_CoorList.size()));
    }
    item.m_EdgeList.push_back(std::move(edge));
}

std::vector<Point> Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

CVND_SubSection_CoordItem Item(const char* name = "主梁_腹板1") {
    CVND_SubSection_CoordItem item;
    item.m_strName = name;
    return item;
}

// The seventh switch asks an item for its properties.
VnModelPreprocessingOptions PropertyOptions() {
    VnModelPreprocessingOptions options;
    options.m_bStirrupRegionMesh = true;
    return options;
}

bool Calc(CVND_SubSection_CoordItem& item, const VnModelPreprocessingOptions& options = PropertyOptions()) {
    return item.CalcProperties(options, CMesh_SubSection(), nullptr);
}

const char* const kUnusable = "截面\"主梁_腹板1\"数据有误，无法计算有效截面特性。";

}  // namespace

TEST(CoordItem, ARectangleGivesItsPropertiesAndKeepsTorsionAndShearAreas) {
    CapturingSink sink;
    CVND_SubSection_CoordItem item = Item();
    AddPolygon(item, Box(-100, 0, 100, 100), true);
    item.m_fJ = 4.5e7;
    item.m_fShearAreaY = 16000;
    item.m_fShearAreaZ = 17000;
    item.m_Mesh.m_vecNode.resize(3);
    ASSERT_TRUE(Calc(item));
    EXPECT_DOUBLE_EQ(item.m_fArea, 20000);
    EXPECT_DOUBLE_EQ(item.m_fAreaM, 20000);
    EXPECT_NEAR(item.m_fxC, 0, 1e-9);
    EXPECT_DOUBLE_EQ(item.m_fyC, 50);
    EXPECT_NEAR(item.m_fIy, 200.0 * 1e6 / 12, 1e-9 * 1.6667e7);
    EXPECT_NEAR(item.m_fIz, 100.0 * 8e6 / 12, 1e-9 * 6.6667e7);
    EXPECT_DOUBLE_EQ(item.m_fUpDistance, 50);
    EXPECT_DOUBLE_EQ(item.m_fDownDistance, 50);
    EXPECT_DOUBLE_EQ(item.m_fLeftDistance, 100);
    EXPECT_DOUBLE_EQ(item.m_fRightDistance, 100);
    EXPECT_NEAR(item.m_fKu, 16.6667, 1e-4);
    EXPECT_NEAR(item.m_fKd, 16.6667, 1e-4);
    // The efficiency divides by the height at x = 0.
    EXPECT_NEAR(item.m_fRou, 2 * 16.6667 / 100, 1e-6);
    EXPECT_EQ(item.m_fJ, 4.5e7);
    EXPECT_EQ(item.m_fShearAreaY, 16000);
    EXPECT_EQ(item.m_fShearAreaZ, 17000);
    EXPECT_TRUE(item.m_Mesh.m_vecNode.empty());
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(CoordItem, WithoutThePropertySwitchOnlyTheCheckRunsAndTheMeshGoes) {
    CVND_SubSection_CoordItem item = Item();
    AddPolygon(item, Box(0, 0, 10, 10), true);
    item.m_fArea = 3;
    item.m_Mesh.m_vecNode.resize(2);
    VnModelPreprocessingOptions options;
    options.Set(true);
    options.m_bStirrupRegionMesh = false;
    EXPECT_TRUE(Calc(item, options));
    EXPECT_EQ(item.m_fArea, 3);
    EXPECT_TRUE(item.m_Mesh.m_vecNode.empty());
}

// The polygon formulas refuse a polygon of fewer than three corners and a
// region without positive area; such an item is reported and keeps no
// area instead of passing for an empty one.
TEST(CoordItem, OutlinesTheFormulasRefuseAreReportedAndGiveFalse) {
    struct Case {
        const char* what;
        std::vector<std::vector<Point>> polygons;
        std::vector<bool> solids;
        bool rectangleEdge;
    } const cases[] = {
        {"only a rectangle edge", {}, {}, true},
        {"a polygon of two points", {{{0, 0}, {10, 0}}}, {true}, false},
        {"a hole alone", {Box(0, 0, 10, 10)}, {false}, false},
        {"a hole larger than its solid", {Box(4, 4, 6, 6), Box(0, 0, 10, 10)}, {true, false}, false},
    };
    for (const Case& c : cases) {
        CapturingSink sink;
        CVND_SubSection_CoordItem item = Item();
        for (size_t i = 0; i < c.polygons.size(); ++i) AddPolygon(item, c.polygons[i], c.solids[i]);
        if (c.rectangleEdge) item.m_EdgeList.push_back(std::make_unique<CVND_SectionRect>());
        item.m_fArea = item.m_fIy = item.m_fxC = item.m_fKu = 7;
        EXPECT_FALSE(Calc(item)) << c.what;
        EXPECT_EQ(item.m_fArea, 0) << c.what;
        EXPECT_EQ(item.m_fIy, 0) << c.what;
        EXPECT_EQ(item.m_fxC, 0) << c.what;
        EXPECT_EQ(item.m_fKu, 0) << c.what;
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, kUnusable)) << c.what;
    }
}

TEST(CoordItem, ARectangleEdgeGivesNoPolygon) {
    CVND_SubSection_CoordItem item = Item();
    item.m_EdgeList.push_back(std::make_unique<CVND_SectionRect>());
    std::vector<CVnPoint2DEx> points{{1, 1}};
    bool solid = true;
    EXPECT_FALSE(item.GetEdgeLineData(0, points, solid));
    EXPECT_TRUE(points.empty());
    EXPECT_FALSE(solid);
    EXPECT_TRUE(item.get_polygons().empty());
}

TEST(CoordItem, CheckReportsUnderTheItemNameAndCountsNoSolids) {
    struct Case {
        const char* what;
        std::vector<std::vector<Point>> polygons;
        std::vector<unsigned> badNumbers;
        bool valid;
        const char* message;
    } const cases[] = {
        {"two solids", {Box(0, 0, 1, 1), Box(5, 0, 6, 1)}, {}, true, nullptr},
        {"a point on an edge it does not join",
         {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 0}}},
         {},
         false,
         "截面\"主梁_腹板1\"必须是依次相连的多边形，索引号[5]的点不能落在不相邻的边上。"},
        {"a bow tie",
         {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}},
         {},
         false,
         "截面\"主梁_腹板1\"必须是首尾相连的多边形，索引号[4]与前一点的连线，不能与不相邻的边相交。"},
        {"a bad point number", {Box(0, 0, 1, 1)}, {9}, false, nullptr},
    };
    for (const Case& c : cases) {
        CapturingSink sink;
        CVND_SubSection_CoordItem item = Item();
        for (const std::vector<Point>& polygon : c.polygons) AddPolygon(item, polygon, true);
        auto* first = dynamic_cast<CVND_SectionPolygon*>(item.m_EdgeList[0].get());
        for (unsigned number : c.badNumbers) first->m_nPointList.push_back(number);
        std::vector<int> repeated;
        EXPECT_EQ(item.Check(repeated), c.valid) << c.what;
        if (c.message) {
            EXPECT_TRUE(sink.Contains(hostlink::kMessageError, c.message)) << c.what;
        } else {
            EXPECT_TRUE(sink.Messages().empty()) << c.what;
        }
    }
}

TEST(CoordItem, CheckCollectsCoincidentPoints) {
    CVND_SubSection_CoordItem item = Item();
    AddPolygon(item, {{0, 0}, {10, 0}, {10, 10}, {10.0005, 10}, {0, 10}}, true);
    std::vector<int> repeated;
    EXPECT_TRUE(item.Check(repeated));
    EXPECT_EQ(repeated, std::vector<int>{4});
}

TEST(CoordItem, HeightsAddSolidsAndWithAllSubtractHoles) {
    CVND_SubSection_CoordItem item = Item();
    AddPolygon(item, Box(0, 0, 100, 50), true);
    AddPolygon(item, Box(40, 20, 60, 30), false);
    double height = 0;
    // The solid's span has its middle in the hole: measured over the whole
    // region it would count for nothing.
    EXPECT_EQ(item.GetHeight(height, true, 50, 1), 0);
    EXPECT_NEAR(height, 40, 1e-9);
    EXPECT_EQ(item.GetHeight(height, false, 50, 1), 0);
    EXPECT_NEAR(height, 50, 1e-9);
    EXPECT_EQ(item.GetHeight(height, true, 500, 1), -1);
    EXPECT_EQ(height, 0);
    CVND_SubSection_CoordItem empty = Item();
    height = 3;
    EXPECT_EQ(empty.GetHeight(height, true, 0, 1), -1);
    EXPECT_EQ(height, 0);
}

TEST(CoordItem, MirrorsMoveThePointsAndRebuildThePolygons) {
    CVND_SubSection_CoordItem item = Item();
    AddPolygon(item, Box(0, 0, 10, 5), true);
    ASSERT_EQ(item.get_polygons().size(), 1u);
    item.MirrirX(20);
    CVnRect2D rect;
    EXPECT_TRUE(item.GetRect2D(rect));
    EXPECT_EQ(rect.GetMinX(), 30);
    EXPECT_EQ(rect.GetMaxX(), 40);
    item.MirrirY(-1);
    EXPECT_TRUE(item.GetRect2D(rect));
    EXPECT_EQ(rect.GetMinY(), -7);
    EXPECT_EQ(rect.GetMaxY(), -2);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    EXPECT_TRUE(item.GetSectCoord(minX, maxX, minY, maxY));
    EXPECT_EQ(minX, 30);
    EXPECT_EQ(maxY, -2);
    // The area stays positive whatever sense the mirrors leave.
    EXPECT_TRUE(Calc(item));
    EXPECT_DOUBLE_EQ(item.m_fArea, 50);
}

TEST(CoordItem, TriangleCountsAndPointLookups) {
    CVND_SubSection_CoordItem item = Item();
    for (auto [given, used] : {std::pair{0, 500}, {-3, 500}, {1, 1}, {10000, 10000}, {20000, 10000}}) {
        item.m_nTriangleNum = given;
        EXPECT_EQ(item.GetTriangleNum(), used) << given;
    }
    AddPolygon(item, Box(0, 0, 1, 2), true);
    CVND_SectionCoor point;
    EXPECT_TRUE(item.FindSectionCoor(point, 2));
    EXPECT_EQ(point.GetY(), 2);
    EXPECT_FALSE(item.FindSectionCoor(point, 4));
    EXPECT_FALSE(item.FindSectionCoor(point, -1));
}

// The polygon cache is built once even when several threads ask a fresh
// item at the same time; an unguarded build could append twice.
TEST(CoordItem, ConcurrentQueriesBuildThePolygonsOnce) {
    for (int round = 0; round < 50; ++round) {
        CVND_SubSection_CoordItem item = Item();
        AddPolygon(item, Box(0, 0, 10, 5), true);
        AddPolygon(item, Box(2, 1, 3, 2), false);
        std::vector<size_t> counts(4);
        std::vector<std::thread> threads;
        for (size_t t = 0; t < counts.size(); ++t) {
            threads.emplace_back([&, t] {
                std::vector<CVnPolygon2D> polygons;
                if (t % 2 == 0) {
                    item.GetPolygon2DList(polygons);
                } else {
                    CVnRect2D rect;
                    item.GetRect2D(rect);
                    item.GetPolygon2DList(polygons);
                }
                counts[t] = polygons.size();
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(counts, std::vector<size_t>(4, 2)) << round;
    }
}
