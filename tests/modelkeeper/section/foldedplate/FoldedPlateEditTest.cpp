// The folded plate's outline for the mesher, its rectangle, its mirror
// about a horizontal line, its move with the effective items, its
// effective polygons and the drawing of its plate geometries.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnRect2D.h"
#include "platform/shapes/PolygonServices.h"
#include "support/CapturingSink.h"
#include "support/bytes/DxfContents.h"
#include "support/sections/EffectiveSectionFixture.h"
#include "support/sections/FoldedPlateSections.h"
#include "support/TempFolder.h"

namespace {

using namespace folded_plate_sections;

struct Corner {
    double x, y;
};

void AddRing(CVND_SubSection_FoldedPlate& section, const std::vector<Corner>& corners, bool solid) {
    auto polygon = std::make_unique<CVND_SectionPolygon>();
    polygon->m_bSolid = solid ? 1 : 0;
    for (const Corner& corner : corners) {
        section.m_vecSectionCoor.emplace_back(CString(), corner.x, corner.y, 0);
        polygon->m_nPointList.push_back(static_cast<unsigned>(section.m_vecSectionCoor.size()));
    }
    section.m_vecSectionEdge.push_back(std::move(polygon));
}

// An effective item holding the section's outline.
std::unique_ptr<CVND_SubSection_CoordItem> OutlineItem(const CVND_SubSection_FoldedPlate& section) {
    auto item = std::make_unique<CVND_SubSection_CoordItem>();
    item->m_CoorList = section.m_vecSectionCoor;
    for (const auto& edge : section.m_vecSectionEdge) item->m_EdgeList.emplace_back(edge->Clone());
    return item;
}

std::vector<CDblPoint> Points(const std::vector<CVND_SectionCoor>& coordinates) {
    std::vector<CDblPoint> points;
    for (const CVND_SectionCoor& point : coordinates) points.emplace_back(point.GetX(), point.GetY());
    return points;
}

void ExpectSamePoints(const std::vector<CDblPoint>& actual, const std::vector<CDblPoint>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << i;
    }
}

// Every number an edit should carry along, in one list.
std::vector<CDblPoint> AllPoints(const CVND_SubSection_FoldedPlate& section) {
    std::vector<CDblPoint> points = Points(section.m_vecSectionCoor);
    for (const CVND_MasterPlate& plate : section.m_vecMasterPlate) {
        const std::vector<CDblPoint> plates = Points(plate.m_vecCoor);
        points.insert(points.end(), plates.begin(), plates.end());
    }
    for (const auto* list : {&section.m_vecGeometry, &section.m_vecValidGeometry}) {
        for (const MasterPlateGeometry& geometry : *list) {
            points.push_back(geometry.m_MidLine.StartPoint());
            points.push_back(geometry.m_MidLine.EndPoint());
            for (const auto* face : {&geometry.m_vecFaceLines1, &geometry.m_vecFaceLines2}) {
                for (const CLine2& line : *face) {
                    points.push_back(line.m_pt1);
                    points.push_back(line.m_pt2);
                }
            }
            points.insert(points.end(), geometry.m_vecOutline.begin(), geometry.m_vecOutline.end());
        }
    }
    for (const auto& item : section.m_vecValidItem) {
        const std::vector<CDblPoint> items = Points(item->m_CoorList);
        points.insert(points.end(), items.begin(), items.end());
    }
    for (const CVnPolygon2D& polygon : section.m_vecPolygonOrg) {
        for (const CVnPoint2D& point : polygon.m_vecPoint) points.emplace_back(point.x, point.y);
    }
    return points;
}

// The I-girder with an effective item of its outline, its geometries as the
// effective ones, and its plate outlines as the polygons before union.
CVND_SubSection_FoldedPlate GirderWithEverything() {
    CVND_SubSection_FoldedPlate section;
    SetPlates(section, IGirderPlates());
    section.m_vecValidItem.push_back(OutlineItem(section));
    section.m_vecValidGeometry = section.m_vecGeometry;
    for (const MasterPlateGeometry& geometry : section.m_vecGeometry)
        section.m_vecPolygonOrg.push_back(ClosedOutline(geometry));
    return section;
}

}  // namespace

TEST(FoldedPlateEdit, MirroringAboutAHorizontalLineTwiceGivesTheSectionBack) {
    CVND_SubSection_FoldedPlate section = GirderWithEverything();
    const std::vector<CDblPoint> before = AllPoints(section);
    section.MirrirY(600);
    std::vector<CDblPoint> mirrored = before;
    for (CDblPoint& point : mirrored) point.y = 1200 - point.y;
    ExpectSamePoints(AllPoints(section), mirrored);
    section.MirrirY(600);
    ExpectSamePoints(AllPoints(section), before);
}

TEST(FoldedPlateEdit, MovingCarriesTheEffectiveItemsAndTheRectangleFollows) {
    CVND_SubSection_FoldedPlate section = GirderWithEverything();
    const std::vector<CDblPoint> before = AllPoints(section);
    section.Move(100, -50);
    std::vector<CDblPoint> moved = before;
    for (CDblPoint& point : moved) point += CDblPoint(100, -50);
    ExpectSamePoints(AllPoints(section), moved);

    section.RecalcRect();
    CVnRect2D box;
    section.GetRect2D(box);
    EXPECT_DOUBLE_EQ(box.GetMinX(), -900);
    EXPECT_DOUBLE_EQ(box.GetMaxX(), 1100);
    EXPECT_DOUBLE_EQ(box.GetMinY(), -60);
    EXPECT_DOUBLE_EQ(box.GetMaxY(), 960);
    CVnRect2D itemBox;
    section.m_vecValidItem[0]->GetRect2D(itemBox);
    EXPECT_DOUBLE_EQ(itemBox.GetMinX(), -900);
}

