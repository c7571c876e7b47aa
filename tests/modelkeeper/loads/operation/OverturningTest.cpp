// The anti-overturning definition: rows grouped into bodies, the
// concurrent-reaction groups of the bodies, lookups and older layouts.
#include <gtest/gtest.h>

#include "modelkeeper/loads/operation/CVND_ConcurrentReaction.h"
#include "modelkeeper/loads/operation/CVND_Overturning.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"

namespace {

CVND_OverturningPoint Point(const char* name, unsigned id, int link) {
    CVND_OverturningPoint point;
    point.m_strName = name;
    point.m_nObjectID = id;
    point.m_bElasticLink = link;
    return point;
}

// Rows "A", "", "B", "", "A": S1 on row 1, link L1 on row 2, S2 on row 3,
// S3 on row 5, whose id is 3.
CVND_Overturning FiveRows() {
    CVND_Overturning overturning;
    for (const char* name : {"A", "", "B", "", "A"}) {
        CVND_OverturningItem row;
        row.m_strName = name;
        overturning.m_vecItem.push_back(row);
    }
    overturning.m_vecItem[0].m_vecPoint = {Point("S1", 11, 0)};
    overturning.m_vecItem[1].m_vecPoint = {Point("L1", 21, 1)};
    overturning.m_vecItem[2].m_vecPoint = {Point("S2", 12, 0)};
    overturning.m_vecItem[4].m_vecPoint = {Point("S3", 13, 0)};
    overturning.m_vecItem[4].set_id(3);
    return overturning;
}

}  // namespace

TEST(Overturning, RowsFormBodiesInNameOrderAndEachBodyGivesItsReactionGroup) {
    const CVND_Overturning overturning = FiveRows();
    const auto bodies = overturning.GroupBodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].first, "A");
    EXPECT_EQ(bodies[0].second, (std::vector<const CVND_OverturningItem*>{
                                    &overturning.m_vecItem[0], &overturning.m_vecItem[1], &overturning.m_vecItem[4]}));
    EXPECT_EQ(bodies[1].first, "B");
    EXPECT_EQ(bodies[1].second.size(), 2u);

    std::vector<CVND_ConcurrentReaction> groups(1);
    overturning.GetConcurrentReactionGroup(groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].m_strName, "A");
    EXPECT_EQ(groups[0].m_vecSupportName, (std::vector<CString>{"S1", "S3"}));
    EXPECT_EQ(groups[0].m_vecSupportID, (std::vector<unsigned>{11, 13}));
    EXPECT_EQ(groups[0].m_vecElasticLinkName, (std::vector<CString>{"L1"}));
    EXPECT_EQ(groups[0].m_vecElasticLinkID, (std::vector<unsigned>{21}));
    EXPECT_EQ(groups[1].m_vecSupportID, (std::vector<unsigned>{12}));
    EXPECT_TRUE(groups[1].m_vecElasticLinkName.empty());

    CVND_Overturning unnamedFirst = FiveRows();
    unnamedFirst.m_vecItem[0].m_strName.Empty();
    EXPECT_TRUE(unnamedFirst.GroupBodies()[0].first.IsEmpty()) << "rows before the first name come first";
}

TEST(Overturning, FindByIdTakesTheRowOfTheIdElseTheRowOfTheName) {
    const CVND_Overturning overturning = FiveRows();
    EXPECT_EQ(overturning.FindById("B", 3), &overturning.m_vecItem[4]);
    EXPECT_EQ(overturning.FindById("B", 4), &overturning.m_vecItem[2]);
    EXPECT_EQ(overturning.FindById("B", 0), &overturning.m_vecItem[2]);
    EXPECT_EQ(overturning.FindById("C", 4294967295u), nullptr);
}

TEST(Overturning, ADefinitionRoundTripsAndOlderLayoutsLeaveWhatTheyLack) {
    CVND_Overturning written = FiveRows();
    written.m_nCheckMethod = 1;
    written.m_vecItem[0].m_strPierName = "1号墩";
    written.m_vecItem[0].m_vecRefLine = {{"中线", 2u}};
    written.m_vecItem[0].m_vecSupport = {"S1"};
    CVND_OverturningAxis axis;
    axis.m_strName = "轴1";
    axis.m_vecName = {"x"};
    written.m_vecItem[0].m_vecAxis = {axis};
    const CVND_Overturning back = ArchiveRoundTrip<CVND_Overturning>(
        written, [](CVND_Overturning& overturning, CArchive& ar) { overturning.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(written);
    EXPECT_EQ(back.m_nCheckMethod, 1);

    // A definition of version 1 holding one row of version 1.
    const Bytes first = StoreBytes([](CArchive& ar) { ar << 1 << 1 << 1 << CString("A") << 0 << 0 << 0 << 7u; });
    CVND_Overturning read;
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    ASSERT_EQ(read.m_vecItem.size(), 1u);
    EXPECT_EQ(read.m_vecItem[0].m_strName, "A");
    EXPECT_EQ(read.m_vecItem[0].id(), 7u);
    EXPECT_TRUE(read.m_vecItem[0].m_vecPoint.empty());
    EXPECT_EQ(read.m_nCheckMethod, 0);
}

TEST(Overturning, TheReferenceLineCountIsCheckedLikeEveryOtherCount) {
    // A row of version 3 whose reference-line count is negative.
    const Bytes bytes = StoreBytes([](CArchive& ar) {
        ar << 3 << CString("A") << 0 << 0 << 0 << 7u << CString("墩") << 0 << -1;
    });
    CVND_OverturningItem row;
    EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { row.Serialize(ar); }));
}

TEST(ConcurrentReaction, AFirstLayoutGroupReadsOnlyItsNameAndSupports) {
    CVND_ConcurrentReaction written;
    written.m_strName = "A";
    written.m_vecSupportName = {"S1"};
    written.m_vecSupportID = {11};
    written.m_vecElasticLinkName = {"L1"};
    written.m_vecElasticLinkID = {21};
    stored_forms::ExpectStoredFormsKept(written);

    const Bytes first = StoreBytes([](CArchive& ar) { ar << 1 << CString("B") << 1 << CString("S2"); });
    CVND_ConcurrentReaction read = written;
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_strName, "B");
    EXPECT_EQ(read.m_vecSupportName, (std::vector<CString>{"S2"}));
    EXPECT_EQ(read.m_vecSupportID, (std::vector<unsigned>{11}));
}
