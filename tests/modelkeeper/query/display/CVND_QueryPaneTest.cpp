// Query panes and query objects: adding records, their combination names,
// effect lists and key texts, and the stored forms.
#include <gtest/gtest.h>

#include "modelkeeper/query/display/CItemShowInfo.h"
#include "modelkeeper/query/CVND_QueryObject.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

CVND_Query PaneTestRecord(int effectType, int effectIndex, const char* position = "") {
    CVND_Query query;
    query.m_nEffectType = effectType;
    query.m_nEffectIndex = effectIndex;
    query.m_strPosition = position;
    return query;
}

CVND_QueryPane PaneTestPane(const char* name, int kind) {
    CVND_QueryPane pane;
    pane.m_strName = name;
    pane.m_nPaneKind = kind;
    return pane;
}

CVND_Query PaneTestCombination(const char* name) {
    CVND_Query query;
    query.m_nCaseKind = 1;
    query.m_strCombName = name;
    return query;
}

TEST(CVND_QueryPane, AnEffectGraphRefusesAPassFlagIndexThatATableTakes) {
    CVND_QueryPane graph = PaneTestPane("G", 2);
    graph.AddQuery(PaneTestRecord(300, 32));
    EXPECT_TRUE(graph.m_vecQuery.empty());
    EXPECT_FALSE(graph.IsShowEffectGraph());
    graph.AddQuery(PaneTestRecord(300, 0));
    EXPECT_EQ(graph.m_vecQuery.size(), 1u);
    EXPECT_TRUE(graph.IsShowEffectGraph());

    CVND_QueryPane table = PaneTestPane("T", 1);
    table.AddQuery(PaneTestRecord(300, 32));
    EXPECT_EQ(table.m_vecQuery.size(), 1u);
    EXPECT_TRUE(table.IsShowTable());
    EXPECT_FALSE(table.IsShowEffectGraph());
}

TEST(CVND_QueryPane, ATableGivesTheEnvelopeOfAllStressPointsTheirCoordinates) {
    CVND_QueryPane table = PaneTestPane("T", 1);
    CVND_Query all = PaneTestRecord(306, 0, "ALL");
    all.m_strItemName = "钢筋应力";
    all.m_strObjectName = "A";
    table.AddQuery(all);
    ASSERT_EQ(table.m_vecQuery.size(), 3u);
    EXPECT_EQ(table.m_vecQuery[1].m_strItemName, "应力点坐标x");
    EXPECT_EQ(table.m_vecQuery[1].m_nEffectIndex, 1);
    EXPECT_EQ(table.m_vecQuery[2].m_strItemName, "应力点坐标y");
    EXPECT_EQ(table.m_vecQuery[2].m_nEffectIndex, 2);
    EXPECT_EQ(table.m_vecQuery[2].m_strObjectName, "A");
    EXPECT_EQ(table.m_vecQuery[2].m_nEffectType, 306);

    // Only that envelope, and only in a table.
    const CVND_Query others[] = {PaneTestRecord(307, 0, "TOP"), PaneTestRecord(307, 1, "ALL"), PaneTestRecord(300, 0, "ALL")};
    for (const CVND_Query& query : others) {
        CVND_QueryPane single = PaneTestPane("T", 1);
        single.AddQuery(query);
        EXPECT_EQ(single.m_vecQuery.size(), 1u) << query.m_nEffectType << "/" << query.m_strPosition.str();
    }
    CVND_QueryPane graph = PaneTestPane("G", 4);
    graph.AddQuery(PaneTestRecord(307, 0, "ALL"));
    EXPECT_EQ(graph.m_vecQuery.size(), 1u);
}

TEST(CVND_QueryPane, CombinationNamesLeaveOutANameTheTextAlreadyHolds) {
    CVND_QueryPane longFirst = PaneTestPane("P", 1);
    longFirst.AddQuery(PaneTestCombination("基本组合A"));
    longFirst.AddQuery(PaneTestCombination("基本组合"));
    longFirst.AddQuery(CVND_Query());
    longFirst.AddQuery(PaneTestCombination("频遇组合"));
    EXPECT_EQ(longFirst.GetCombNameList(), "基本组合A/频遇组合");

    CVND_QueryPane shortFirst = PaneTestPane("P", 1);
    shortFirst.AddQuery(PaneTestCombination("基本组合"));
    shortFirst.AddQuery(PaneTestCombination("基本组合A"));
    EXPECT_EQ(shortFirst.GetCombNameList(), "基本组合/基本组合A");
    EXPECT_EQ(PaneTestPane("E", 1).GetCombNameList(), "");
}