TEST(FoldedPlateEdit, TheRectangleHoldsEverySolidAndHolesCount) {
    struct Case {
        const char* name;
        bool unite;
    };
    for (const Case& row : {Case{"united", true}, Case{"separate solids", false}}) {
        CVND_SubSection_FoldedPlate section;
        SetPlates(section, IGirderPlates(), row.unite);
        EXPECT_EQ(section.GetEdgeCount(), row.unite ? 1 : 3) << row.name;
        CVnRect2D box;
        section.GetRect2D(box);
        EXPECT_DOUBLE_EQ(box.GetMinX(), -1000) << row.name;
        EXPECT_DOUBLE_EQ(box.GetMaxX(), 1000) << row.name;
        EXPECT_DOUBLE_EQ(box.GetMinY(), -10) << row.name;
        EXPECT_DOUBLE_EQ(box.GetMaxY(), 1010) << row.name;
    }
    // An outline left with a hole only still has the hole's extent.
    CVND_SubSection_FoldedPlate hole;
    AddRing(hole, {{10, 10}, {30, 10}, {30, 20}, {10, 20}}, false);
    hole.RecalcRect();
    CVnRect2D box;
    hole.GetRect2D(box);
    EXPECT_DOUBLE_EQ(box.GetMinX(), 10);
    EXPECT_DOUBLE_EQ(box.GetMaxY(), 20);
}

TEST(FoldedPlateEdit, EffectivePolygonsAreThePlatesUntilItemsExist) {
    CVND_SubSection_FoldedPlate section;
    SetPlates(section, {MasterPlate("顶板", kTopPlate, 20, {{0, 500}, {1000, 500}}),
                        MasterPlate("腹板", kWebPlate, 10, {{500, 500}, {500, 0}})});
    std::vector<std::vector<CVnPolygon2D>> lists;
    std::vector<CVnPolygon2D> flat;
    section.GetValidPolygon2DList(lists);
    section.GetValidPolygon2DList(flat);
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(flat.size(), 2u);
    double outer = 0, inner = 0;
    area(flat, outer, inner);
    EXPECT_NEAR(outer, 1000 * 20 + 500 * 10, 1e-6);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(lists[i].size(), 1u);
        EXPECT_TRUE(lists[i][0].m_bSolid);
        EXPECT_EQ(lists[i][0].m_vecPoint.size(), 4u);
    }

    // Two items: one list each, both in the flat form.
    section.m_vecValidItem.push_back(OutlineItem(section));
    section.m_vecValidItem.push_back(OutlineItem(section));
    section.GetValidPolygon2DList(lists);
    section.GetValidPolygon2DList(flat);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(flat.size(), lists[0].size() + lists[1].size());
}

TEST(FoldedPlateEdit, SectionInfoDropsRepeatedPointsAndRenumbersTheHoles) {
    CVND_SubSection_FoldedPlate section;
    // Each ring closed by a point of its own on its first corner.
    AddRing(section, {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}, true);
    AddRing(section, {{20, 10}, {80, 10}, {80, 40}, {20, 40}, {20, 10}}, false);
    std::vector<CVnPoint2DEx> points;
    std::vector<int> solids;
    std::vector<std::vector<int>> loops;
    CapturingSink sink;
    section.GetSectionInfo(points, solids, loops);
    EXPECT_TRUE(sink.Messages().empty());
    ASSERT_EQ(points.size(), 8u);
    EXPECT_DOUBLE_EQ(points[4].x, 20);
    EXPECT_EQ(solids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(loops, (std::vector<std::vector<int>>{{5, 6, 7, 8}}));
}

TEST(FoldedPlateEdit, SectionInfoOfAnOutlineTheCheckRefusesIsEmptyAndReported) {
    EffectiveSectionFixture fixture;
    auto owned = std::make_unique<CVND_SubSection_FoldedPlate>();
    owned->m_strName = "钢箱";
    CVND_SubSection_FoldedPlate& section = fixture.Add(std::move(owned));
    SetPlates(section, IGirderPlates(), false);  // three solids
    std::vector<CVnPoint2DEx> points{{1, 1, 0}};
    std::vector<int> solids{1};
    std::vector<std::vector<int>> loops{{1}};
    CapturingSink sink;
    section.GetSectionInfo(points, solids, loops);
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(solids.empty());
    EXPECT_TRUE(loops.empty());
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "构件[主梁],截面\"钢箱\"数据有误，无法计算截面特性。"));
}

TEST(FoldedPlateEdit, TheGeometryDrawingHoldsEveryPlatesMidLineAndOutline) {
    CVND_SubSection_FoldedPlate section;
    SetPlates(section, IGirderPlates());
    TempFolder folder;
    const std::filesystem::path file = folder / "plates.dxf";
    ASSERT_TRUE(section.ExportToDxf_Geometry(file.string().c_str()));
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(file, contents));
    const auto count = [&](const std::string& layer) {
        return std::count_if(contents.lines.begin(), contents.lines.end(),
                             [&](const auto& line) { return line.first == layer; });
    };
    EXPECT_EQ(count("midline"), 3);
    EXPECT_EQ(count("outline"), 12);
}
