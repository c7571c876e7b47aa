// The polygon conversions of the effective section and the effective
// properties of a coordinate sub-section.
#include <memory>

#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnPoint2D.h"
#include "support/CapturingSink.h"

namespace {

CVnPolygon2D Polygon(std::vector<CVnPoint2D> points, bool solid = true) { return CVnPolygon2D(std::move(points), solid); }

// Closed, as the shape library returns its polygons.
CVnPolygon2D ClosedBox(double x0, double y0, double x1, double y1, bool solid = true) {
    return Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}, solid);
}

const std::vector<unsigned>& Numbers(const std::unique_ptr<CVND_SectionEdge>& edge) {
    return dynamic_cast<const CVND_SectionPolygon&>(*edge).m_nPointList;
}

std::vector<CVnPoint2D> Places(const std::vector<CVND_SectionCoor>& coordinates) {
    std::vector<CVnPoint2D> places;
    for (const CVND_SectionCoor& point : coordinates) places.emplace_back(point.GetX(), point.GetY());
    return places;
}

}  // namespace

TEST(PolygonConversion, ResultPointsRepeatForEachOutlineVisitAndKeepTheirFlags) {
    // The outline passes (0, 0) twice: a second polygon ends within 0.1.
    const std::vector<CVnPolygon2D> outline = {Polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}}),
                                               Polygon({{-10, -10}, {0, -10}, {0.05, -0.05}})};
    const std::vector<CVnPolygon2D> result = {ClosedBox(0, 0, 10, 5), ClosedBox(2, 2, 3, 3, false),
                                              Polygon({{7, 7}})};
    std::vector<CVND_SectionCoor> coordinates{CVND_SectionCoor("老", 1.0, 1.0, 2)};
    std::vector<std::unique_ptr<CVND_SectionEdge>> edges;
    Polygon2DList2CoordEdges(coordinates, edges, result, outline);
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(Numbers(edges[0]), (std::vector<unsigned>{2, 3, 4, 5, 6}));
    EXPECT_EQ(Numbers(edges[1]), (std::vector<unsigned>{7, 8, 9, 10}));
    EXPECT_TRUE(Numbers(edges[2]).empty());
    EXPECT_EQ(edges[0]->m_bSolid, 1);
    EXPECT_EQ(edges[1]->m_bSolid, 0);
    const std::vector<CVnPoint2D> expected = {{1, 1}, {0, 0}, {0, 0}, {10, 0}, {10, 5}, {0, 5},
                                              {2, 2}, {3, 2}, {3, 3}, {2, 3}};
    EXPECT_EQ(Places(coordinates), expected);
    EXPECT_EQ(coordinates[1].m_strName, "");
    EXPECT_EQ(coordinates[1].m_R, 0);
}

TEST(PolygonConversion, AppendPolygonEdgeNeedsThreePoints) {
    std::vector<CVND_SectionCoor> coordinates{CVND_SectionCoor("1", 0.0, 0.0, 0)};
    std::vector<std::unique_ptr<CVND_SectionEdge>> edges;
    AppendPolygonEdge(coordinates, edges, {{0, 0}, {1, 0}}, 1, "圆");
    EXPECT_TRUE(edges.empty());
    EXPECT_EQ(coordinates.size(), 1u);
    AppendPolygonEdge(coordinates, edges, {{0, 0, 5}, {1, 0}, {1, 1}}, 0, "孔");
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(Numbers(edges[0]), (std::vector<unsigned>{2, 3, 4}));
    EXPECT_EQ(edges[0]->m_bSolid, 0);
    EXPECT_EQ(edges[0]->m_strName, "孔");
    EXPECT_EQ(coordinates[1].m_R, 0);
    EXPECT_EQ(coordinates[3].GetY(), 1);
}

