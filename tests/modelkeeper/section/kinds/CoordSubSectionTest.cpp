#include <memory>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "platform/hostlink/HostLink.h"
#include "platform/numerics/CLine2.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ByteBuilder.h"
#include "support/CapturingSink.h"

namespace {

struct CoordPoint {
    double x;
    double y;
};

// Points numbered from 1 in the order given, then one polygon edge per
// list, solid for the first unless told otherwise.
CVND_SubSection_Coord CoordOutline(const std::vector<CoordPoint>& points, const std::vector<std::vector<unsigned>>& polygons,
                              const std::vector<bool>& solids = {}) {
    CVND_SubSection_Coord coord;
    coord.m_strName = "腹板";
    for (size_t i = 0; i < points.size(); ++i) coord.AddCoor(static_cast<int>(i + 1), points[i].x, points[i].y);
    for (size_t i = 0; i < polygons.size(); ++i) coord.AddArea(polygons[i], i < solids.size() ? solids[i] : i == 0);
    return coord;
}

// A 10 × 10 square 1-2-3-4 with the square hole 5-6-7-8 inside.
CVND_SubSection_Coord SquareWithHole() {
    return CoordOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {2, 2}, {8, 2}, {8, 8}, {2, 8}}, {{1, 2, 3, 4}, {5, 6, 7, 8}});
}

CString Message(const char* format, int point = 0) {
    CString text;
    text.Format(format, point);
    return text;
}

}  // namespace

TEST(CoordSubSection, EditingNamesPointsAndEdgesAndFindsPointsByPlace) {
    CVND_SubSection_Coord coord = CoordOutline({{1.0, 2.0}, {5, 5}}, {{1, 2}, {2, 1}});
    coord.AddArea({1, 2}, false);
    EXPECT_EQ(coord.m_EdgeList[2]->m_strName, "3");
    EXPECT_EQ(coord.m_EdgeList[2]->m_bSolid, 0);
    EXPECT_EQ(coord.m_CoorList[1].m_strName, "2");
    unsigned n = 0;
    EXPECT_TRUE(coord.FindCoorIndex(n, 1.0005, 2.0));
    EXPECT_EQ(n, 1u);
    EXPECT_FALSE(coord.FindCoorIndex(n, 1.001, 2.0));
    CVND_SectionCoor found;
    EXPECT_TRUE(coord.FindSectionCoor("2", found));
    EXPECT_DOUBLE_EQ(found.GetX(), 5);
    EXPECT_TRUE(coord.FindSectionCoor(found, 0));
    EXPECT_EQ(found.m_strName, "1");
    EXPECT_FALSE(coord.FindSectionCoor(found, 2));
    EXPECT_FALSE(coord.FindSectionCoor(found, -1));
}

TEST(CoordSubSection, ExtentsIncludeUnusedPointsAndEmptyGivesFalse) {
    CVND_SubSection_Coord empty;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    EXPECT_FALSE(empty.GetSectCoord(minX, maxX, minY, maxY));
    EXPECT_EQ(minX, 1.7976931348623157e308);
    EXPECT_EQ(maxY, -1.7976931348623157e308);
    CVND_SubSection_Coord coord = CoordOutline({{0, 0}, {4, 0}, {4, 3}, {-7, 20}}, {{1, 2, 3}});
    EXPECT_TRUE(coord.GetSectCoord(minX, maxX, minY, maxY));
    EXPECT_EQ(minX, -7);
    EXPECT_EQ(maxX, 4);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxY, 20);
}

TEST(CoordSubSection, EdgeLoopsSkipBadNumbersAndTheFirstSolidIsFound) {
    CVND_SubSection_Coord coord = CoordOutline({{0, 0}, {4, 0}, {4, 3}}, {{1, 9, 2, 0, 3}, {3, 2, 1}}, {false, true});
    std::vector<CVnPoint2DEx> points;
    bool solid = true;
    CString name;
    ASSERT_TRUE(coord.GetEdgeLineData(0, points, solid, &name));
    EXPECT_FALSE(solid);
    EXPECT_EQ(name, "1");
    EXPECT_EQ(points, (std::vector<CVnPoint2DEx>{{0, 0}, {4, 0}, {4, 3}}));
    EXPECT_FALSE(coord.GetEdgeLineData(2, points, solid, nullptr));
    EXPECT_TRUE(points.empty());
    ASSERT_TRUE(coord.GetSolidEdgeLineData(points));
    EXPECT_EQ(points.front(), CVnPoint2DEx(4, 3));
    EXPECT_TRUE(coord.IsHasEmptyHole());
    EXPECT_EQ(coord.GetEdgeCount(), 2);
}

