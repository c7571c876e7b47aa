#include <gtest/gtest.h>

#include <memory>

#include <json/value.h>

#include "modelkeeper/component/general/CVND_UserDefinedComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/VnArchiveLists.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/models/ComponentFrameFixture.h"
#include "support/bytes/StoredForms.h"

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

// An entry holding a user-defined component of 3 nodes, 2 elements and 2
// section instances.
CVND_UserDefinedComponent* FillUserEntry(CVNM_Component& entry) {
    FillEntry(entry);
    auto design = std::make_unique<CVND_UserDefinedComponent>();
    design->m_strName = "主梁";
    design->m_strCheckType = "钢筋混凝土梁";
    component_frame_fixture::FillFrame(*design);
    CVND_UserDefinedComponent* held = design.get();
    entry.SetComponent(std::move(design));
    return held;
}

const CVND_UserDefinedComponent* UserDesignOf(const CVNM_Component& entry) {
    return dynamic_cast<const CVND_UserDefinedComponent*>(entry.GetComponent());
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
    FillUserEntry(entry);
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
    EXPECT_NE(UserDesignOf(back), nullptr);
    EXPECT_EQ(back.GetModifiedFlag(), 1);
}

TEST(ComponentEntry, UserComponentReopensThroughTheProjectAndTheCache) {
    CVNM_Component entry;
    const CVND_UserDefinedComponent* design = FillUserEntry(entry);
    const Bytes project = StoreBytes([&](CArchive& ar) { entry.Serialize(ar); });
    const Bytes cache = StoreBytes([&](CArchive& ar) { entry.SerializeCacheData(ar); });

    CVNM_Component back;
    EXPECT_EQ(LoadBytes(project, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    ASSERT_NE(UserDesignOf(back), nullptr);
    EXPECT_EQ(back.GetComponent()->GetComponent(), &back);
    EXPECT_TRUE(back.IsDataSame(&entry));
    EXPECT_EQ(back.GetModifiedFlag(), 1);
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { back.SerializeCacheData(ar); }), 0u);
    component_frame_fixture::ExpectSameGeneratedData(*back.GetComponent(), *design);
    EXPECT_EQ(back.GetModifiedFlag(), 0);
    EXPECT_EQ(back.m_mapConsNames, entry.m_mapConsNames);
}

TEST(ComponentEntry, CacheWithoutGeneratedDataOrDesignObjectLeavesTheEntryModified) {
    CVNM_Component bare;
    bare.SetComponent(std::make_unique<CVND_UserDefinedComponent>());
    const Bytes emptyCache = StoreBytes([&](CArchive& ar) { bare.SerializeCacheData(ar); });
    bare.SetModifiedFlag(1);
    EXPECT_EQ(LoadBytes(emptyCache, [&](CArchive& ar) { bare.SerializeCacheData(ar); }), 0u);
    EXPECT_EQ(bare.GetModifiedFlag(), 1);

    CVNM_Component none;
    const Bytes noDesign = StoreBytes([&](CArchive& ar) { none.SerializeCacheData(ar); });
    none.SetModifiedFlag(1);
    EXPECT_EQ(LoadBytes(noDesign, [&](CArchive& ar) { none.SerializeCacheData(ar); }), 0u);
    EXPECT_EQ(none.GetModifiedFlag(), 1);
}

// The cache of an entry with a design object read into one without: the
// generated data has nowhere to go, and skipping it would read every later
// entry from the wrong place, so the whole cache is refused.
TEST(ComponentEntry, CacheFlaggedPresentWithoutDesignObjectIsRefused) {
    CVNM_Component entry;
    FillUserEntry(entry);
    const Bytes cache = StoreBytes([&](CArchive& ar) {
        entry.SerializeCacheData(ar);
        ar << 77;
    });
    CVNM_Component bare;
    EXPECT_TRUE(RaisesArchiveError(cache, [&](CArchive& ar) { bare.SerializeCacheData(ar); }));
    EXPECT_EQ(bare.GetComponent(), nullptr);
}