TEST(CVND_QueryPane, TheEffectListAndTheFlagsLookAtTheRecords) {
    CVND_QueryPane pane = PaneTestPane("P", 2);
    for (const int index : {3, 1, 3}) pane.AddQuery(PaneTestRecord(100, index));
    EXPECT_EQ(pane.getEffectList(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(pane.isMultiCombPane());
    EXPECT_FALSE(pane.IsCableColumGraph());
    CVND_Query multi = PaneTestRecord(100, 0);
    multi.m_bMultiComb = true;
    multi.SetCableColumGraph(true);
    pane.AddQuery(multi);
    EXPECT_TRUE(pane.isMultiCombPane());
    EXPECT_FALSE(pane.IsCableColumGraph());  // the first record decides
    std::swap(pane.m_vecQuery.front(), pane.m_vecQuery.back());
    EXPECT_TRUE(pane.IsCableColumGraph());
}

TEST(CVND_QueryPane, TheKeyTextNamesThePaneAndEachRecord) {
    CVND_QueryPane pane = PaneTestPane("P", 1);
    EXPECT_EQ(GenerateUIKey(pane), "P-1-");
    CVND_Query force = PaneTestRecord(100, 4, "TOP");
    force.m_LoadCase.m_strSubName = "S";
    pane.AddQuery(force);
    EXPECT_EQ(GenerateUIKey(pane), "P-1--内力-4-1-TOP-S-0---3|");

    CVND_Query node = PaneTestRecord(100, 5);
    node.m_nAux4 = 2;
    node.m_strSubSection = "顶板";
    node.SetDisplaceNode(true);
    pane.AddQuery(node);
    EXPECT_EQ(GenerateUIKey(pane), "P-1--内力-4-1-TOP-S-0---3|-内力-5-1---2-节点位移-顶板-3|");
}

TEST(CVND_QueryPane, AStoredPaneReloadsItsNameKindRecordCountAndShowValues) {
    CVND_QueryPane pane = PaneTestPane("P", 2);
    pane.AddQuery(PaneTestRecord(100, 4, "TOP"));
    pane.AddQuery(PaneTestRecord(100, 5, "BOT"));
    pane.m_ShowInfo.m_nShowValue = 7;
    pane.m_ShowInfo.m_bShowFlag = true;
    pane.m_ShowInfo.m_strShowText = "T";
    pane.m_ShowInfo.m_nShowValue2 = 5;
    pane.m_strPaneText = "not stored";
    const Bytes bytes = StoreBytes([&](CArchive& ar) { pane.Serialize(ar); });
    EXPECT_EQ(bytes, ByteBuilder()
                         .Int32(1)
                         .Text("P")
                         .Int32(2)
                         .Int32(2)
                         .Int32(1)
                         .Int32(1)
                         .Int32(1)
                         .Int32(7)
                         .U8(1)
                         .Text("T")
                         .Int32(1)
                         .bytes());

    CVND_QueryPane back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_strName, "P");
    EXPECT_EQ(back.m_nPaneKind, 2);
    ASSERT_EQ(back.m_vecQuery.size(), 2u);
    EXPECT_EQ(back.m_vecQuery[1].GetInternalKey(), CVND_Query().GetInternalKey());
    EXPECT_EQ(back.m_ShowInfo.m_nShowValue, 7);
    EXPECT_TRUE(back.m_ShowInfo.m_bShowFlag);
    EXPECT_EQ(back.m_ShowInfo.m_strShowText, "T");
    EXPECT_EQ(back.m_ShowInfo.m_nShowValue2, 0);
    EXPECT_EQ(back.m_strPaneText, "");

    // Any byte but 0 sets the flag.
    Bytes other = bytes;
    other[other.size() - 7] = 2;
    EXPECT_EQ(LoadBytes(other, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(back.m_ShowInfo.m_bShowFlag);
}

TEST(CVND_QueryObject, StoresItsPanesWithoutTheirGrouping) {
    CVND_QueryObject object;
    object.AddPane(PaneTestPane("A", 1));
    object.AddPane(PaneTestPane("B", 4));
    object.m_OrgInfo.AddPaneInfo("G", "A", true);
    CVND_QueryObject back;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { object.Serialize(ar); });
    EXPECT_EQ(bytes.substr(0, 8), ByteBuilder().Int32(1).Int32(2).bytes());
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    ASSERT_EQ(back.m_vecPane.size(), 2u);
    EXPECT_EQ(back.m_vecPane[1].m_strName, "B");
    EXPECT_EQ(back.m_vecPane[1].m_nPaneKind, 4);
    EXPECT_TRUE(back.m_OrgInfo.bOnlyHaveSingleGraph());
}

TEST(CVND_QueryObject, ACountBeyondWhatAProjectHoldsRaisesTheArchivesError) {
    const auto readObject = [](CArchive& ar) {
        CVND_QueryObject object;
        object.Serialize(ar);
    };
    for (const int count : {-1, 1000001}) {
        EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(1).Int32(count).bytes(), readObject)) << count;
        // A pane whose record count is the damaged one.
        const Bytes pane = ByteBuilder().Int32(1).Int32(1).Int32(1).Text("P").Int32(1).Int32(count).bytes();
        EXPECT_TRUE(RaisesArchiveError(pane, readObject)) << count;
    }
    // An empty object is a count of 0.
    EXPECT_FALSE(RaisesArchiveError(ByteBuilder().Int32(1).Int32(0).bytes(), readObject));
}

TEST(CItemShowInfo, StoresItsFirstTwoValuesAndItsText) {
    CItemShowInfo item;
    item.m_nItemValue1 = 3;
    item.m_nItemValue2 = -4;
    item.m_strItemText = "X";
    item.m_nItemValue3 = 9;
    item.m_dItemValue = 2.5;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { item.Serialize(ar); });
    EXPECT_EQ(bytes, ByteBuilder().Int32(1).Int32(3).Int32(-4).Text("X").bytes());
    CItemShowInfo back;
    EXPECT_EQ(back.m_nItemValue1, 1);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_nItemValue1, 3);
    EXPECT_EQ(back.m_nItemValue2, -4);
    EXPECT_EQ(back.m_strItemText, "X");
    EXPECT_EQ(back.m_nItemValue3, 0);
    EXPECT_EQ(back.m_dItemValue, 1.0);
}

}  // namespace