TEST(CoordSubSection, CopyCloneAndEqualityCoverPointsAndEdges) {
    CVND_SubSection_Coord coord = SquareWithHole();
    coord.set_cut_polygon(CVnPolygon2D({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true));
    CVND_SubSection_Coord copy(coord);
    EXPECT_TRUE(copy.IsEqual(coord));
    stored_forms::ExpectSameStoredForms(coord, copy);
    EXPECT_TRUE(copy.cut_polygon().m_vecPoint.empty());
    EXPECT_NE(copy.m_EdgeList[0].get(), coord.m_EdgeList[0].get());
    std::unique_ptr<CVND_SubSection> clone(coord.Clone());
    ASSERT_TRUE(dynamic_cast<CVND_SubSection_Coord*>(clone.get()));
    stored_forms::ExpectSameStoredForms<CVND_SubSection>(coord, *clone);
    copy.m_CoorList[4].m_X.SetValue(3.0);
    EXPECT_FALSE(copy.IsEqual(coord));
    CVND_SubSection_Coord fewerEdges = coord;
    fewerEdges.m_EdgeList.pop_back();
    EXPECT_FALSE(fewerEdges.IsEqual(coord));
    EXPECT_FALSE(coord.IsEqual(CVND_SubSection()));
    EXPECT_TRUE(CVND_SubSection_Coord().IsEqual(CVND_SubSection_Coord()));
}

TEST(CoordSubSection, TriangleCountDefaultsToFiveHundred) {
    struct Counting : CVND_SubSection_Coord {
        int Count() const { return GetTriangleNum(); }
    };
    Counting coord;
    const std::pair<int, int> cases[] = {{0, 500}, {-3, 500}, {1, 1}, {300, 300}, {20000, 10000}};
    for (const auto& [stored, expected] : cases) {
        coord.m_nTriangleNum = stored;
        EXPECT_EQ(coord.Count(), expected) << stored;
    }
}

TEST(CoordSubSection, MoveAndMirrorChangeTheNumbersOnly) {
    CVND_SubSection_Coord coord = CoordOutline({{3, 4}}, {});
    coord.m_CoorList.emplace_back("F", CString("B/2"), CString("H"), 0);
    coord.MirrirX(0);
    EXPECT_DOUBLE_EQ(coord.m_CoorList[0].GetX(), -3);
    coord.Move(1, 1);
    EXPECT_DOUBLE_EQ(coord.m_CoorList[0].GetX(), -2);
    EXPECT_DOUBLE_EQ(coord.m_CoorList[0].GetY(), 5);
    coord.MirrirY(1);
    EXPECT_DOUBLE_EQ(coord.m_CoorList[0].GetY(), -3);
    EXPECT_EQ(coord.m_CoorList[1].m_X.m_strValue, "B/2");
}

TEST(CoordSubSection, ParametricEdgesBecomePolygonsThroughNewUnnamedPoints) {
    CVND_SubSection_Coord coord;
    auto circle = std::make_unique<CVND_SectionCircle>();
    circle->m_strName = "圆";
    circle->m_bSolid = 0;
    circle->m_r.SetValue(10.0);
    coord.m_EdgeList.push_back(std::move(circle));
    coord.ParametricEdgeToPolygonEdge();
    ASSERT_EQ(coord.m_EdgeList.size(), 1u);
    const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(coord.m_EdgeList[0].get());
    ASSERT_TRUE(polygon);
    EXPECT_EQ(polygon->m_strName, "圆");
    EXPECT_EQ(polygon->m_bSolid, 0);
    ASSERT_EQ(coord.m_CoorList.size(), 72u);
    EXPECT_EQ(polygon->m_nPointList.front(), 1u);
    EXPECT_EQ(polygon->m_nPointList.back(), 72u);
    EXPECT_TRUE(coord.m_CoorList[5].m_strName.IsEmpty());
    EXPECT_DOUBLE_EQ(coord.m_CoorList[0].GetX(), 10);
}

TEST(CoordSubSection, PartNumbersGiveAHoleTheSolidWhoseBoxHoldsIt) {
    CVND_SubSection_Coord coord =
        CoordOutline({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {10, 0}, {14, 0}, {14, 4}, {10, 4}, {11, 1}, {13, 1}, {13, 3}},
                {{1, 2, 3, 4}, {9, 10, 11}, {5, 6, 7, 8}}, {true, false, true});
    coord.FillPartId();
    EXPECT_EQ(coord.m_EdgeList[0]->part_id(), 1u);
    EXPECT_EQ(coord.m_EdgeList[2]->part_id(), 2u);
    EXPECT_EQ(coord.m_EdgeList[1]->part_id(), 2u);

    // With one solid the hole keeps its number.
    CVND_SubSection_Coord single = SquareWithHole();
    single.m_EdgeList[1]->set_part_id(7);
    single.FillPartId();
    EXPECT_EQ(single.m_EdgeList[0]->part_id(), 1u);
    EXPECT_EQ(single.m_EdgeList[1]->part_id(), 7u);
}

TEST(CoordSubSection, ArchiveKeepsPointsAndEdgesAndDropsEmptyEntries) {
    CVND_SubSection_Coord coord = SquareWithHole();
    auto rect = std::make_unique<CVND_SectionRect>();
    rect->m_l.SetValue(2.0);
    coord.m_EdgeList.push_back(std::move(rect));
    coord.m_EdgeList.push_back(nullptr);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { coord.Serialize(ar); });
    CVND_SubSection_Coord back;
    back.AddCoor(1, 9, 9);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    coord.m_EdgeList.pop_back();
    // Stored again, it gives the bytes of the outline without its empty
    // entry.
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) ==
                StoreBytes([&](CArchive& ar) { coord.Serialize(ar); }))
        << "stored again";
    stored_forms::ExpectSameJsonForm(coord, back);
    ASSERT_EQ(back.m_EdgeList.size(), 3u);
    EXPECT_TRUE(dynamic_cast<CVND_SectionRect*>(back.m_EdgeList[2].get()));

    // The kind's record after the base's: version 1, then the point count.
    const Bytes base = StoreBytes([&](CArchive& ar) { coord.CVND_SubSection::Serialize(ar); });
    EXPECT_EQ(bytes.substr(base.size(), 8), ByteBuilder().Int32(1).Int32(8).bytes());
    Bytes later = bytes;
    later.replace(base.size(), 4, ByteBuilder().Int32(2).bytes());
    EXPECT_TRUE(RaisesArchiveError(later, [&](CArchive& ar) { back.Serialize(ar); }));
}

