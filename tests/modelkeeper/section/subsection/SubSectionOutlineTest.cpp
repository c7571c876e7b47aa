#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/numerics/CLine2.h"

namespace {

using Values = std::vector<double>;
using Pieces = std::vector<std::pair<double, double>>;

// A sub-section whose loops the test gives.
class LoopSubSection : public CVND_SubSection {
public:
    struct Loop {
        std::vector<CVnPoint2DEx> points;
        bool solid = true;
        CString name;
    };

    int GetEdgeCount() const override { return static_cast<int>(loops.size()); }
    bool GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid, CString* name) const override {
        if (loop < 0 || loop >= GetEdgeCount()) return false;
        points = loops[static_cast<std::size_t>(loop)].points;
        solid = loops[static_cast<std::size_t>(loop)].solid;
        if (name) *name = loops[static_cast<std::size_t>(loop)].name;
        return true;
    }

    std::vector<Loop> loops;
};

LoopSubSection::Loop Rectangle(double minX, double minY, double maxX, double maxY, bool solid, const char* name = "") {
    return {{{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}, solid, name};
}

// The outer 0-4 x 0-3 with the hole 1-3 x 1-2.
std::unique_ptr<LoopSubSection> Box() {
    auto box = std::make_unique<LoopSubSection>();
    box->loops = {Rectangle(0, 0, 4, 3, true, "外框"), Rectangle(1, 1, 3, 2, false, "内腔")};
    return box;
}

LoopSubSection::Loop Circle(std::size_t count, double radius) {
    LoopSubSection::Loop loop;
    for (std::size_t i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * static_cast<double>(i) / static_cast<double>(count);
        loop.points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    // Exact quarter points, as an outline generator gives them.
    loop.points[count / 4] = CVnPoint2DEx(0, radius);
    loop.points[count / 2] = CVnPoint2DEx(-radius, 0);
    loop.points[3 * count / 4] = CVnPoint2DEx(0, -radius);
    return loop;
}

class ExportMode {
public:
    ExportMode() { CVNM_SynModel::set_export_midas_model(true); }
    ~ExportMode() { CVNM_SynModel::set_export_midas_model(false); }
};

TEST(SubSectionOutline, CoordinatesByLoopKind) {
    const auto box = Box();
    struct Case {
        int mode;
        Values ys;
        Values zs;
    };
    const Case cases[] = {
        {0, {0, 4}, {0, 3}},
        {1, {1, 3}, {1, 2}},
        {2, {0, 1, 3, 4}, {0, 1, 2, 3}},
        {7, {0, 1, 3, 4}, {0, 1, 2, 3}},
    };
    for (const Case& row : cases) {
        Values ys, zs;
        box->GetYs(ys, row.mode);
        box->GetZs(zs, row.mode);
        EXPECT_EQ(ys, row.ys) << "mode " << row.mode;
        EXPECT_EQ(zs, row.zs) << "mode " << row.mode;
    }
}

TEST(SubSectionOutline, ExportTakesCircularLoopsAsTwentyFourPoints) {
    LoopSubSection tube;
    tube.loops = {Circle(72, 500), Circle(144, 400)};
    tube.loops[1].solid = false;
    Values ys;
    tube.GetYs(ys, 0);
    EXPECT_GT(ys.size(), 24u);
    {
        ExportMode exporting;
        tube.GetYs(ys, 0);
        EXPECT_EQ(ys.size(), 13u);  // 24 points of a circle, symmetric about the y axis
        Values all;
        tube.GetYs(all, 2);
        EXPECT_EQ(all.size(), 25u);  // x = 0 is on both
    }
    // A 72-point loop that is no circle is taken whole.
    LoopSubSection polygon;
    polygon.loops = {Circle(72, 500)};
    polygon.loops[0].points[36] = CVnPoint2DEx(-400, 1);
    ExportMode exporting;
    polygon.GetYs(ys, 2);
    EXPECT_GT(ys.size(), 24u);
}

TEST(SubSectionOutline, SolidHeightsWidthsAndSegmentsOfABox) {
    const auto box = Box();
    struct Case {
        double x;
        double height;
        int code;
        Pieces segments;
    };
    const Case cases[] = {
        {2, 2, 1, {{0, 1}, {2, 3}}},
        {0.5, 3, 0, {{0, 3}}},
        {5, 0, -1, {}},
        {0, 3, 0, {{0, 3}}},            // along the outer edge
        {1, 2, 1, {{0, 1}, {2, 3}}},    // along the hole's edge
    };
    for (const Case& row : cases) {
        double height = -1;
        EXPECT_EQ(box->GetSolidPartHeight(row.x, height), row.code) << "x " << row.x;
        EXPECT_DOUBLE_EQ(height, row.height) << "x " << row.x;
        Pieces segments = {{9, 9}};
        box->GetSolidSegmentVer(row.x, &segments);
        EXPECT_EQ(segments, row.segments) << "x " << row.x;
    }
    double width = 0;
    int count = 0;
    EXPECT_EQ(box->GetSolidPartWidth(1.5, width, &count), 1);
    EXPECT_DOUBLE_EQ(width, 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(box->GetWidth(width, true, 0.5, 1, &count), 0);
    EXPECT_DOUBLE_EQ(width, 4);
    EXPECT_EQ(count, 1);
    Pieces segments;
    box->GetSolidSegmentHor(1.5, &segments);
    EXPECT_EQ(segments, (Pieces{{0, 1}, {3, 4}}));
    box->GetSolidSegmentHor(3, &segments);
    EXPECT_EQ(segments, (Pieces{{0, 4}}));
}

TEST(SubSectionOutline, SolidAnswersAreCachedByRoundedCoordinateUntilClearCache) {
    auto box = Box();
    double height = 0;
    EXPECT_EQ(box->GetSolidPartHeight(2, height), 1);
    box->loops.pop_back();  // the hole goes, the cache stays
    EXPECT_EQ(box->GetSolidPartHeight(2.0004, height), 1);
    EXPECT_DOUBLE_EQ(height, 2);
    EXPECT_EQ(box->GetSolidPartHeight(2.01, height), 0);
    EXPECT_DOUBLE_EQ(height, 3);
    box->ClearCache();
    EXPECT_EQ(box->GetSolidPartHeight(2, height), 0);
    EXPECT_DOUBLE_EQ(height, 3);
}

TEST(SubSectionOutline, ProfilesStepAtTheHolesSides) {
    const auto box = Box();
    Pieces heights;
    box->GetHeights(heights);
    const Pieces expected = {{0, 3}, {0.99, 3}, {1, 2}, {1.01, 2}, {2.99, 2}, {3, 2}, {3.01, 3}, {4, 3}};
    ASSERT_EQ(heights.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(heights[i].first, expected[i].first, 1e-9);
        EXPECT_DOUBLE_EQ(heights[i].second, expected[i].second);
    }

    // Positions count from the main sub-section's centroid.
    CVND_SectionInst instance;
    auto main = Box();
    main->m_bMainSection = 1;
    main->m_fxC = 2;
    main->m_fyC = 1.5;
    LoopSubSection* part = main.get();
    instance.AddSubSection(std::move(main));
    part->GetHeights(heights);
    EXPECT_NEAR(heights.front().first, -2, 1e-12);
    EXPECT_NEAR(heights.back().first, 2, 1e-12);
    Pieces widths;
    part->GetWidths(widths);
    ASSERT_FALSE(widths.empty());
    EXPECT_NEAR(widths.front().first, -1.5, 1e-12);
    EXPECT_DOUBLE_EQ(widths.front().second, 4);
    EXPECT_NEAR(widths.back().first, 1.5, 1e-12);
}

TEST(SubSectionOutline, ABaseSubSectionHasNoGeometry) {
    const CVND_SubSection base;
    EXPECT_TRUE(base.get_polygons().empty());
    CVnRect2D rect(1, 1, 2, 2);
    EXPECT_TRUE(base.GetRect2D(rect));
    EXPECT_EQ(rect, CVnRect2D());
    Values values = {1};
    base.GetYs(values, 2);
    EXPECT_TRUE(values.empty());
    base.GetZs(values, 0);
    EXPECT_TRUE(values.empty());
    Pieces profile = {{1, 1}};
    base.GetHeights(profile);
    EXPECT_TRUE(profile.empty());
    base.GetWidths(profile);
    EXPECT_TRUE(profile.empty());
    double height = 5;
    int count = 5;
    EXPECT_EQ(base.GetHeight(height, true, 0, 1), -1);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(base.GetWidth(height, true, 0, 1, &count), -1);
    EXPECT_EQ(count, 0);
    base.GetSolidSegmentHor(0, &profile);
    EXPECT_TRUE(profile.empty());
}

TEST(SubSectionOutline, PolygonsAndRectangle) {
    auto box = Box();
    // Visited without a copy, built on the first use as for a copy.
    std::vector<std::pair<bool, std::size_t>> visited;
    box->VisitPolygons([&](const std::vector<CVnPolygon2D>& list) {
        for (const CVnPolygon2D& polygon : list) visited.emplace_back(polygon.m_bSolid, polygon.m_vecPoint.size());
    });
    EXPECT_EQ(visited, (std::vector<std::pair<bool, std::size_t>>{{true, 4}, {false, 4}}));
    const std::vector<CVnPolygon2D>& polygons = box->get_polygons();
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_TRUE(polygons[0].m_bSolid);
    EXPECT_FALSE(polygons[1].m_bSolid);
    EXPECT_EQ(polygons[1].m_strName, CString("内腔"));
    EXPECT_EQ(polygons[1].m_vecPoint.size(), 4u);

    CVnRect2D rect;
    ASSERT_TRUE(box->GetRect2D(rect));
    EXPECT_EQ(rect, CVnRect2D(0, 0, 4, 3));
    ASSERT_TRUE(box->GetInflateRect2D(rect));
    EXPECT_EQ(rect, CVnRect2D(-0.001, -0.001, 4.001, 3.001));

    // The stored rectangle stays until it is recomputed; two solids are
    // taken together.
    box->loops.push_back(Rectangle(10, -1, 12, 1, true));
    box->GetRect2D(rect);
    EXPECT_EQ(rect, CVnRect2D(0, 0, 4, 3));
    box->RecalcRect();
    box->GetRect2D(rect);
    EXPECT_EQ(rect, CVnRect2D(0, -1, 12, 3));
    EXPECT_EQ(box->get_polygons().size(), 3u);

    const auto emptied = Box();
    emptied->GetRect2D(rect);
    emptied->loops.clear();
    emptied->RecalcRect();
    emptied->GetRect2D(rect);
    EXPECT_EQ(rect, CVnRect2D());

    double minX = 100, maxX = -100, minY = 100, maxY = -100;
    box->UnionBoxExtremes(minX, maxX, minY, maxY);
    EXPECT_EQ((Values{minX, maxX, minY, maxY}), (Values{0, 12, -1, 3}));

    // Recomputed over the polygons it had: each takes its loop's points,
    // flag and name, and one left over goes. One solid is its own box.
    box->loops.erase(box->loops.begin());
    box->RecalcRect();
    const std::vector<CVnPolygon2D> rebuilt = box->get_polygons();
    ASSERT_EQ(rebuilt.size(), 2u);
    EXPECT_FALSE(rebuilt[0].m_bSolid);
    EXPECT_EQ(rebuilt[0].m_strName, CString("内腔"));
    EXPECT_TRUE(rebuilt[1].m_bSolid);
    EXPECT_EQ(rebuilt[1].m_strName, CString(""));
    EXPECT_EQ(rebuilt[1].m_vecPoint.front(), CVnPoint2D(10, -1));
    box->GetRect2D(rect);
    EXPECT_EQ(rect, CVnRect2D(10, -1, 12, 1));
}

TEST(SubSectionOutline, VerticalCrossings) {
    const auto box = Box();
    Values ys;
    box->GetIntersectionVer(2, ys);
    EXPECT_EQ(ys, (Values{0, 1, 2, 3}));
    box->GetIntersectionVer(0.5, ys);
    EXPECT_EQ(ys, (Values{0, 3}));
    box->GetIntersectionVer(5, ys);
    EXPECT_TRUE(ys.empty());
}

TEST(SubSectionOutline, PointInSectionSharesOneAnswerPerHundredth) {
    auto square = std::make_unique<LoopSubSection>();
    square->loops = {Rectangle(0, -1, 1, 1, true)};
    EXPECT_TRUE(square->PointInSection(0.004, 0, true));
    EXPECT_FALSE(square->PointInSection(-0.5, 0, true));
    square->loops = {Rectangle(5, 5, 6, 6, true)};  // the cache still answers
    EXPECT_TRUE(square->PointInSection(0.0049, 0, true));
    EXPECT_TRUE(square->PointInSection(-0.004, 0, true));
    EXPECT_FALSE(square->PointInSection(-0.5, 0, true));
    // The effective outline of the base is empty, with its own cache.
    EXPECT_FALSE(square->PointInSection(0.004, 0, false));
    square->ClearCache();
    EXPECT_FALSE(square->PointInSection(0.004, 0, true));
    EXPECT_TRUE(square->PointInSection(5.5, 5.5, true));

    const auto box = Box();
    EXPECT_FALSE(box->PointInSection(2, 1.5, true));
    EXPECT_TRUE(box->PointInSection(1, 1.5, true));
}

TEST(SubSectionOutline, EffectiveOutlineIsTheWholeWithoutLinesOrReduction) {
    CVND_SectionInst instance;
    auto owned = Box();
    owned->m_strName = "腹板";
    LoopSubSection* part = owned.get();
    EXPECT_TRUE(part->IsValidPolygonSameAsWhole());
    instance.AddSubSection(std::move(owned));
    instance.m_Basic.m_ValidWidthMode = "公路规范";
    EXPECT_TRUE(part->IsValidPolygonSameAsWhole());  // no lines

    instance.m_vecValidWidth.resize(1);
    instance.m_vecValidWidth[0].m_strApplySubSect = "顶板, 底板";
    EXPECT_TRUE(part->IsValidPolygonSameAsWhole());  // lines of others
    instance.m_vecValidWidth[0].m_strApplySubSect = "顶板;腹板";
    EXPECT_FALSE(part->IsValidPolygonSameAsWhole());
    instance.m_vecValidWidth[0].m_strApplySubSect = "";
    EXPECT_FALSE(part->IsValidPolygonSameAsWhole());
    instance.m_Basic.m_ValidWidthMode = "不计算";
    EXPECT_TRUE(part->IsValidPolygonSameAsWhole());
}

TEST(SubSectionOutline, MoveCarriesTheCachedPolygonsMirrorDropsThem) {
    auto box = Box();
    box->get_polygons();
    box->Move(10, 20);
    EXPECT_EQ(box->get_polygons()[0].m_vecPoint.front(), CVnPoint2D(10, 20));
    box->MirrirX(0);
    EXPECT_EQ(box->get_polygons()[0].m_vecPoint.front(), CVnPoint2D(0, 0));  // rebuilt from the loops
}

TEST(SubSectionOutline, ExportTakesTheHorizontalSegmentAtTheHighestPoint) {
    CVND_SectionInst instance;
    auto lower = Box();
    auto upper = std::make_unique<LoopSubSection>();
    upper->loops = {Rectangle(1, 3, 2, 5, true), Rectangle(1.2, 3.5, 1.8, 5.5, false)};
    LoopSubSection* part = lower.get();
    instance.AddSubSection(std::move(lower));
    instance.AddSubSection(std::move(upper));
    ExportMode exporting;
    Pieces segments;
    part->GetSolidSegmentHor(100, &segments);
    // Of the points at y = 5, the last one stored: (1, 5).
    EXPECT_EQ(segments, (Pieces{{1, 1}}));
}

TEST(SubSectionOutline, SolidHeightOfOneLoop) {
    const std::vector<CLine2> outer = {CLine2(0, 0, 4, 0), CLine2(4, 0, 4, 3), CLine2(4, 3, 0, 3),
                                       CLine2(0, 3, 0, 0)};
    const std::vector<CVnPolygon2D> whole = Box()->get_polygons();
    const std::vector<CVnPolygon2D> solidOnly = {whole[0]};
    struct Case {
        double x;
        const std::vector<CVnPolygon2D>* polygons;
        bool usePolygons;
        int code;
        double height;
    };
    const Case cases[] = {
        {2, &solidOnly, true, 0, 3},
        {2, &whole, true, 0, 0},      // the midpoint falls in the hole
        {0, &solidOnly, true, 0, 3},  // the edge on the line is dropped, its ends kept
        {0, &solidOnly, false, 0, 3},
        {6, &solidOnly, true, -1, 0},  // beyond the loop
    };
    for (const Case& row : cases) {
        double height = -1;
        EXPECT_EQ(CVND_SubSection::GetSolidHeightAt(height, outer, *row.polygons, row.x, true, row.usePolygons),
                  row.code)
            << "x " << row.x;
        EXPECT_DOUBLE_EQ(height, row.height) << "x " << row.x;
    }
    // A hole loop keeps an edge on the line: both ends count, code 1.
    double height = 0;
    EXPECT_EQ(CVND_SubSection::GetSolidHeightAt(height, outer, solidOnly, 0, false, false), 1);
    EXPECT_DOUBLE_EQ(height, 3);
    // Vertical segments only: no crossing.
    EXPECT_EQ(CVND_SubSection::GetSolidHeightAt(height, {CLine2(1, 0, 1, 3)}, solidOnly, 2, true, true), -1);
    EXPECT_EQ(height, 0);
}

}  // namespace
