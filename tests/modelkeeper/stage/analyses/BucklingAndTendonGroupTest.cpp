// Buckling definitions and tendon groups of a stage: their stored forms,
// their JSON form, and the tendon groups' lookups in the tendon table.
#include <memory>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/analyses/CVND_Buckling.h"
#include "modelkeeper/stage/records/CVND_TendonGroup.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"

namespace {

CVND_Buckling BucklingOfTwoCases() {
    CVND_Buckling buckling;
    buckling.m_nModeNum = 6;
    buckling.m_nIndex = 2;
    buckling.m_vecNames = {"一阶", "二阶"};
    for (const char* name : {"B1", "B2"}) {
        CVND_BucklingLoad load;
        load.m_strName = name;
        CVND_Concload point;
        point.m_strName = "P";
        point.m_Fz = -100.0;
        load.m_vecConcload = {point};
        CVND_ForcedDisplace displace;
        displace.m_strName = "沉降";
        displace.m_strSupportName = "支座1";
        load.m_vecForcedDisplace = {displace};
        load.set_id(5);
        buckling.m_vecLoad.push_back(load);
    }
    return buckling;
}

// A tendon entry of the name; with way items it holds a tendon object
// whose batch "B1" gives that many path items.
void AddTendonEntry(CVNM_SynModel& model, const char* name, int wayItems) {
    auto* entry = new CVNM_Tendon;
    entry->SetName(name);
    if (wayItems > 0) {
        auto tendon = std::make_unique<CVnTendon>();
        for (int item = 0; item < wayItems; ++item) {
            VnWayTendonItem way;
            way.m_nTendonID = item + 1;
            tendon->m_mapPatch["B1"].m_vecWayItems.push_back(way);
        }
        entry->SetTendon(std::move(tendon));
    }
    model.m_TendonTable.push_back(entry);
}

CVND_TendonGroup Group(const char* tendon, const char* batch) {
    CVND_TendonGroup group;
    group.m_strTendon = tendon;
    group.m_strTendonGroup = batch;
    return group;
}

}  // namespace

TEST(Buckling, ADefinitionRoundTripsWholeAndItsIndexAndNamesStayOutOfJson) {
    CVND_Buckling written = BucklingOfTwoCases();
    const CVND_Buckling back = ArchiveRoundTrip<CVND_Buckling>(
        written, [](CVND_Buckling& buckling, CArchive& ar) { buckling.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(written);

    Json::Value json;
    written.ToJsonValue(json);
    CVND_Buckling read;
    read.FromJsonValue(json);
    EXPECT_EQ(read.m_nModeNum, 6);
    EXPECT_EQ(read.m_nIndex, -1);
    EXPECT_TRUE(read.m_vecNames.empty());
    ASSERT_EQ(read.m_vecLoad.size(), 2u);
    EXPECT_EQ(read.m_vecLoad[1].m_strName, "B2");
    EXPECT_EQ(read.m_vecLoad[1].id(), 0u);
    ASSERT_EQ(read.m_vecLoad[1].m_vecConcload.size(), 1u);
    EXPECT_DOUBLE_EQ(read.m_vecLoad[1].m_vecConcload[0].m_Fz, -100.0);
    ASSERT_EQ(read.m_vecLoad[1].m_vecForcedDisplace.size(), 1u);
    EXPECT_EQ(read.m_vecLoad[1].m_vecForcedDisplace[0].getSupportName(), "支座1");

    CVND_Buckling otherCase = written;
    otherCase.m_vecNames[1] = "二阶 ";
    EXPECT_FALSE(otherCase.IsDataSame(written));
}

TEST(Buckling, AFirstLayoutLoadCasePassesOverTheEightBytesAfterItsName) {
    CVND_Concload point;
    point.m_strName = "P";
    point.m_Fz = -50.0;
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        ar << 1 << CString("B1") << 123.0 << 1;
        point.Serialize(ar);
        ar << 0 << 0 << 0 << 5u;
    });
    CVND_BucklingLoad read;
    read.m_vecLinearLoad.resize(2);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_strName, "B1");
    ASSERT_EQ(read.m_vecConcload.size(), 1u);
    EXPECT_DOUBLE_EQ(read.m_vecConcload[0].m_Fz, -50.0);
    EXPECT_TRUE(read.m_vecLinearLoad.empty());
    EXPECT_EQ(read.id(), 5u);
}

