// The grouping of a query object's output and the row keys of a table.
#include <gtest/gtest.h>

#include "modelkeeper/query/display/CDatasOrganizationInfo.h"
#include "modelkeeper/query/display/CTableMultRowOrgInfo.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

TEST(CDatasOrganizationInfo, GroupsKeepUniqueTitlesAndMembersInEachList) {
    CDatasOrganizationInfo info;
    EXPECT_TRUE(info.bOnlyHaveSingleGraph());
    info.AddPaneInfo("G1", "a", false);
    EXPECT_TRUE(info.bOnlyHaveSingleGraph());
    info.AddPaneInfo("G1", "a", true);
    info.AddPaneInfo("G1", "a", true);
    info.AddPaneInfo("G2", "b", true);
    info.AddPaneInfo("G1", "c", true);
    EXPECT_FALSE(info.bOnlyHaveSingleGraph());
    EXPECT_EQ(info.GetMainTitleVec(true), (std::vector<CString>{"G1", "G2"}));
    EXPECT_EQ(info.GetMainTitleVec(false), std::vector<CString>{"G1"});

    std::vector<CString> members;
    EXPECT_TRUE(info.GetGroup(members, "G1", true));
    EXPECT_EQ(members, (std::vector<CString>{"a", "c"}));
    members = {"x", "y", "x", "z", "y"};
    EXPECT_FALSE(info.GetGroup(members, "G2", false));
    EXPECT_EQ(members, (std::vector<CString>{"x", "y", "z"}));

    info.Clear(true);
    EXPECT_TRUE(info.GetMainTitleVec(true).empty());
    EXPECT_EQ(info.GetMainTitleVec(false).size(), 1u);
    info.Clear();
    EXPECT_TRUE(info.GetMainTitleVec(false).empty());
}

TEST(CDatasOrganizationInfo, RegroupingBringsTogetherMembersOfOneKey) {
    struct Case {
        std::vector<CString> members;
        std::vector<CString> regrouped;
    };
    const Case cases[] = {
        {{"P/A1", "Q/B", "R/A1", "S"}, {"P/A1", "R/A1", "Q/B", "S"}},
        // "/A" occurs in the key "/AB" taken before: it gets no key of its
        // own and stays only through a key its text holds.
        {{"P/AB", "Q/A", "R/AB"}, {"P/AB", "R/AB"}},
        // A text holding two taken keys is listed twice.
        {{"X", "Y/X"}, {"X", "Y/X", "Y/X"}},
    };
    for (const Case& entry : cases) {
        CDatasOrganizationInfo info;
        for (const CString& member : entry.members) info.AddPaneInfo("G", member, true);
        info.AddPaneInfo("O", "Q/B", false);
        info.AddPaneInfo("O", "P/B", false);
        info.SortgraphGroups();
        std::vector<CString> members;
        ASSERT_TRUE(info.GetGroup(members, "G", true));
        EXPECT_EQ(members, entry.regrouped);
        ASSERT_TRUE(info.GetGroup(members, "O", false));
        EXPECT_EQ(members, (std::vector<CString>{"Q/B", "P/B"}));
    }
}

TEST(CDatasOrganizationInfo, StoresNothing) {
    CDatasOrganizationInfo info;
    info.AddPaneInfo("G", "a", true);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { info.Serialize(ar); }), "");
    EXPECT_EQ(LoadBytes("", [&](CArchive& ar) { info.Serialize(ar); }), 0u);
    EXPECT_EQ(info.GetMainTitleVec(true), std::vector<CString>{"G"});
}

TEST(CTableMultRowOrgInfo, RowKeysTakeTwoDigitsPerIndexAndEachKeyAndTitleOnce) {
    CTableMultRowOrgInfo rows;
    EXPECT_TRUE(rows.IsEmpty());
    rows.AddTableMultRowInfo(1, 2, 3, "R1", true);
    EXPECT_FALSE(rows.IsEmpty());
    rows.AddTableMultRowInfo(1, 2, 3, "R2", false);
    rows.AddTableMultRowInfo(1, 2, 9, "R1", false);
    EXPECT_EQ(rows.m_vecRowKeys, (std::vector<int>{10203, 10002}));
    EXPECT_EQ(rows.m_vecTitles, (std::vector<CString>{"R1", "R2"}));

    EXPECT_EQ(StoreBytes([&](CArchive& ar) { rows.Serialize(ar); }), ByteBuilder().Int32(1).bytes());
    EXPECT_EQ(LoadBytes(ByteBuilder().Int32(1).bytes(), [&](CArchive& ar) { rows.Serialize(ar); }), 0u);
    EXPECT_EQ(rows.m_vecRowKeys.size(), 2u);
}

}  // namespace
