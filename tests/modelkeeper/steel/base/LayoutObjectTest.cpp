// The layouts of a bar or tendon item: editing them with their ids and
// cached shapes, the shape of a layout on the fixture girder, the sideways
// shift of inclined layouts, and the stored forms.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "modelkeeper/steel/base/CVnLayoutObject.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/models/SteelGirder.h"

namespace {

class LayoutObject : public CVnLayoutObject {
public:
    using CVnLayoutObject::CalcOneItemShape;
    using CVnLayoutObject::m_mapShape;
};

ShapeData Marked(double length) {
    ShapeData shape;
    shape.m_dLength = length;
    return shape;
}

TEST(LayoutObjectEdits, ModifyingAndDeletingKeepTheOtherIdsAndShapes) {
    LayoutObject item;
    item.AddLay("PHB", -50, "A", 1);
    item.AddLay("PHB", -225, "B", 1);
    item.AddLay("PHB", -400, "C", 1);
    EXPECT_EQ(item.GetModifyFlag() & 1, 1u);
    std::vector<unsigned> ids;
    item.GetLayoutItemIDs(ids);
    ASSERT_EQ(ids.size(), 3u);
    for (unsigned id : ids) item.m_mapShape[id] = Marked(id);

    item.SetModifyFlag(0);
    ASSERT_EQ(item.DeleteLay("B"), 1);
    EXPECT_EQ(item.GetModifyFlag() & 1, 1u) << "a deletion is a change like an addition";
    EXPECT_EQ(item.DeleteLay("B"), 0);
    EXPECT_EQ(item.m_mapShape.count(ids[1]), 0u);
    ShapeData kept;
    ASSERT_TRUE(item.GetItemShapeData(ids[0], kept));
    EXPECT_EQ(kept.m_dLength, ids[0]);
    ASSERT_TRUE(item.GetItemShapeData(ids[2], kept));
    EXPECT_EQ(kept.m_dLength, ids[2]);

    const std::vector<CVnLayoutItem> replacements{CVnLayoutItem("PHT", 50, "A1", 2), CVnLayoutItem("PHT", 60, "A2", 1),
                                                  CVnLayoutItem("PHT", 70, "A3", 1)};
    item.SetModifyFlag(0);
    EXPECT_EQ(item.ModifyLay("A", replacements), ids[0]);
    ASSERT_EQ(item.GetLayout().size(), 4u);
    EXPECT_EQ(item.GetLayout()[0].m_nInstanceID, ids[0]);
    EXPECT_EQ(item.GetLayout()[0].m_strName, CString("A1"));
    EXPECT_EQ(item.GetLayout()[2].m_nInstanceID, replacements[1].m_nInstanceID);
    EXPECT_EQ(item.GetLayout()[3].m_nInstanceID, replacements[2].m_nInstanceID);
    EXPECT_EQ(item.m_mapShape.count(ids[0]), 0u);
    EXPECT_EQ(item.GetModifyFlag(), 1u);
    EXPECT_EQ(item.ModifyLay("无", {}), 0xFFFFFFFFu);
    EXPECT_EQ(item.GetInstanceCatenationCount(ids[0]), 2);
    EXPECT_EQ(item.GetInstanceCatenationCount(0xFFFFFFF0u), 1);
}

TEST(LayoutObjectEdits, IdsMoveTheirShapesAndRenamesFollowTheMap) {
    LayoutObject item;
    item.AddLay("PHB", -50, "A", 1);
    const unsigned old = item.GetLayout()[0].m_nInstanceID;
    item.m_mapShape[old] = Marked(7);
    item.ReMallocIDs();
    const unsigned renewed = item.GetLayout()[0].m_nInstanceID;
    EXPECT_NE(renewed, old);
    double length = 0;
    EXPECT_TRUE(item.GetOneTendonShapeLength(renewed, length));
    EXPECT_EQ(length, 7);
    EXPECT_FALSE(item.GetOneTendonShapeLength(old, length));
    // The only cached shape answers for an id without one, list A only.
    std::vector<CDblPoint3> points{{1, 2, 3}};
    EXPECT_TRUE(item.GetOneTendonShape(12345, points, 1));
    EXPECT_FALSE(item.GetOneTendonShape(12345, points, 0));
    item.ReplaceRefLine({{"PHB", "PHT"}}, 1);
    EXPECT_EQ(item.GetLayout()[0].m_strRefLineName, CString("PHT"));
    EXPECT_EQ(item.GetLayout()[0].m_dOffset, 50);
    item.ResetIDs();
    EXPECT_EQ(item.GetLayout()[0].m_nInstanceID, 0xFFFFFFFFu);
}

// The crossing queries read the cached shape in place: the readers hand out
// the cache itself (no copy) by the same rules as the copying ones.
TEST(LayoutObjectEdits, InPlaceReadersGiveTheCachedShapeByTheCopyingRules) {
    LayoutObject item;
    item.AddLay("PHB", -50, "A", 1);
    const unsigned id = item.GetLayout()[0].m_nInstanceID;
    EXPECT_EQ(item.FindItemShape(id), nullptr);
    item.m_mapShape[id] = Marked(3);
    item.m_mapShape[id].m_vecPointA = {{1, 2, 3}};
    item.m_mapShape[id].m_vecPointB = {{4, 5, 6}, {7, 8, 9}};
    ASSERT_EQ(item.FindItemShape(id), &item.m_mapShape[id]);
    EXPECT_EQ(item.FindItemShape(id + 1), nullptr);
    EXPECT_EQ(item.FindOneTendonShape(id, 1), &item.m_mapShape[id].m_vecPointA);
    EXPECT_EQ(item.FindOneTendonShape(id, 0), &item.m_mapShape[id].m_vecPointB);
    // An id without a shape: the only cached shape for list A, none for B.
    EXPECT_EQ(item.FindOneTendonShape(id + 1, 1), &item.m_mapShape[id].m_vecPointA);
    EXPECT_EQ(item.FindOneTendonShape(id + 1, 0), nullptr);
    item.m_mapShape[id + 1] = Marked(4);
    EXPECT_EQ(item.FindOneTendonShape(id + 2, 1), nullptr) << "two cached shapes: none is the only one";
    ShapeData copy;
    ASSERT_TRUE(item.GetItemShapeData(id, copy));
    EXPECT_EQ(copy.m_vecPointB.size(), 2u);
    EXPECT_EQ(copy.m_dLength, 3);
}

TEST(LayoutObjectArchive, LayoutsAndShapesRoundTripAndOldShapesLoad) {
    LayoutObject item;
    item.AddLay("PHB", -50, "A", 1);
    item.SetIgnoreFlag(1);
    ShapeData shape = Marked(123);
    shape.m_strStartSubSection = "顶板";
    shape.m_vecPointA = {{0, 0, 0}, {1, 2, 3}};
    MakeLineCurve(shape.m_ElevationCurve, {0, 60}, {100, 60}, "ZJ0");
    item.m_mapShape[item.GetLayout()[0].m_nInstanceID] = shape;
    const Bytes layouts = StoreBytes([&](CArchive& ar) { item.Serialize(ar); });
    const Bytes cache = StoreBytes([&](CArchive& ar) { item.SerializeCacheData(ar); });
    LayoutObject back;
    EXPECT_EQ(LoadBytes(layouts, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { back.SerializeCacheData(ar); }), 0u);
    ASSERT_EQ(back.GetLayout().size(), 1u);
    EXPECT_EQ(back.GetIgnoreFlag(), 1);
    ShapeData read;
    ASSERT_TRUE(back.GetItemShapeData(back.GetLayout()[0].m_nInstanceID, read));
    EXPECT_EQ(read.m_strStartSubSection, CString("顶板"));
    EXPECT_EQ(read.m_vecPointA.size(), 2u);
    EXPECT_EQ(read.m_ElevationCurve.GetName(), CString("ZJ0"));
    double start = -1, end = -1;
    EXPECT_TRUE(back.GetOneTendonFromCompStartDistance(back.GetLayout()[0].m_nInstanceID, start, end));
    EXPECT_EQ(end, 100);

    // Version 2: the length, nothing of the anchorages.
    const Bytes emptyCurve = ByteBuilder().Int32(1).Text("").Int32(0).bytes();
    const Bytes version2 =
        ByteBuilder().Int32(2).Double(250).bytes() + emptyCurve + emptyCurve + ByteBuilder().Int32(0).Int32(0).bytes();
    ShapeData old;
    EXPECT_EQ(LoadBytes(version2, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_dLength, 250);
    EXPECT_TRUE(old.m_strStartSubSection.IsEmpty());
    EXPECT_EQ(old.m_dStartAngle, 0);
    EXPECT_EQ(old.m_nEndSectionID, 0);
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(6).bytes(), [&](CArchive& ar) { old.Serialize(ar); }));