TEST(Buckling, LoadsFollowRenamesAndGoWithAnEndOnARemovedComponent) {
    CVNM_SynModel model;
    truss_model::AddChord(model, "主梁", {{0}, {1000}, {2000}});
    CVND_BucklingLoad load;
    CVND_Concload point;
    point.m_Position.SetExpression("主梁", "", "2", 0, "0", "0", "0");
    load.m_vecConcload = {point};
    CVND_LinearLoad kept, lost;
    kept.m_StartPos.SetExpression("主梁", "", "1", 0, "0", "0", "0");
    kept.m_EndPos.SetExpression("主梁", "", "3", 0, "0", "0", "0");
    lost = kept;
    lost.m_EndPos.SetExpression("横梁", "", "1", 0, "0", "0", "0");
    load.m_vecLinearLoad = {kept, lost};

    const CVND_BucklingLoad before = load;
    load.ReplaceStageComponent("墩", "桥墩", 9);
    {
        SCOPED_TRACE("no load names the component");
        stored_forms::ExpectSameStoredForms(before, load);
    }

    CapturingSink sink;
    load.RemoveStageInvalidComponentName(&model.m_ComponentTable);
    ASSERT_EQ(load.m_vecLinearLoad.size(), 1u);
    EXPECT_EQ(load.m_vecLinearLoad[0].m_EndPos.GetComponentName(), "主梁");
    EXPECT_EQ(load.m_vecConcload.size(), 1u);

    load.ReplaceStageComponent("主梁", "左幅", 9);
    EXPECT_EQ(load.m_vecConcload[0].m_Position.GetComponentName(), "左幅");
    EXPECT_EQ(load.m_vecConcload[0].m_Position.component_id(), 9u);
    EXPECT_EQ(load.m_vecLinearLoad[0].m_EndPos.GetComponentName(), "左幅");
}

TEST(TendonGroup, AllInAnyLetterCaseGathersEveryEntryAndNamesTheOnesWithoutTendons) {
    CVNM_SynModel model;
    AddTendonEntry(model, "T1", 2);
    AddTendonEntry(model, "T2", 1);
    AddTendonEntry(model, "T3", 0);
    CapturingSink sink;
    std::vector<VnWayTendonItem> ways;
    EXPECT_TRUE(Group("ALL", "B1").FindTendonIDList(&model, ways, -1));
    EXPECT_EQ(ways.size(), 3u);
    EXPECT_TRUE(sink.Contains(0, "施工分析中钢束\"T3\"张拉批次\"B1\"在钢束编辑器中定义有误。"));

    sink.Clear();
    EXPECT_FALSE(Group("all ", "B1").FindTendonIDList(&model, ways, -1));
    EXPECT_TRUE(ways.empty());
    EXPECT_TRUE(sink.Contains(0, "施工分析中钢束\"all \"在钢束编辑器中不存在。"));

    sink.Clear();
    EXPECT_FALSE(Group("All", "B9").FindTendonIDList(&model, ways, -1));
    EXPECT_TRUE(sink.Contains(0, "张拉批次\"B9\"在钢束编辑器中的任何钢束中都不存在。"));

    std::vector<unsigned> ids;
    EXPECT_TRUE(Group("T1", "B1").GetTendonInfo(&model, ids, -1));
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 2}));
    EXPECT_FALSE(Group("T1", "B1").GetTendonInfo(nullptr, ids, -1));
}

TEST(TendonGroup, AllIsNoComponentAndCountsNothingToTension) {
    CVNM_SynModel model;
    AddTendonEntry(model, "T1", 1);
    CapturingSink sink;
    EXPECT_EQ(Group("all", "B1").GetNeedTensionCount(&model), 1);
    EXPECT_TRUE(sink.Contains(0, "施工分析中钢束\"all\"在钢束编辑器中不存在。"));
    EXPECT_EQ(Group("all", "B1").IsValidComponent(&model.m_ComponentTable), 0);
    EXPECT_EQ(Group("T1", "B1").IsValidComponent(nullptr), 0);
}

TEST(TendonGroup, AFirstLayoutKeepsTheLaterIntegersAndRenamesFollowTheComponent) {
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << 1 << CString("主梁") << CString("B1") << 3; });
    CVND_TendonGroup read;
    read.m_nValue2 = 8;
    read.m_nValue3 = 9;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_nValue1, 3);
    EXPECT_EQ(read.m_nValue2, 8);
    EXPECT_EQ(read.m_nValue3, 9);
    read.ReplaceComponentName("主梁", "左幅主梁", 4);
    EXPECT_EQ(read.m_strTendon, "左幅主梁");
    EXPECT_EQ(read.m_strTendonGroup, "B1");
}
