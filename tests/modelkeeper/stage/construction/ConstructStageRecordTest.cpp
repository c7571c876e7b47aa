// The construction stage's own stored and JSON forms, and its comparison.
#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"

namespace {

Bytes StageBytes(CVND_ConstructStage& stage) {
    return StoreBytes([&](CArchive& ar) { stage.Serialize(ar); });
}

template <class Record>
Bytes RecordBytes() {
    Record record;
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

CVND_Concload NamedConcload(const char* name) {
    CVND_Concload load;
    load.m_strName = name;
    return load;
}

}  // namespace

TEST(ConstructStageRecord, DefaultStageStoresItsFieldsInOrder) {
    CVND_ConstructStage stage;
    const Bytes bytes = StageBytes(stage);
    // 4 version + 37 general + 17 counts of 4 + 20 buckling + 24 travellers
    // + 12 overturning + 8 cable forces + 9 script.
    ASSERT_EQ(bytes.size(), 182u);
    EXPECT_EQ(bytes.substr(0, 4), ByteBuilder().Int32(1).bytes());
    EXPECT_EQ(bytes.substr(4, 37), RecordBytes<CVND_ConsStageGeneral>());
    EXPECT_EQ(bytes.substr(41, 68), Bytes(68, '\0'));
    EXPECT_EQ(bytes.substr(109, 20), RecordBytes<CVND_Buckling>());
    EXPECT_EQ(bytes.substr(129, 24), RecordBytes<CVND_BasketOper>());
    EXPECT_EQ(bytes.substr(153, 12), ByteBuilder().Int32(2).Int32(0).Int32(0).bytes());
    EXPECT_EQ(bytes.substr(165, 8), RecordBytes<CVND_CableForce>());
    EXPECT_EQ(bytes.substr(173, 9), RecordBytes<CVND_ConsStageScript>());
}

TEST(ConstructStageRecord, EveryStoredVersionReadsTheOneLayout) {
    CVND_ConstructStage stage;
    Bytes bytes = StageBytes(stage);
    for (int version : {1, 0, 7}) {
        bytes.replace(0, 4, ByteBuilder().Int32(version).bytes());
        CVND_ConstructStage back;
        back.m_vecConcload.push_back(NamedConcload("old"));
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u) << version;
        {
            SCOPED_TRACE(version);
            stored_forms::ExpectSameStoredForms(CVND_ConstructStage(), back);
        }
    }
}

TEST(ConstructStageRecord, CorruptCountsRaiseTheArchiveError) {
    CVND_ConstructStage stage;
    Bytes bytes = StageBytes(stage);
    // Field 3 (installed sets) starts after the version and general data.
    bytes.replace(41, 4, ByteBuilder().Int32(1000001).bytes());
    EXPECT_TRUE(RaisesArchiveError(bytes, [](CArchive& ar) { CVND_ConstructStage().Serialize(ar); }));
    bytes.replace(41, 4, ByteBuilder().Int32(-1).bytes());
    EXPECT_TRUE(RaisesArchiveError(bytes, [](CArchive& ar) { CVND_ConstructStage().Serialize(ar); }));
}