TEST(ComponentEntry, CopyAndJsonCarryTheDesignObject) {
    CVNM_Component entry;
    const CVND_UserDefinedComponent* design = FillUserEntry(entry);
    CVNM_Component copy;
    copy.Copy(entry);
    ASSERT_NE(UserDesignOf(copy), nullptr);
    EXPECT_NE(copy.GetComponent(), design);
    EXPECT_EQ(copy.GetComponent()->GetComponent(), &copy);
    stored_forms::ExpectSameStoredForms(entry, copy);
    component_frame_fixture::ExpectSameGeneratedData(*copy.GetComponent(), *design);
    EXPECT_EQ(copy.m_mapPointPairs.size(), 1u);
    copy.GetComponent()->m_strCheckType = "钢梁";
    EXPECT_FALSE(copy.IsDataSame(&entry));

    Json::Value json;
    entry.ToJsonValue(json);
    EXPECT_EQ(json["m_pComponent"]["classname"].asString(), "CVND_UserDefinedComponent");
    EXPECT_FALSE(json["m_pComponent"]["nullptr"].asBool());
    CVNM_Component back;
    back.FromJsonValue(json);
    ASSERT_NE(UserDesignOf(back), nullptr);
    EXPECT_EQ(back.GetName(), "主梁");
    EXPECT_EQ(back.GetComponent()->m_vecCompNode.size(), 3u);
    EXPECT_EQ(back.GetComponent()->GetComponent(), &back);

    // Entries without design objects, or with a class that is no component.
    CVNM_Component none;
    Json::Value noneJson;
    none.ToJsonValue(noneJson);
    EXPECT_TRUE(noneJson["m_pComponent"]["nullptr"].asBool());
    EXPECT_FALSE(none.IsDataSame(&none));
    back.FromJsonValue(noneJson);
    EXPECT_EQ(back.GetComponent(), nullptr);
    json["m_pComponent"]["classname"] = "CVNM_Basic";
    back.FromJsonValue(json);
    EXPECT_EQ(back.GetComponent(), nullptr);
}

// Installing registers the nodes' feature names under their row numbers
// and the segment under the rows of its end nodes; an end inside a block
// instance has no number, and the joint names at its ends then tell the
// segment apart.
TEST(ComponentEntry, InstallingRecordsNodeAndSegmentNames) {
    CVNM_SynModel model;
    auto* entry = new CVNM_Component;
    model.m_ComponentTable.push_back(entry);
    CVND_UserDefinedComponent* design = FillUserEntry(*entry);
    entry->m_mapNodeFeatureNames.clear();
    entry->m_mapConsNames.clear();
    for (unsigned row = 1; row <= 3; ++row) design->m_vecCompNode[row - 1]->m_data.m_nRowNo = static_cast<int>(row);
    VnModelPreprocessingOptions options;
    options.m_bReinstallAll = true;
    design->Install(options);
    EXPECT_EQ(entry->m_mapNodeFeatureNames, (std::map<unsigned, std::vector<CString>>{{2, {"跨中"}}}));
    EXPECT_EQ(entry->m_mapConsNames, (std::map<CVNM_Component::SegmentKey, std::vector<CString>>{{{1, 3}, {"S1"}}}));

    VnCompNodeData& start = design->m_vecCompNode[0]->m_data;
    VnCompNodeData& end = design->m_vecCompNode[2]->m_data;
    start.m_bInBlockR = end.m_bInBlockL = 1;
    start.m_sConsStageName2 = "甲";
    end.m_sConsStageName = "甲";
    design->m_vecConsElements[0].m_strName = "S2";
    design->Install(options);  // equal joint names tell nothing
    end.m_sConsStageName = "乙";
    design->m_vecConsElements[0].m_strName = "S3";
    design->Install(options);
    design->m_vecConsElements[0].m_vecElementID = {9};  // no such element
    design->m_vecConsElements[0].m_strName = "S4";
    design->Install(options);
    EXPECT_EQ(entry->m_mapConsNames, (std::map<CVNM_Component::SegmentKey, std::vector<CString>>{
                                         {{1, 3}, {"S1"}}, {{kNone, kNone}, {"S3"}}}));

    // An edit records the current names before handing the histories on.
    design->m_vecCompNode[1]->m_data.m_sFeatureName = "中点";
    CVNM_Component edited;
    entry->PreUpdate(&edited);
    EXPECT_EQ(edited.m_mapNodeFeatureNames, (std::map<unsigned, std::vector<CString>>{{2, {"跨中", "中点"}}}));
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
