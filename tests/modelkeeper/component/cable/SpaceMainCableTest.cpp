#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/component/cable/CVND_SpaceMainCable.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/models/TrussModel.h"

namespace {

CVND_SMCNodeInfo NodeInfo(const char* name) {
    CVND_SMCNodeInfo info;
    info.m_strNodeName = name;
    info.m_ptNode = {1, 2, 3};
    info.m_dValue1 = 4;
    info.m_nFlag1 = 5;
    info.m_dValue2 = 6;
    info.m_nFlag2 = 7;
    info.m_ptNode2 = {8, 9, 10};
    info.m_Vector1 = {11, 12, 13};
    info.m_Vector2 = {14, 15, 16};
    return info;
}

void FillMembers(CVND_SpaceMainCable& cable) {
    cable.m_CableMatInfo = VND_MatInfo("钢丝", VND_MAT_CABLE);
    cable.m_dParam1 = 1.5;
    cable.m_nParam1 = 2;
    cable.m_nParam2 = 3;
    cable.m_strParam = "参数";
    cable.m_dParam2 = 4.5;
    cable.m_vecNodeInfo = {NodeInfo("塔顶"), NodeInfo("跨中")};
    cable.m_vecDerrickInfo = {{"吊索1", "主梁", 100}};
}

TEST(SpaceMainCableTest, ANodeRecordOfAnOlderVersionLeavesWhatItLacks) {
    // The record's fields up to the first flag, then the second value.
    const auto stored = [](int version) {
        ByteBuilder bytes;
        bytes.Int32(version).Text("A").F64s({1, 2, 3}).Double(4).Int32(5);
        if (version >= 2) bytes.Double(60);
        return Bytes(bytes);
    };
    for (int version : {1, 2}) {
        CVND_SMCNodeInfo info = NodeInfo("旧");
        EXPECT_EQ(LoadBytes(stored(version), [&](CArchive& ar) { info.Serialize(ar); }), 0u) << version;
        EXPECT_EQ(info.m_strNodeName, "A");
        EXPECT_EQ(info.m_ptNode, CDblPoint3(1, 2, 3));
        EXPECT_EQ(info.m_nFlag1, 5);
        EXPECT_EQ(info.m_dValue2, version == 2 ? 60 : 6) << version;
        EXPECT_EQ(info.m_nFlag2, 7);
        EXPECT_EQ(info.m_ptNode2, CDblPoint3(8, 9, 10));
        EXPECT_EQ(info.m_Vector2, CQVMathLib2::Vector3d(14, 15, 16));
    }
    // A record of a later version cannot be read on.
    EXPECT_TRUE(RaisesArchiveError(stored(4), [](CArchive& ar) { CVND_SMCNodeInfo().Serialize(ar); }));
}

TEST(SpaceMainCableTest, TheArchiveKeepsTheMaterialTheSettingsAndBothRecordLists) {
    CVND_SpaceMainCable cable;
    FillMembers(cable);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { cable.Serialize(ar); });
    CVND_SpaceMainCable back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) == bytes) << "stored again";
    stored_forms::ExpectSameJsonForm(cable, back);
    ASSERT_EQ(back.m_vecNodeInfo.size(), 2u);
    EXPECT_EQ(back.m_vecNodeInfo[1].m_strNodeName, "跨中");
    EXPECT_EQ(back.m_vecNodeInfo[1].m_Vector1, CQVMathLib2::Vector3d(11, 12, 13));
    EXPECT_EQ(back.m_nParam1, 2);
    // The derrick record: the int 1, the two names and the value.
    const Bytes derrick = StoreBytes([&](CArchive& ar) { cable.m_vecDerrickInfo[0].Serialize(ar); });
    EXPECT_EQ(derrick, Bytes(ByteBuilder().Int32(1).Text("吊索1").Text("主梁").Double(100)));
}

TEST(SpaceMainCableTest, JsonKeepsTheMaterialTheSettingsAndBothRecordLists) {
    CVND_SpaceMainCable cable;
    FillMembers(cable);
    cable.m_CtrlLine.m_strName = "主缆线";
    Json::Value json;
    cable.ToJsonValue(json);
    CVND_SpaceMainCable back;
    back.FromJsonValue(json);
    stored_forms::ExpectSameDocument(json, stored_forms::JsonOf(back));
    EXPECT_EQ(back.m_CableMatInfo.m_strName, "钢丝");
    EXPECT_EQ(back.m_strParam, "参数");
    EXPECT_EQ(back.m_dParam2, 4.5);
    ASSERT_EQ(back.m_vecNodeInfo.size(), 2u);
    EXPECT_EQ(back.m_vecNodeInfo[1].m_Vector2, CQVMathLib2::Vector3d(14, 15, 16));
    EXPECT_EQ(back.m_vecDerrickInfo[0].m_strName2, "主梁");
    EXPECT_EQ(back.m_CtrlLine.m_strName, "主缆线");

    // JSON of the curve-component part alone keeps the cable's own data:
    // the record writes the whole document again.
    const Json::Value whole = json;
    for (const char* key : {"m_CableMatInfo", "m_dParam1", "m_nParam1", "m_nParam2", "m_strParam", "m_dParam2",
                            "m_vecNodeInfo", "m_vecDerrickInfo"})
        json.removeMember(key);
    back.FromJsonValue(json);
    stored_forms::ExpectSameDocument(whole, stored_forms::JsonOf(back));
}

TEST(SpaceMainCableTest, TheComparisonTakesTheOwnDataAndTheComponentBaseOnly) {
    CVND_SpaceMainCable cable;
    FillMembers(cable);
    CVND_SpaceMainCable other;
    other.Copy(cable);
    stored_forms::ExpectSameStoredForms(cable, other);
    other.m_CtrlLine.m_Curve.m_strCurveType = "points";
    other.m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(1000, 0, 0)});
    other.m_vecNodeInfo[0].m_nFlag2 = 0;
    other.m_vecNodeInfo[0].m_ptNode2 = {};
    other.m_vecNodeInfo[1].m_dValue1 += 1e-7;
    EXPECT_TRUE(other.IsDataSame(cable)) << "the control line, the second flag and point take no part";
    other.m_vecNodeInfo[0].m_nFlag1 = 0;
    EXPECT_FALSE(other.IsDataSame(cable));
    other.Copy(cable);
    other.m_vecDerrickInfo[0].m_strName2 = "桥面";
    EXPECT_FALSE(other.IsDataSame(cable));
    other.Copy(cable);
    other.SetName("另一根");
    EXPECT_FALSE(other.IsDataSame(cable));
}

TEST(SpaceMainCableTest, InstallingBuildsNothingAndTheKindIsNine) {
    CVNM_SynModel model;
    auto* cable = truss_model::AddComponent<CVND_SpaceMainCable>(model, "空间主缆");
    cable->m_CtrlLine.m_Curve.m_strCurveType = "points";
    cable->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(10000, 0, 0)});
    VnModelPreprocessingOptions options;
    options.m_bReinstallAll = true;
    cable->Install(options);
    EXPECT_TRUE(cable->m_vecCompNode.empty());
    EXPECT_TRUE(cable->m_vecCompElement.empty());
    EXPECT_TRUE(cable->m_mapCompSection.empty());
    EXPECT_EQ(cable->GetComponentType(), COMPONENT_SPACE_MAIN_CABLE);
    std::unique_ptr<CObject> created(CRuntimeClass::CreateObject("CVND_SpaceMainCable"));
    EXPECT_NE(dynamic_cast<CVND_SpaceMainCable*>(created.get()), nullptr);
}

}  // namespace