TEST(ConstructStageRecord, BoundaryConditionsAndInstalledSubSectionsRoundTrip) {
    CVND_ConstructStage stage;
    stage.m_vecSupportConstrian.emplace_back().m_strName = "Z1";
    stage.m_vecSupportConstrian.back().m_strSeatName = "S";
    stage.m_vecSupportConstrian.back().m_bFz = 1;
    stage.m_vecNonlinearSupportConstrian.emplace_back().m_strName = "N1";
    stage.m_vecNonlinearSupportConstrian.back().m_Laws[3].m_Dir = 2;
    stage.m_vecRestrainConstrian.emplace_back().m_name = "R1";
    stage.m_vecInstallSection.emplace_back().m_strSubSection = "板";
    stage.m_vecFreedomRelease.emplace_back().m_strName = "F1";
    stage.m_vecFreedomRelease.back().m_nReleaseFlags[4] = 1;
    CVND_ConstructStage back = ArchiveRoundTrip<CVND_ConstructStage>(
        stage, [](CVND_ConstructStage& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(stage);
    EXPECT_EQ(back.m_vecSupportConstrian.at(0).m_strSeatName, CString("S"));
    EXPECT_EQ(back.m_vecFreedomRelease.at(0).m_nReleaseFlags[4], 1);
    back.m_vecFreedomRelease[0].m_nReleaseFlags[8] = 0;
    EXPECT_FALSE(back.IsDataSame(stage));
}

TEST(ConstructStageRecord, LoadsRoundTripAndRebuildTheSetIndexes) {
    CVND_ConstructStage stage;
    stage.m_vecConcload.push_back(NamedConcload("P1"));
    stage.m_vecConcload_Inr.push_back(NamedConcload("附加重力"));
    stage.m_vecInstalledComp.resize(3);
    stage.m_vecInstalledComp[0].m_strExpression = "G@@|1";
    stage.m_vecInstalledComp[1].m_strExpression = "H@@|1";
    stage.m_vecInstalledComp[2].m_strExpression = "G@@|1";
    stage.m_vecUnInstalledComp.resize(1);
    stage.m_vecUnInstalledComp[0].m_strExpression = "G@@3-4|0";
    CVND_ConstructStage back = ArchiveRoundTrip<CVND_ConstructStage>(
        stage, [](CVND_ConstructStage& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(stage);
    // A repeated expression keeps its last index.
    EXPECT_EQ(back.m_mapInstalledIndex.at("G@@|1"), 2);
    EXPECT_EQ(back.m_mapInstalledIndex.at("H@@|1"), 1);
    EXPECT_EQ(back.m_mapUnInstalledIndex.at("G@@3-4|0"), 0);
}

TEST(ConstructStageRecord, ComparisonIgnoresRelationsButNotSetOrder) {
    CVND_ConstructStage first;
    first.m_vecInstalledComp.resize(2);
    first.m_vecInstalledComp[0].m_strExpression = "A@@|1";
    first.m_vecInstalledComp[1].m_strExpression = "B@@|1";
    CVND_ConstructStage second = first;
    second.m_mapInstalledIndex["A@@|1"] = 7;
    second.SetMConstructStage(reinterpret_cast<CVNM_ConstructStage*>(&second));
    EXPECT_TRUE(first.IsDataSame(second));
    std::swap(second.m_vecInstalledComp[0], second.m_vecInstalledComp[1]);
    EXPECT_FALSE(first.IsDataSame(second));
}

TEST(ConstructStageRecord, JsonWritesEmptyListsAsNullAndKeepsWhatItDoesNotCarry) {
    CVND_ConstructStage stage;
    stage.m_vecConcload.push_back(NamedConcload("P1"));
    Json::Value json;
    stage.ToJsonValue(json);
    EXPECT_TRUE(json["m_vecSupportConstrian"].isNull());
    EXPECT_TRUE(json["m_vecLinearLoad"].isNull());
    ASSERT_TRUE(json["m_vecConcload"].isArray());
    EXPECT_EQ(json["m_vecConcload"].size(), 1u);

    CVND_ConstructStage back;
    back.m_vecConcload_Inr.push_back(NamedConcload("索夹重力"));
    back.m_vecSupportConstrian.emplace_back();
    back.m_vecLinearLoad.emplace_back();
    json.removeMember("m_vecSupportConstrian");
    back.FromJsonValue(json);
    EXPECT_TRUE(back.m_vecSupportConstrian.empty());
    EXPECT_TRUE(back.m_vecLinearLoad.empty());
    ASSERT_EQ(back.m_vecConcload.size(), 1u);
    EXPECT_EQ(back.m_vecConcload[0].m_strName, CString("P1"));
    // Generated loads have no JSON key: reading leaves them.
    ASSERT_EQ(back.m_vecConcload_Inr.size(), 1u);
    EXPECT_EQ(back.m_vecConcload_Inr[0].m_strName, CString("索夹重力"));
}

TEST(ConstructStageRecord, JsonCarriesSupportsAndKeepsReleasesWarningOfWhatItLeavesOut) {
    CVNM_ConstructStage owner;
    owner.SetName("一期");
    CVND_ConstructStage& stage = owner.GetVNDConstructStage();
    stage.SetMConstructStage(&owner);
    stage.m_vecSupportConstrian.emplace_back().m_strName = "Z1";
    stage.m_vecSupportConstrian.back().m_bFz = 1;
    stage.m_vecFreedomRelease.emplace_back().m_strName = "F1";
    stage.m_Script.m_strScript = "x";
    CapturingSink sink;
    Json::Value json;
    stage.ToJsonValue(json);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, "施工阶段[一期]的自由度释放、脚本没有写入JSON文件"));
    ASSERT_EQ(json["m_vecSupportConstrian"].size(), 1u);

    CVND_ConstructStage back;
    back.m_vecFreedomRelease.emplace_back().m_strName = "F9";
    back.FromJsonValue(json);
    ASSERT_EQ(back.m_vecSupportConstrian.size(), 1u);
    EXPECT_EQ(back.m_vecSupportConstrian[0].m_strName, CString("Z1"));
    EXPECT_EQ(back.m_vecSupportConstrian[0].m_bFz, 1);
    ASSERT_EQ(back.m_vecFreedomRelease.size(), 1u);
    EXPECT_EQ(back.m_vecFreedomRelease[0].m_strName, CString("F9"));
}