TEST(CoordSubSection, JsonCarriesClassNamesAndSkipsUnknownEdges) {
    CVND_SubSection_Coord coord = SquareWithHole();
    Json::Value value;
    coord.ToJsonValue(value);
    ASSERT_EQ(value["m_EdgeList"].size(), 2u);
    EXPECT_EQ(value["m_EdgeList"][0]["classname"].asString(), "CVND_SectionPolygon");
    EXPECT_EQ(value["m_CoorList"].size(), 8u);
    Json::Value unknown;
    unknown["classname"] = "CVND_Unknown";
    value["m_EdgeList"].append(unknown);
    CVND_SubSection_Coord back;
    back.FromJsonValue(value);
    stored_forms::ExpectSameStoredForms(coord, back);
    EXPECT_EQ(dynamic_cast<CVND_SectionPolygon*>(back.m_EdgeList[1].get())->m_nPointList,
              (std::vector<unsigned>{5, 6, 7, 8}));
}

TEST(CoordSubSection, CheckPassesSimpleOutlinesAndCollectsCoincidentPoints) {
    std::vector<int> repeated = {9};
    EXPECT_TRUE(SquareWithHole().Check(repeated, ""));
    EXPECT_TRUE(repeated.empty());

    // Point 5 lies within 0.001 of point 1: no segment ends there.
    CVND_SubSection_Coord closed = CoordOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0.0005, 0}}, {{1, 2, 3, 4, 5}});
    EXPECT_TRUE(closed.Check(repeated, ""));
    EXPECT_EQ(repeated, (std::vector<int>{5}));
    std::vector<int> boundary;
    CVND_SubSection_Coord::CompactIndices(boundary, {1, 2, 3, 4}, repeated);
    EXPECT_EQ(boundary, (std::vector<int>{1, 2, 3, 4}));
}

