#include <gtest/gtest.h>

#include "modelkeeper/component/CVNM_Component.h"
#include "modelkeeper/component/VnArchiveLists.h"
#include "support/ArchiveBytes.h"

namespace {

constexpr unsigned kNone = CVNM_Component::kNoNumber;

void FillEntry(CVNM_Component& entry) {
    entry.SetName("主梁");
    entry.AddNodeName(3, "支点");
    entry.AddNodeName(3, "墩顶");
    entry.AddNodeName(3, "支点");
    entry.AddConsName({1, 4}, "", "", "段1");
    entry.AddConsName({kNone, kNone}, "甲", "乙", "合龙段");
    entry.m_mapPointPairs[7] = {CDblPoint3(1, 2, 3), CDblPoint3(4, 5, 6)};
}

TEST(ComponentEntry, NameHistoriesKeepEachNameOnceAndSkipKeysThatTellNothing) {
    CVNM_Component entry;
    FillEntry(entry);
    entry.AddNodeName(0, "跨中");
    entry.AddNodeName(4, "");
    entry.AddConsName({0, 4}, "", "", "段2");
    entry.AddConsName({kNone, kNone}, "甲", "", "段3");
    entry.AddConsName({kNone, kNone}, "甲", "甲", "段4");
    entry.AddConsName({kNone, 4}, "", "", "段5");
    EXPECT_EQ(entry.m_mapNodeFeatureNames, (std::map<unsigned, std::vector<CString>>{{3, {"支点", "墩顶"}}}));
    EXPECT_EQ(entry.m_mapConsNames, (std::map<CVNM_Component::SegmentKey, std::vector<CString>>{
                                        {{1, 4}, {"段1"}}, {{kNone, 4}, {"段5"}}, {{kNone, kNone}, {"合龙段"}}}));
}

TEST(ComponentEntry, ArchiveKeepsHistoriesAndPointPairsAndMarksTheEntryModified) {
    CVNM_Component entry;
    FillEntry(entry);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { entry.Serialize(ar); });
    CVNM_Component back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.GetName(), "主梁");
    EXPECT_EQ(back.m_mapNodeFeatureNames, entry.m_mapNodeFeatureNames);
    EXPECT_EQ(back.m_mapConsNames, entry.m_mapConsNames);
    ASSERT_EQ(back.m_mapPointPairs.count(7), 1u);
    EXPECT_EQ(back.m_mapPointPairs.at(7).second, CDblPoint3(4, 5, 6));
    EXPECT_EQ(back.GetModifiedFlag(), 1);
}

TEST(ComponentEntry, VersionOneHasNoPointPairs) {
    CVNM_Component entry;
    FillEntry(entry);
    entry.m_mapPointPairs.clear();
    Bytes bytes = StoreBytes([&](CArchive& ar) { entry.Serialize(ar); });
    const Bytes header = StoreBytes([&](CArchive& ar) { entry.CVNMObject::Serialize(ar); });
    bytes.resize(bytes.size() - 4);  // the empty point-pair count
    bytes[header.size()] = 1;
    CVNM_Component back;
    back.m_mapPointPairs[1] = {};
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(back.m_mapPointPairs.empty());
    EXPECT_EQ(back.m_mapNodeFeatureNames, entry.m_mapNodeFeatureNames);
    EXPECT_EQ(back.GetModifiedFlag(), 1);
}

TEST(ComponentEntry, EditsInheritTheHistories) {
    CVNM_Component entry;
    FillEntry(entry);
    CVNM_Component edited;
    entry.PreUpdate(&edited);
    EXPECT_EQ(edited.m_mapNodeFeatureNames, entry.m_mapNodeFeatureNames);
    EXPECT_EQ(edited.m_mapConsNames, entry.m_mapConsNames);
    EXPECT_EQ(edited.m_mapPointPairs.size(), 1u);
}

TEST(ArchiveLists, ListsRoundTripAndRefuseCorruptedCounts) {
    std::vector<CString> texts{"甲", "", "乙"};
    std::vector<int> values{1, -2};
    std::vector<VnPointRun> runs{{{1, 2, 3}, {4, 5, 6}}, {}};
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        SerializeTextList(ar, texts);
        SerializeIntList(ar, values);
        SerializePointRuns(ar, runs);
    });
    std::vector<CString> textsBack{"旧"};
    std::vector<int> valuesBack;
    std::vector<VnPointRun> runsBack;
    EXPECT_EQ(LoadBytes(bytes,
                        [&](CArchive& ar) {
                            SerializeTextList(ar, textsBack);
                            SerializeIntList(ar, valuesBack);
                            SerializePointRuns(ar, runsBack);
                        }),
              0u);
    EXPECT_EQ(textsBack, texts);
    EXPECT_EQ(valuesBack, values);
    EXPECT_EQ(runsBack, runs);
    const Bytes corrupted = ByteBuilder().Int32(1000001);
    EXPECT_TRUE(RaisesArchiveError(corrupted, [&](CArchive& ar) { SerializeTextList(ar, textsBack); }));
    EXPECT_EQ(textsBack, texts);
}

}  // namespace