    // A point count beyond the stored bytes fails the cache, which is dropped.
    const Bytes huge = ByteBuilder().Int32(1).Int32(1).Int32(5).Int32(2).Double(0).bytes() + emptyCurve + emptyCurve +
                       ByteBuilder().Int32(2000000000).bytes();
    EXPECT_TRUE(RaisesArchiveError(huge, [&](CArchive& ar) { back.SerializeCacheData(ar); }));
    EXPECT_TRUE(back.m_mapShape.empty());

    // A layout count beyond a million reads as none.
    const Bytes many = ByteBuilder().Int32(1).Int32(0).Int32(0).Int32(1000001).bytes();
    EXPECT_EQ(LoadBytes(many, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(back.GetLayout().empty());
}

class LayoutOnGirder : public ::testing::Test {
protected:
    void SetUp() override {
        steel_girder::AddMainGirder(m_model);
        m_list.SetComponentList(&m_model, {"主梁"});
        m_list.UpdateFrameRefLines(&m_model);
        m_item.SetModel(&m_model);
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    RefComList m_list;
    LayoutObject m_item;
};

TEST_F(LayoutOnGirder, ABarAlongTheBottomTakesAPointAtEveryElementEnd) {
    m_item.AddLay("PHB", -50, "ZJ0_1", 1);
    const CVnLayoutItem layout = m_item.GetLayout()[0];
    CQVCurve elevation;
    MakeLineCurve(elevation, {50, 60}, {29950, 60}, "ZJ0");
    // The plan side line of the bar's side, 50 inside it.
    CQVCurve side = m_list.GetRefLineMap(kPlanePlan).at("PHB").m_Curve;
    side.SelfMove(0, -50);
    CQVCurve plan;
    ClipCurveToRange(plan, side, elevation);
    m_item.CalcOneItemShape(layout, m_list, elevation, plan, 0, 0);
    ShapeData shape;
    ASSERT_TRUE(m_item.GetItemShapeData(layout.m_nInstanceID, shape));
    EXPECT_EQ(shape.m_dLength, 0);
    ASSERT_EQ(shape.m_vecPointA.size(), 11u);
    ASSERT_EQ(shape.m_vecPointB.size(), 11u);
    // The bar lies 50 inside the side at 400 and 60 above the bottom: at
    // section point (350, 60). The girder runs along global x from the
    // origin with its section's first axis to the right of its run (global
    // -y) and its second up (global z), so the point at station x is
    // (x, -350, 60).
    const double stations[] = {50, 3000, 6000, 9000, 12000, 15000, 18000, 21000, 24000, 27000, 29950};
    for (std::size_t i = 0; i < 11; ++i) {
        const CDblPoint3 expected(stations[i], -350, 60);
        EXPECT_NEAR((shape.m_vecPointA[i] - expected).Length(), 0, 1e-9) << i;
        EXPECT_NEAR((shape.m_vecPointB[i] - expected).Length(), 0, 1e-9) << i;
    }
    EXPECT_TRUE(m_item.GetErrorMessage().empty());

    // Beyond the girder nothing is found: one message, an empty shape.
    CQVCurve away;
    MakeLineCurve(away, {40000, 60}, {45000, 60}, "远");
    m_item.CalcOneItemShape(layout, m_list, away, away, 0, 1);
    ASSERT_EQ(m_item.GetErrorMessage().size(), 1u);
    EXPECT_EQ(m_item.GetErrorMessage()[0].second, CString("主梁中竖弯名<远>的钢束<ZJ0_1>计算三维形状失败"));
    EXPECT_EQ(m_item.GetErrorMessage()[0].first, 0);
}

TEST_F(LayoutOnGirder, AnchoragesTakeTheSectionAndSubSectionAtBothEnds) {
    m_item.AddLay("PHB", -50, "N1", 1);
    const CVnLayoutItem layout = m_item.GetLayout()[0];
    std::unique_ptr<CQVCurve> elevation(NewPolylineCurve({{50, 60}, {15000, 600}, {29950, 60}}));
    elevation->SetName("N");
    CQVCurve side = m_list.GetRefLineMap(kPlanePlan).at("PHB").m_Curve;
    side.SelfMove(0, -50);
    CQVCurve plan;
    ClipCurveToRange(plan, side, *elevation);
    m_item.CalcOneItemShape(layout, m_list, *elevation, plan, 0, 1);
    m_item.FillItemMaoGuInfo(layout, m_list, 0);
    ShapeData shape;
    ASSERT_TRUE(m_item.GetItemShapeData(layout.m_nInstanceID, shape));
    // Of the straight run up to the bend only its ends stay; the run that
    // reaches the end keeps every point: 50, 15000, 18000, ..., 27000, 29950.
    ASSERT_EQ(shape.m_vecPointA.size(), 7u);
    EXPECT_NEAR(shape.m_vecPointA[1].x, 15000, 1e-6);
    EXPECT_NEAR(shape.m_vecPointA[2].x, 18000, 1e-6);
    EXPECT_NEAR(shape.m_dLength, 2 * std::hypot(14950.0, 540.0), 1e-6);
    EXPECT_EQ(shape.m_strStartSubSection, CString("矩形"));
    EXPECT_EQ(shape.m_strEndSubSection, CString("矩形"));
    EXPECT_EQ(shape.m_dStartHeight, 60);
    EXPECT_EQ(shape.m_dEndHeight, 60);
    EXPECT_NEAR(shape.m_dStartAngle, std::atan2(540.0, 14950.0), 1e-12);
    EXPECT_NEAR(shape.m_dEndAngle, std::atan2(-540.0, 14950.0), 1e-12);
    EXPECT_NE(shape.m_nStartSectionID, 0);

    // A point outside every sub-section: the main one, or the nearest
    // concrete one.
    std::vector<CVND_CompElement*> elements;
    m_list.GetElementList(&m_model, elements);
    const CVND_SectionInst& section = *elements[0]->GetSectionInst(1);
    EXPECT_EQ(GetAnchorSubSectionName(CDblPoint(0, 2000), section, 1), CString("矩形"));
    EXPECT_EQ(GetAnchorSubSectionName(CDblPoint(0, 2000), section, 0), CString("矩形"));
}

TEST_F(LayoutOnGirder, AnInclinedLayoutShiftsByItsHeightAboveTheLine) {
    CVnLayoutItem layout("PHB", -50, "斜", 1);
    layout.m_dInclination = 30;
    const double base = m_list.GetRefLineMap(kPlaneSection).at("PHB").m_ptBase.y;
    double shift = 0;
    ASSERT_TRUE(m_list.GetItemPointOnElement(layout, nullptr, 0, CDblPoint3(0, base + 100, 0), shift));
    EXPECT_NEAR(shift, std::tan(30 * 3.14159265358979323846 / 180) * 100, 1e-9);
    EXPECT_NEAR(shift, 57.735, 1e-3);
    layout.m_dInclination = 0;
    EXPECT_FALSE(m_list.GetItemPointOnElement(layout, nullptr, 0, CDblPoint3(0, base + 100, 0), shift));
    EXPECT_EQ(shift, 0);
    layout.m_dInclination = 30;
    layout.m_strRefLineName = "无";
    EXPECT_FALSE(m_list.GetItemPointOnElement(layout, nullptr, 0, CDblPoint3(0, 100, 0), shift));
}

}  // namespace