TEST(CoordSubSection, CheckRefusesCrossingsPointsOnEdgesAndBadSolidCounts) {
    CapturingSink sink;
    std::vector<int> repeated;
    const CString crossing = Message(
        "前缀,截面\"腹板\"必须是首尾相连的多边形，索引号[%d]与前一点的连线，不能与不相邻的边相交。", 4);
    EXPECT_FALSE(CoordOutline({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {{1, 2, 3, 4}}).Check(repeated, "前缀"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, crossing));

    sink.Clear();
    EXPECT_FALSE(CoordOutline({{0, 0}, {10, 0}, {10, 10}, {5, 0}}, {{1, 2, 3, 4}}).Check(repeated, "前缀"));
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{
                  Message("前缀,截面\"腹板\"必须是依次相连的多边形，索引号[%d]的点不能落在不相邻的边上。", 4),
                  "前缀,错误点的X坐标表达式\"\"数值[5.000000],Y坐标表达式\"\"数值[0.000000]。"}));

    const CString oneSolid = "前缀,截面\"腹板\"，应该有且仅有一个实区。";
    CVND_SubSection_Coord twoSolids =
        CoordOutline({{0, 0}, {4, 0}, {4, 4}, {10, 0}, {14, 0}, {14, 4}}, {{1, 2, 3}, {4, 5, 6}}, {true, true});
    sink.Clear();
    EXPECT_FALSE(twoSolids.Check(repeated, "前缀"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, oneSolid));
    twoSolids.set_spc_mothed(1);
    EXPECT_TRUE(twoSolids.Check(repeated, "前缀"));

    sink.Clear();
    EXPECT_FALSE(CoordOutline({{0, 0}}, {}).Check(repeated, "前缀"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, oneSolid));

    // A number outside the list fails without a message.
    sink.Clear();
    EXPECT_FALSE(CoordOutline({{0, 0}, {4, 0}, {4, 4}}, {{1, 2, 4}}).Check(repeated, "前缀"));
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(CoordSubSection, LineTestsHonourEndsShortSegmentsAndTheClosingAllowance) {
    const std::vector<CLine2> lines = {CLine2(0, 0, 10, 0), CLine2(10, 0, 10, 10)};
    EXPECT_FALSE(CVND_SubSection_Coord::IsPointOffLines(lines, CDblPoint(5, 0), false));
    EXPECT_TRUE(CVND_SubSection_Coord::IsPointOffLines(lines, CDblPoint(5, 0), true));
    EXPECT_FALSE(CVND_SubSection_Coord::IsPointOffLines(lines, CDblPoint(10.0005, 10), true));
    EXPECT_TRUE(CVND_SubSection_Coord::IsPointOffLines(lines, CDblPoint(5, 1), false));

    EXPECT_TRUE(CVND_SubSection_Coord::IsLineCrossingFree(lines, CLine2(10, 10, 0, 10), false));
    // The closing segment meets its predecessor and the first segment.
    const std::vector<CLine2> ring = {CLine2(0, 0, 10, 0), CLine2(10, 0, 10, 10), CLine2(10, 10, 0, 10)};
    EXPECT_TRUE(CVND_SubSection_Coord::IsLineCrossingFree(ring, CLine2(0, 10, 0, 0), true));
    EXPECT_FALSE(CVND_SubSection_Coord::IsLineCrossingFree(ring, CLine2(0, 10, 0, 0), false));
    EXPECT_TRUE(CVND_SubSection_Coord::IsLineCrossingFree(ring, CLine2(5, -1, 5, -0.998), false));
}