TEST(PolygonConversion, PolygonsBecomeNumberedPointsAndEdgesOverTheFirstAtEachPlace) {
    CVND_SubSection_Coord target;
    target.AddCoor(1, 50, 50);
    target.AddArea({1}, true);
    // The triangle shares the box's corner (10, 5).
    CVND_SubSection_Coord::Func_Polygon2DList2Section(
        target, {ClosedBox(0, 0, 10, 5), Polygon({{10, 5}, {20, 5}, {20, 10}, {10, 5}}, false)});
    ASSERT_EQ(target.m_CoorList.size(), 8u);
    std::vector<CString> names;
    for (const CVND_SectionCoor& point : target.m_CoorList) names.push_back(point.m_strName);
    EXPECT_EQ(names, (std::vector<CString>{"1", "1", "2", "3", "4", "1", "2", "3"}));
    ASSERT_EQ(target.m_EdgeList.size(), 3u);
    EXPECT_EQ(Numbers(target.m_EdgeList[1]), (std::vector<unsigned>{2, 3, 4, 5}));
    EXPECT_EQ(Numbers(target.m_EdgeList[2]), (std::vector<unsigned>{4, 7, 8}));
    EXPECT_EQ(target.m_EdgeList[1]->m_strName, "2");
    EXPECT_EQ(target.m_EdgeList[2]->m_strName, "3");
    EXPECT_EQ(target.m_EdgeList[2]->m_bSolid, 0);
}

TEST(PolygonConversion, TheClearingFormAddsTheSidesOnTheLine) {
    struct Case {
        CVnPoint2D point;
        bool onX;
        double length;
    } const cases[] = {
        {{10, 99}, true, 1 + 5},
        {{99, 0.0005}, false, 1 + 10},
        {{0, 99}, true, 1 + 5 + 5},
        {{99, 3}, false, 1},
    };
    for (const Case& c : cases) {
        CVND_SubSection_Coord target;
        target.AddCoor(1, 50, 50);
        double length = 1;
        CVND_SubSection_Coord::Func_Polygon2DList2Section(
            target, {ClosedBox(0, 0, 10, 5), ClosedBox(-5, 10, 0, 15)}, length, c.point, c.onX);
        EXPECT_DOUBLE_EQ(length, c.length) << c.point.x << "," << c.point.y;
        EXPECT_EQ(target.m_CoorList.size(), 8u);
        EXPECT_EQ(target.m_CoorList[0].GetX(), 0);
    }
}

namespace {

// A flange 200 × 20 on top of a web 10 × 80 at x 50..60, as two items.
class EffectivePropertiesTest : public ::testing::Test {
protected:
    EffectivePropertiesTest() {
        m_coord.m_strName = "主梁";
        m_coord.m_fArea = 9000;
        m_coord.m_fIy = 7e6;
        m_coord.m_fxC = 1;
        m_coord.m_fyC = 2;
        m_coord.m_fyCOrg = 60;
        AddItem(ClosedBox(-100, 80, 100, 100));
        AddItem(ClosedBox(50, 0, 60, 80));
    }

    CVND_SubSection_CoordItem& AddItem(const CVnPolygon2D& box) {
        auto item = std::make_unique<CVND_SubSection_CoordItem>();
        item->m_strName = "主梁_腹板";
        Polygon2DList2CoordEdges(item->m_CoorList, item->m_EdgeList, {box}, {});
        item->m_fJ = 123;
        m_coord.m_vecValidItem.push_back(std::move(item));
        return *m_coord.m_vecValidItem.back();
    }

    // The effective inertia about the effective centroid ye.
    static constexpr double kArea = 4000 + 800;
    static constexpr double kYe = (4000 * 90 + 800 * 40) / kArea;
    static constexpr double kXe = 800 * 55 / kArea;
    static double Inertia() {
        return 200.0 * 8000 / 12 + 4000 * (90 - kYe) * (90 - kYe) + 10.0 * 512000 / 12 +
               800 * (40 - kYe) * (40 - kYe);
    }

    CVNM_SynModel m_model;
    CVND_SubSection_Coord m_coord;
};

}  // namespace

