// The impact stage's loads and their checks, the overload stage's live-load
// groups, stored and JSON forms and renames, and the vibration definition.
#include <json/value.h>

#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/analyses/CVND_ImpactStage.h"
#include "modelkeeper/stage/analyses/CVND_OverLoadStage.h"
#include "modelkeeper/stage/analyses/CVND_Vibration.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ArchiveErrors.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"

namespace {

CVND_Concload ImpactLoad(const char* name, const char* type, const char* component = "主梁") {
    CVND_Concload load;
    load.m_strName = name;
    load.m_strLoadType = type;
    load.m_Position.SetExpression(component, "", "1", 0, "", "", "");
    load.m_Fz = -100;
    return load;
}

CVND_InfluenceSurface OverLoadSurface(const char* name, const char* component = "主梁") {
    CVND_InfluenceSurface surface;
    surface.m_strName = name;
    surface.m_DeckElement.emplace_back().SetExpression(component, "", "1-2", 0);
    return surface;
}

// A model under the highway code with the girder "主梁" of nodes 1 to 3.
struct ImpactCodedModel {
    ImpactCodedModel() {
        model.m_SynModelGeneral.m_General.m_strCurCode = "2018公路规范";
        truss_model::AddChord(model, "主梁", {{0}, {1000}, {2000}});
    }
    CVNM_SynModel model;
};

}  // namespace

TEST(ImpactStage, ChecksNamesAndTypesAgainstTheCodeAndAlwaysGoesOn) {
    ImpactCodedModel coded;
    CVND_ImpactStage stage;
    stage.m_vecConcload = {ImpactLoad("I1", "汽车撞击作用"), ImpactLoad("", "汽车荷载")};
    CapturingSink sink;
    EXPECT_EQ(stage.CheckLoadName(), 1) << "without a model nothing is checked";
    EXPECT_TRUE(sink.Messages().empty());
    stage.SetModel(&coded.model);
    EXPECT_EQ(stage.CheckLoadName(), 1);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{"撞击分析的集中荷载名称不能为空。",
                                    "撞击分析中集中荷载[]的荷载类型[汽车荷载]不适用于撞击分析, 请修改荷载类型"}));
}

TEST(ImpactStage, LoadsRoundTripAndFollowTheirComponents) {
    ImpactCodedModel coded;
    CVND_ImpactStage written;
    written.m_vecConcload = {ImpactLoad("I1", "汽车撞击作用"), ImpactLoad("I2", "汽车撞击作用", "横梁")};
    const CVND_ImpactStage back = ArchiveRoundTrip<CVND_ImpactStage>(
        written, [](CVND_ImpactStage& stage, CArchive& ar) { stage.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(written);
    Json::Value json;
    written.ToJsonValue(json);
    CVND_ImpactStage read;
    read.m_vecConcload.resize(5);
    read.FromJsonValue(json);
    EXPECT_EQ(read.m_vecConcload.size(), 2u);
    EXPECT_EQ(read.m_vecConcload[1].m_strName, "I2");
    read.FromJsonValue(Json::Value());
    EXPECT_TRUE(read.m_vecConcload.empty());

    written.RemoveStageInvalidComponentName(&coded.model.m_ComponentTable);
    ASSERT_EQ(written.m_vecConcload.size(), 1u) << "the load on the missing component goes";
    written.ReplaceStageComponent("主梁", "大梁", 9);
    EXPECT_EQ(written.m_vecConcload[0].m_Position.GetComponentName(), "大梁");
}

TEST(OverLoadStage, LiveLoadGroupsListEachNameOnceUnlessLiveLoadsAreOff) {
    CVND_OverLoadStage stage;
    stage.m_vecZxLiveLoad.resize(2);
    stage.m_vecZxLiveLoad[0].m_strName = "A";
    stage.m_vecZxLiveLoad[1].m_strName = "A";
    stage.m_vecHxLiveLoad.resize(1);
    stage.m_vecHxLiveLoad[0].m_strName = "B";
    stage.m_vecInfluenceSurface = {OverLoadSurface("C"), OverLoadSurface("B")};
    std::vector<CString> names{"old"};
    stage.GetLiveLoadGroup(nullptr, names);
    EXPECT_EQ(names, (std::vector<CString>{"A", "B", "C"}));
    CVNM_SynModel model;
    model.m_SynModelGeneral.m_General.m_bLiveLoad = 0;
    stage.GetLiveLoadGroup(&model, names);
    EXPECT_TRUE(names.empty());
}

TEST(OverLoadStage, MovingLoadsSurfacesAndOverturningAreStoredAndTheJsonFormWarnsWhatItLeavesOut) {
    CVND_OverLoadStage written;
    written.m_vecInfluenceSurface = {OverLoadSurface("汽车"), OverLoadSurface("挂车")};
    written.m_Overturning.m_vecItem.resize(1);
    written.m_Overturning.m_vecItem[0].m_strName = "A";
    const CVND_OverLoadStage back = ArchiveRoundTrip<CVND_OverLoadStage>(
        written, [](CVND_OverLoadStage& stage, CArchive& ar) { stage.Serialize(ar); });
    ASSERT_EQ(back.m_vecInfluenceSurface.size(), 2u);
    stored_forms::ExpectArchiveStable(written);

    CVND_OverLoadStage moving = written;
    moving.m_vecHxLiveLoad.resize(1);
    moving.m_vecHxLiveLoad[0].m_strName = "横向";
    moving.m_vecZxLiveLoad.resize(1);
    moving.m_vecZxLiveLoad[0].m_dImpactFactor = 1.3;
    const CVND_OverLoadStage movingBack = ArchiveRoundTrip<CVND_OverLoadStage>(
        moving, [](CVND_OverLoadStage& stage, CArchive& ar) { stage.Serialize(ar); });
    ASSERT_EQ(movingBack.m_vecHxLiveLoad.size(), 1u);
    EXPECT_EQ(movingBack.m_vecHxLiveLoad[0].m_strName, "横向");
    ASSERT_EQ(movingBack.m_vecZxLiveLoad.size(), 1u);
    EXPECT_DOUBLE_EQ(movingBack.m_vecZxLiveLoad[0].m_dImpactFactor, 1.3);

    CapturingSink sink;
    Json::Value json;
    written.ToJsonValue(json);
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning),
              std::vector<CString>{"超载分析的影响面[汽车,挂车]没有JSON格式,不写入JSON文件"});
    ASSERT_EQ(json["m_vecInfluenceSurface"].size(), 2u);
    EXPECT_TRUE(json["m_vecInfluenceSurface"][0].isNull());
    EXPECT_TRUE(json["m_vecZxLiveLoad"].isNull());
    CVND_OverLoadStage read;
    read.m_Overturning.m_nCheckMethod = 1;
    read.FromJsonValue(json);
    ASSERT_EQ(read.m_vecInfluenceSurface.size(), 2u);
    stored_forms::ExpectSameStoredForms(CVND_InfluenceSurface(), read.m_vecInfluenceSurface[0]);
    EXPECT_EQ(read.m_Overturning.m_nCheckMethod, 1) << "the overturning data have no JSON form";
}