TEST(CoordSubSection, CompactIndicesRenumbersPastDistinctRemovedNumbers) {
    std::vector<int> out = {7};
    CVND_SubSection_Coord::CompactIndices(out, {1, 2, 4, 5}, {3});
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4}));
    CVND_SubSection_Coord::CompactIndices(out, {1, 2, 4, 5}, {3, 3});
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4}));
    CVND_SubSection_Coord::CompactIndices(out, {5, 2, 1}, {1, 4});
    EXPECT_EQ(out, (std::vector<int>{3, 1}));
}

TEST(CoordSubSection, MeshInputKeepsAHoleThatTouchesTheOutline) {
    CVND_SubSection_Coord coord =
        CoordOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {4, 4}, {6, 4}, {10, 10}}, {{1, 2, 3, 4}, {5, 6, 7}});
    std::vector<CVnPoint2DEx> points;
    std::vector<int> outer;
    std::vector<std::vector<int>> holes;
    coord.GetSectionInfo(points, outer, holes);
    EXPECT_EQ(points.size(), 6u);
    EXPECT_EQ(outer, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(holes, (std::vector<std::vector<int>>{{5, 6, 3}}));
}

TEST(CoordSubSection, MeshInputDropsWhatClosesARingOrRepeatsANumber) {
    std::vector<CVnPoint2DEx> points;
    std::vector<int> outer;
    std::vector<std::vector<int>> holes;
    // Point 5 at the place of point 1 closes the ring.
    CoordOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{1, 2, 3, 4, 5}}).GetSectionInfo(points, outer, holes);
    EXPECT_EQ(points.size(), 4u);
    EXPECT_EQ(outer, (std::vector<int>{1, 2, 3, 4}));
    // The first number given again keeps its node.
    CoordOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{1, 2, 3, 4, 1}}).GetSectionInfo(points, outer, holes);
    EXPECT_EQ(points.size(), 4u);
    EXPECT_EQ(outer, (std::vector<int>{1, 2, 3, 4}));
    // The hole's coincident point follows the point it coincides with.
    CoordOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {2, 2}, {0, 0}, {8, 2}}, {{1, 2, 3, 4}, {5, 6, 7}})
        .GetSectionInfo(points, outer, holes);
    EXPECT_EQ(points.size(), 6u);
    EXPECT_EQ(holes, (std::vector<std::vector<int>>{{5, 1, 6}}));
}

TEST(CoordSubSection, MeshInputOfABadOrMultiSolidOutlineIsTheDataError) {
    CapturingSink sink;
    std::vector<CVnPoint2DEx> points;
    std::vector<int> outer;
    std::vector<std::vector<int>> holes = {{1}};
    const CString dataError = ",截面\"腹板\"数据有误，无法计算截面特性。";
    CoordOutline({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {{1, 2, 3, 4}}).GetSectionInfo(points, outer, holes);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, dataError));
    EXPECT_TRUE(points.empty() && outer.empty() && holes.empty());

    // Two solids pass the check in the multi-solid mode, but one outer
    // boundary cannot hold both.
    CVND_SubSection_Coord twoSolids =
        CoordOutline({{0, 0}, {4, 0}, {4, 4}, {10, 0}, {14, 0}, {14, 4}}, {{1, 2, 3}, {4, 5, 6}}, {true, true});
    twoSolids.set_spc_mothed(1);
    sink.Clear();
    twoSolids.GetSectionInfo(points, outer, holes);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError), (std::vector<CString>{dataError}));
    EXPECT_TRUE(points.empty() && outer.empty());
}

TEST(CoordSubSection, AreasAndPerimetersOfSolidsAndHoles) {
    const CVND_SubSection_Coord coord = SquareWithHole();
    double outer = -1, inner = -1;
    EXPECT_TRUE(coord.GetArea2(outer, inner));
    EXPECT_NEAR(outer, 100, 1e-9);
    EXPECT_NEAR(inner, 36, 1e-9);
    EXPECT_TRUE(coord.GetPerimeter(outer, inner));
    EXPECT_NEAR(outer, 40, 1e-9);
    EXPECT_NEAR(inner, 24, 1e-9);
    EXPECT_TRUE(CVND_SubSection_Coord().GetArea2(outer, inner));
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(inner, 0);
}