TEST_F(EffectivePropertiesTest, ItemsSumAboutTheirCommonCentroid) {
    CapturingSink sink;
    EXPECT_TRUE(m_coord.CalcProperties_Valid(&m_model, nullptr));
    EXPECT_DOUBLE_EQ(m_coord.m_fValidArea, kArea);
    EXPECT_DOUBLE_EQ(m_coord.GetArea_M_K(false), kArea);
    EXPECT_NEAR(m_coord.m_fValidxC, kXe, 1e-9);
    EXPECT_NEAR(m_coord.m_fValidyC, kYe, 1e-9);
    EXPECT_NEAR(m_coord.m_fValidIy, Inertia(), 1e-9 * Inertia());
    EXPECT_NEAR(m_coord.m_fValidyCOrg, kYe, 1e-9);
    EXPECT_NEAR(m_coord.m_fValidIyOrg, Inertia(), 1e-9 * Inertia());
    EXPECT_EQ(m_coord.m_vecValidItem[0]->m_fJ, 123);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(EffectivePropertiesTest, GivenWholePropertiesMoveTheInertiaToTheirCentroid) {
    CVND_SectionalProperties whole;
    whole.m_fyC = 50;
    EXPECT_TRUE(m_coord.CalcProperties_Valid(&m_model, &whole));
    const double shifted = Inertia() + (kYe - 50) * (kYe - 50) * kArea;
    EXPECT_NEAR(m_coord.m_fValidIy, shifted, 1e-9 * shifted);
    EXPECT_EQ(m_coord.m_fValidyC, 50);
    EXPECT_NEAR(m_coord.m_fValidyCOrg, kYe, 1e-9);
    EXPECT_NEAR(m_coord.m_fValidIyOrg, Inertia(), 1e-9 * Inertia());
}

TEST_F(EffectivePropertiesTest, ARefusedItemIsReportedLeftOutAndGivesFalse) {
    CapturingSink sink;
    m_coord.m_vecValidItem.push_back(std::make_unique<CVND_SubSection_CoordItem>());  // no edges: skipped
    CVND_SubSection_CoordItem& hole = AddItem(ClosedBox(0, 0, 1, 1, false));
    hole.m_strName = "主梁_腹板3";
    EXPECT_FALSE(m_coord.CalcProperties_Valid(&m_model, nullptr));
    EXPECT_DOUBLE_EQ(m_coord.m_fValidArea, kArea);
    EXPECT_NEAR(m_coord.m_fValidIy, Inertia(), 1e-9 * Inertia());
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              std::vector<CString>{"截面\"主梁_腹板3\"数据有误，无法计算有效截面特性。"});
}

TEST_F(EffectivePropertiesTest, WithoutItemAreaTheGrossValuesStandIn) {
    m_coord.m_vecValidItem.clear();
    EXPECT_TRUE(m_coord.CalcProperties_Valid(&m_model, nullptr));
    EXPECT_EQ(m_coord.m_fValidArea, 9000);
    EXPECT_EQ(m_coord.GetArea_M_K(false), 9000);
    EXPECT_EQ(m_coord.m_fValidIy, 7e6);
    EXPECT_EQ(m_coord.m_fValidxC, 1);
    EXPECT_EQ(m_coord.m_fValidyC, 2);
    EXPECT_EQ(m_coord.m_fValidyCOrg, 2);
    EXPECT_EQ(m_coord.m_fValidIyOrg, 7e6);
}

TEST_F(EffectivePropertiesTest, WithoutAModelNothingChanges) {
    m_coord.m_fValidArea = 5;
    m_coord.m_fValidIy = 6;
    EXPECT_TRUE(m_coord.CalcProperties_Valid(nullptr, nullptr));
    EXPECT_EQ(m_coord.m_fValidArea, 5);
    EXPECT_EQ(m_coord.m_fValidIy, 6);
    EXPECT_EQ(m_coord.m_vecValidItem[0]->m_fArea, 0);
}