TEST(OverLoadStage, RenamesReachTheSurfacesAndTheOverturningData) {
    ImpactCodedModel coded;
    CVND_OverLoadStage stage;
    stage.m_vecInfluenceSurface = {OverLoadSurface("汽车"), OverLoadSurface("挂车", "横梁")};
    stage.m_vecInfluenceSurface[0].m_DeckElement.emplace_back().SetExpression("横梁", "", "1", 0);
    stage.m_Overturning.m_vecItem.resize(1);
    stage.m_Overturning.m_vecItem[0].m_vecElementSet.emplace_back().SetExpression("主梁", "", "1", 0);

    stage.RemoveStageInvalidComponentName(&coded.model.m_ComponentTable);
    ASSERT_EQ(stage.m_vecInfluenceSurface.size(), 2u) << "surfaces stay when their sets go";
    EXPECT_EQ(stage.m_vecInfluenceSurface[0].m_DeckElement.size(), 1u);
    EXPECT_TRUE(stage.m_vecInfluenceSurface[1].m_DeckElement.empty());

    stage.ReplaceStageComponent("主梁", "大梁", 4);
    EXPECT_EQ(stage.m_vecInfluenceSurface[0].m_DeckElement[0].GetComponentName(), "大梁");
    EXPECT_EQ(stage.m_Overturning.m_vecItem[0].m_vecElementSet[0].GetComponentName(), "大梁");
}

TEST(Vibration, LoadsCompareWithoutTheirIdsAndRoundTrip) {
    CVND_Vibration first;
    first.m_nVibrationFlag = 2;
    first.m_vecText = {"说明"};
    CVND_VibrationLoad& load = first.m_vecVibrationLoad.emplace_back();
    load.m_strName = "人群";
    load.set_id(3);
    CVND_NodeQuality& node = load.m_vecNodeQuality.emplace_back();
    node.m_Pos.SetExpression("主梁", "", "2", 0, "", "", "");
    node.m_M = 1.5;
    CVND_CompQuality& spread = load.m_vecComponentQuality.emplace_back();
    spread.m_sComponent.SetExpression("主梁", "", "1-2", 0);
    spread.m_StartPos.SetExpression("主梁", "", "1", 0, "", "", "");
    spread.m_EndLoadValue = 0.5;

    CVND_Vibration second = first;
    second.m_vecVibrationLoad[0].set_id(8);
    EXPECT_TRUE(first.IsDataSame(second));
    second.m_vecText = {"说明 "};
    EXPECT_FALSE(first.IsDataSame(second));

    const CVND_Vibration back =
        ArchiveRoundTrip<CVND_Vibration>(first, [](CVND_Vibration& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(first);
    EXPECT_EQ(back.m_vecVibrationLoad[0].id(), 3u);
    CVND_Vibration corrupt;
    EXPECT_TRUE(RaisesArchiveError(Bytes(ByteBuilder().Int32(1).Int32(0).Int32(0).Int32(1000001)),
                                   [&](CArchive& ar) { corrupt.Serialize(ar); }));

    first.ReplaceStageComponent("主梁", "大梁", 5);
    const CVND_VibrationLoad& renamed = first.m_vecVibrationLoad[0];
    EXPECT_EQ(renamed.m_vecNodeQuality[0].m_Pos.GetComponentName(), "大梁");
    EXPECT_EQ(renamed.m_vecComponentQuality[0].m_sComponent.GetComponentName(), "大梁");
    EXPECT_EQ(renamed.m_vecComponentQuality[0].m_StartPos.GetComponentName(), "大梁");
    CVND_Vibration kept = first;
    first.RemoveStageInvalidComponentName(nullptr);
    stored_forms::ExpectSameStoredForms(kept, first);
}
