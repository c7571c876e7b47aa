// Runs of distributed steel: normalising, windows, crossings, texts,
// equality, stored forms, and their placement on target components.
#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/steel/reference/CConstructionLine.h"
#include "modelkeeper/steel/sets/CVnGuJin.h"
#include "modelkeeper/steel/sets/CVnJiaJinLei.h"
#include "modelkeeper/steel/table/CVn_Rib.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "modelkeeper/steel/reference/RefComponentManager.h"
#include "platform/afx/CException.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ByteBuilder.h"
#include "support/CapturingSink.h"
#include "support/bytes/StoredForms.h"

namespace {

CVnGuJinItem StirrupRun(double start, double spacing, int count) {
    CVnGuJinItem item;
    item.m_dStartPos = start;
    item.m_dSpacing = spacing;
    item.m_nCount = count;
    return item;
}

TEST(DistributedSteel, ANegativeSpacingIsTurnedIntoTheSamePositionsAscending) {
    CVnGuJinItem item = StirrupRun(1000, -200, 4);
    CVnGuJinItem::FormatData(item);
    EXPECT_EQ(item.m_dStartPos, 400);
    EXPECT_EQ(item.m_dSpacing, 200);
    std::vector<double> positions;
    item.GetDistributedDistance(positions);
    EXPECT_EQ(positions, (std::vector<double>{400, 600, 800, 1000}));
}

TEST(DistributedSteel, AWindowGivesItsRunsRelativeToItsStartWithBoundsInside) {
    CVnGuJin set;
    set.m_vecItem = {StirrupRun(0, 200, 10), StirrupRun(1000, -200, 3), StirrupRun(2000, 100, 2)};
    std::vector<CVnGuJinItem> window;
    set.GetSubItem(500, 900, window);
    // 600 and 800 of the first; 600 and 800 of the reversed second (600,
    // 800, 1000); none of the third.
    ASSERT_EQ(window.size(), 2u);
    EXPECT_EQ(window[0].m_dStartPos, 100);
    EXPECT_EQ(window[0].m_nCount, 2);
    EXPECT_EQ(window[1].m_dStartPos, 100);
    EXPECT_EQ(window[1].m_dSpacing, 200);
    EXPECT_EQ(window[1].m_nCount, 2);
    window.clear();
    set.GetSubItem(600, 800, window);
    EXPECT_EQ(window[0].m_nCount, 2) << "a position on a bound is inside";

    const CVnGuJinItem item = StirrupRun(0, 200, 10);
    EXPECT_EQ(item.IsCross(600, 800), 1);
    EXPECT_EQ(item.IsCross(650, 800), 0) << "800 is not below the upper bound";
    CVnGuJinItem piece;
    piece.m_dDiameter = 10;
    piece.m_nLegs = 2;
    EXPECT_DOUBLE_EQ(piece.GetArea(), 157.07963267948966);
}

TEST(DistributedSteel, ExtendDataAndLineRenamesWriteTheLocationTexts) {
    CVnGuJinItem item = StirrupRun(100, 150, 5);
    item.UpdateExtendData("GJ1");
    EXPECT_EQ(item.m_vecLocation,
              (std::vector<CString>{"GJ1", "左端线", "100", "左端线", "700", "150"}));
    EXPECT_EQ(item.GetName(), CString("GJ1"));
    item.ReplaceRefLine({{"左端线", "右端线"}});
    EXPECT_EQ(item.m_vecLocation[1], CString("右端线"));
    EXPECT_EQ(item.m_vecLocation[3], CString("右端线"));

    CVnGuJinItem few;
    few.m_vecLocation = {"GJ", "左端线", "0"};
    few.ReplaceRefLine({{"左端线", "右端线"}});
    EXPECT_EQ(few.m_vecLocation[1], CString("左端线")) << "fewer than four texts stay";
    EXPECT_EQ(CVnGuJinItem().GetName(), CString());
}

TEST(DistributedSteel, EqualityComparesEachKindsFieldsWithinATenth) {
    CVnGuJinItem a = StirrupRun(0, 100, 3), b = a;
    b.m_dStartPos = 0.05;
    b.m_dTensileStrength = 1;  // not a stirrup field
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(static_cast<const CVnDistributedSteel&>(a) == static_cast<const CVnDistributedSteel&>(b));
    b.m_Material.m_nID = 3;
    EXPECT_FALSE(a == b);

    JJLData x, y;
    x.m_masterName.m_strName = "顶板";
    y.m_masterName.m_strName = "腹板";
    EXPECT_EQ(JJLData::IsEqual({x, x}, {x, y}), 1);
    EXPECT_EQ(JJLData::IsEqual({x, y}, {x, x}), 0);
    EXPECT_EQ(JJLData::IsEqual({}, {}), 1);
    EXPECT_EQ(JJLData::IsEqual({x}, {}), 0);
    CVnJiaJinLeiItem p, q;
    p.m_vecJJLData = {x};
    q.m_vecJJLData = {y};
    EXPECT_FALSE(p == q);
}

TEST(DistributedSteel, StiffenerChecksReportMissingAndUnknownParentPlates) {
    CapturingSink sink;
    CVnJiaJinLei set;
    CVnJiaJinLeiItem bare;
    bare.m_dStartPos = 0, bare.m_dSpacing = 1000, bare.m_nCount = 3;
    bare.m_vecLocation = {"HJ1"};
    CVnJiaJinLeiItem wrong = bare;
    wrong.m_vecLocation = {"HJ2"};
    JJLData row;
    row.m_masterName.m_strName = "底板";
    wrong.m_vecJJLData = {row};
    set.m_vecItem = {bare, wrong};
    set.CheckData(0, 1500, "S1", {"顶板", "腹板"});
    set.CheckData(5000, 6000, "S2", {"顶板"});  // no position there
    ASSERT_EQ(sink.Messages().size(), 2u);
    EXPECT_EQ(sink.Messages()[0].messageType, hostlink::kMessageError);
    EXPECT_EQ(sink.Messages()[0].text, CString("横向加劲肋<HJ1>在截面<S1>处未定义母板"));
    EXPECT_EQ(sink.Messages()[1].messageType, hostlink::kMessageWarning);
    EXPECT_EQ(sink.Messages()[1].text, CString("横向加劲肋<HJ2>在截面<S1>处的母板名称<底板>有误"));
}

TEST(DistributedSteel, RibTypesAreFoundByNameThenById) {
    CVnJiaJinLeiItem item;
    JJLData named, byId, unknown;
    named.m_typeName = NameIDStruc("U1", NameIDStruc::kNoID);
    byId.m_typeName = NameIDStruc("X", 5);
    unknown.m_typeName = NameIDStruc("X", 7);
    unknown.m_masterName = NameIDStruc("顶板", 2);
    item.m_vecJJLData = {named, byId, unknown};
    CVnJiaJinLeiItem::UpdateTypeName(item, {{"U1", 3}, {"T1", 5}});
    EXPECT_EQ(item.m_vecJJLData[0].m_typeName, NameIDStruc("U1", 3));
    EXPECT_EQ(item.m_vecJJLData[1].m_typeName, NameIDStruc("T1", 5));
    EXPECT_EQ(item.m_vecJJLData[2].m_typeName, NameIDStruc("X", 7));
    EXPECT_EQ(item.m_vecJJLData[2].m_masterName, NameIDStruc("顶板", 2));
}

TEST(DistributedSteel, StoredFormsKeepEveryFieldAndReadOlderVersions) {
    CVnJiaJinLei set;
    set.m_bReadOnly = 1;
    CVnJiaJinLeiItem item;
    item.m_dStartPos = 12, item.m_dSpacing = -3, item.m_nCount = 4, item.m_nLegs = 5, item.m_dDiameter = 16;
    item.m_Material = NameIDStruc("HRB400", 9);
    item.m_strRefPlane = "参考面", item.m_strPlateMaterial = "Q345", item.m_strBarMaterial = "HRB400";
    JJLData row;
    row.m_masterName = NameIDStruc("顶板", 1), row.m_typeName = NameIDStruc("U1", 3), row.m_layoutSide = 1;
    item.m_vecJJLData = {row};
    item.m_vecLocation = {"HJ", "左端线", "0", "右端线", "0", "0"};
    set.m_vecItem = {item};
    const CVnJiaJinLei back = stored_forms::ExpectStoredFormsKept(set);
    ASSERT_EQ(back.m_vecItem.size(), 1u);
    EXPECT_EQ(back.m_bReadOnly, 1);
    EXPECT_EQ(back.m_vecItem[0].m_strRefPlane, CString("参考面"));
    EXPECT_EQ(back.m_vecItem[0].m_vecLocation, item.m_vecLocation);

    // Version 1: legs before diameter, then the material's name alone.
    ByteBuilder first;
    first.Int32(1).F64(100).F64(200).Int32(4).F64(12).Text("HPB300").Int32(3).Int32(0).Int32(0).Text("")
        .Int32(0).F64(400).F64(0).F64(206000).F64(0).Int32(0).Text("腹板").Int32(1).F64(8).Int32(2);
    CVnGuJinItem old;
    const Bytes withItemVersion = ByteBuilder(first).Int32(1).bytes();
    EXPECT_EQ(LoadBytes(withItemVersion, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_nLegs, 4);
    EXPECT_EQ(old.m_dDiameter, 12);
    EXPECT_EQ(old.m_Material, NameIDStruc("HPB300", NameIDStruc::kNoID));
    EXPECT_EQ(old.m_strLabel, CString("腹板"));
    EXPECT_EQ(old.m_nLegs2, 2);
    EXPECT_TRUE(old.m_strPlateMaterial.IsEmpty());

    // Older forms of a plate row and a rib type.
    JJLData oldRow;
    EXPECT_EQ(LoadBytes(ByteBuilder().Int32(1).Text("顶板").Int32(1).Text("U1").Int32(0).bytes(),
                        [&](CArchive& ar) { oldRow.Serialize(ar); }),
              0u);
    EXPECT_EQ(oldRow.m_masterName.m_strName, CString("顶板"));
    EXPECT_EQ(oldRow.m_typeName.m_strName, CString("U1"));
    CVn_Rib rib;
    EXPECT_EQ(LoadBytes(ByteBuilder().Int32(1).Text("U1").Int32(0).Int32(3).F64s({280, 8, 170, 0, 300}).bytes(),
                        [&](CArchive& ar) { rib.Serialize(ar); }),
              0u);
    EXPECT_EQ(rib.m_typeName, NameIDStruc("U1", NameIDStruc::kNoID));
    EXPECT_EQ(rib.m_nType, 3);
    EXPECT_EQ(rib.m_hs, 280);
    EXPECT_EQ(rib.m_bt, 170);
    EXPECT_EQ(rib.m_bs, 300);

    // Versions nobody wrote cannot be read on.
    for (const Bytes& bytes : {ByteBuilder().Int32(5).bytes(), ByteBuilder().Int32(0).bytes()}) {
        EXPECT_TRUE(RaisesArchiveError(bytes, [](CArchive& ar) { CVnGuJinItem().Serialize(ar); }));
        EXPECT_TRUE(RaisesArchiveError(bytes, [](CArchive& ar) { CVnGuJin().Serialize(ar); }));
        EXPECT_TRUE(RaisesArchiveError(bytes, [](CArchive& ar) { JJLData().Serialize(ar); }));
        EXPECT_TRUE(RaisesArchiveError(bytes, [](CArchive& ar) { CVn_Rib().Serialize(ar); }));
    }
}

// Target components 30,000 long: the end lines at 0 and 30000, the top
// edge at 1200, and supports D1 at 0, D2 at 10000 and D3 at 30000.
class PlacementTarget : public ::testing::Test {
protected:
    void SetUp() override {
        AddLine("左端线", kLineLeftEnd, {{0, 0}, {0, 1200}});
        AddLine("右端线", kLineRightEnd, {{30000, 0}, {30000, 1200}});
        AddLine("顶缘线", kLineTopEdge, {{0, 1200}, {30000, 1200}});
        AddLine("D1", kLineSupport, {{0, 0}, {0, 1200}});
        AddLine("D2", kLineSupport, {{10000, 0}, {10000, 1200}});
        AddLine("D3", kLineSupport, {{30000, 0}, {30000, 1200}});
    }

    void AddLine(const char* name, int kind, const std::vector<CDblPoint>& points) {
        CConstructionLine& line = m_list.m_mapRefLineLM[name];
        line.m_strName = name;
        line.m_nKind = kind;
        line.m_nDirection = kind == kLineTopEdge ? kDirectionHeight : kDirectionAcross;
        std::unique_ptr<CQVCurve> curve(NewPolylineCurve(points));
        line.m_Curve = *curve;
    }

    static CVnGuJinItem Placed(const char* name, double spacing, int count, std::vector<CString> texts) {
        CVnGuJinItem item = StirrupRun(0, spacing, count);
        texts.insert(texts.begin(), name);
        item.m_vecLocation = texts;
        return item;
    }

    RefComList m_list;
};

TEST_F(PlacementTarget, RunsOfOneNameChainAndALoneRunIsCountedToItsEndLine) {
    const std::vector<CString> texts = {"左端线", "500", "右端线", "-500", "0"};
    CVnGuJin set;
    set.m_vecItem = {Placed("GJ1@2", 100, 3, texts), Placed("GJ2", 100, 1, texts), Placed("GJ1@0", 100, 5, texts),
                     Placed("GJ1@1", 100, 4, texts)};
    RefComponentManager::UpdateGJLocation(&set, m_list, 0);
    EXPECT_EQ(set.m_vecItem[2].m_dStartPos, 500);
    EXPECT_EQ(set.m_vecItem[2].m_nCount, 5) << "the first of a chain keeps its count";
    EXPECT_EQ(set.m_vecItem[3].m_dStartPos, 1000);
    EXPECT_EQ(set.m_vecItem[0].m_dStartPos, 1400);
    EXPECT_EQ(set.m_vecItem[1].m_dStartPos, 500);
    EXPECT_EQ(set.m_vecItem[1].m_nCount, 291) << "29,000 at 100 and one more";

    // Mirrored along the components the chain runs the other way.
    CVnGuJin mirrored;
    mirrored.m_vecItem = {Placed("GJ1@0", 100, 5, texts), Placed("GJ1@1", 100, 4, texts)};
    RefComponentManager::UpdateGJLocation(&mirrored, m_list, 1);
    EXPECT_EQ(mirrored.m_vecItem[0].m_dSpacing, -100);
    EXPECT_EQ(mirrored.m_vecItem[0].m_dStartPos, -500);
    EXPECT_EQ(mirrored.m_vecItem[0].m_vecLocation[2], CString("-500"));
    EXPECT_EQ(mirrored.m_vecItem[1].m_dSpacing, -100);
    EXPECT_EQ(mirrored.m_vecItem[1].m_dStartPos, -1000);
}

TEST_F(PlacementTarget, MissingLinesLeaveTheRunButRenameItsTexts) {
    m_list.m_mapRefLineLM.erase("顶缘线");
    m_list.m_mapOldRefLineNameLM = {{"左端线", "D2"}};
    CVnGuJinItem item = Placed("GJ", 100, 7, {"左端线", "0", "右端线", "0", "0"});
    item.m_dStartPos = 42;
    item.UpdateLocationByRefLines(m_list, 0, 1);
    EXPECT_EQ(item.m_dStartPos, 42);
    EXPECT_EQ(item.m_nCount, 7);
    EXPECT_EQ(item.m_vecLocation[1], CString("D2"));
}

TEST_F(PlacementTarget, SupportNamesResolveToSupportLines) {
    const struct {
        const char* text;
        const char* line;
        double start;
    } cases[] = {
        {"GJ@D2", "D2", 10000},
        {"GJ@左端线", "左端线", 0},
        {"GJ@D9", "GJ@D9", -1},   // fewer supports: the text stays
        {"GJ@L", "GJ@L", -1},     // no support number: the text stays
    };
    for (const auto& c : cases) {
        CVnGuJinItem item = Placed("GJ", 100, 3, {c.text, "0", "右端线", "0", "0"});
        item.m_dStartPos = -1;
        item.UpdateLocationByAtNames(m_list, 0);
        EXPECT_EQ(item.m_vecLocation[1], CString(c.line)) << c.text;
        EXPECT_EQ(item.m_dStartPos, c.start) << c.text;
    }
}

TEST_F(PlacementTarget, JoiningTrimsEachRunToTheNextAndTheLastToTheRightEnd) {
    const struct {
        const char* name;
        double secondStart;
        int firstCount;  // first run from 10000 at 100 with 11 bars: last at 11000
    } cases[] = {
        {"overlapping by 50 loses a bar", 10950, 10},
        {"250 short gains two", 11250, 13},
        {"150 short stays", 11150, 11},
    };
    for (const auto& c : cases) {
        CVnGuJin set;
        set.m_vecItem = {Placed("A", 100, 11, {"GJ@D2", "0", "右端线", "0", "0"}),
                         Placed("B", 100, 50, {"左端线", "0", "右端线", "0", "0"})};
        set.m_vecItem[1].m_dStartPos = c.secondStart;
        RefComponentManager::UpdateGJLocationEx(&set, m_list);
        ASSERT_EQ(set.m_vecItem.size(), 2u) << c.name;
        EXPECT_EQ(set.m_vecItem[0].m_dStartPos, 10000) << c.name;
        EXPECT_EQ(set.m_vecItem[0].m_nCount, c.firstCount) << c.name;
        // The second run, 50 bars from its start, is stretched or cut to 30000.
        const int toEnd = 50 + static_cast<int>((30000 - (c.secondStart + 4900)) / 100 + 0.5) - 1;
        EXPECT_EQ(set.m_vecItem[1].m_nCount, toEnd) << c.name;
    }
}

TEST_F(PlacementTarget, JoiningKeepsTheRunsWithNothingToJoin) {
    CapturingSink sink;
    CVnGuJin lone;
    lone.m_vecItem = {Placed("A", 100, 11, {"GJ@D2", "0", "右端线", "0", "0"})};
    RefComponentManager::UpdateGJLocationEx(&lone, m_list);
    ASSERT_EQ(lone.m_vecItem.size(), 1u);
    EXPECT_EQ(lone.m_vecItem[0].m_dStartPos, 10000);
    EXPECT_EQ(lone.m_vecItem[0].m_nCount, 11);

    m_list.m_mapRefLineLM.erase("右端线");
    CVnGuJin pair;
    pair.m_vecItem = {Placed("A", 100, 11, {"GJ@D2", "0", "右端线", "0", "0"}), StirrupRun(20000, 100, 3)};
    RefComponentManager::UpdateGJLocationEx(&pair, m_list);
    EXPECT_EQ(pair.m_vecItem.size(), 2u) << "without a right end nothing is joined";

    // A run of spacing 0 keeps its count, with a warning.
    AddLine("右端线", kLineRightEnd, {{30000, 0}, {30000, 1200}});
    CVnGuJin flat;
    flat.m_vecItem = {Placed("A", 0, 4, {"GJ@D2", "0", "右端线", "0", "0"}), StirrupRun(9000, 100, 3)};
    RefComponentManager::UpdateGJLocationEx(&flat, m_list);
    ASSERT_EQ(flat.m_vecItem.size(), 2u);
    EXPECT_EQ(flat.m_vecItem[1].m_nCount, 4);
    EXPECT_EQ(sink.Messages().size(), 1u);
}

}  // namespace
