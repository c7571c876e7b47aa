// An earthquake stage: its checks, its stored and JSON forms, and its
// references following renamed and removed components.
#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/models/SeismicGirder.h"
#include "support/bytes/StoredForms.h"

namespace {

// The stage "E1" of the model, knowing its name and model.
CVND_EarthQuakeStage& NamedEarthQuakeStage(CVNM_SynModel& model, const CString& name = "E1") {
    auto* entry = new CVNM_EarthQuakeStage;
    entry->SetName(name);
    model.m_EarthQuakeTable.push_back(entry);
    CVND_EarthQuakeStage& stage = entry->GetEarthquakeStage();
    stage.SetModel(&model);
    stage.SetMEarthQuakeStage(entry);
    return stage;
}

CVND_NodeSet EarthQuakeStageNodes(const CString& component, const char* nodes) {
    CVND_NodeSet set;
    set.SetExpression(component, "", nodes, 0, 0);
    return set;
}

CVND_PlasticHinge EarthQuakeStageHinge(const char* name, const char* node) {
    CVND_PlasticHinge hinge;
    hinge.m_name = name;
    hinge.m_Element.SetExpression("墩", "", "1", 0);
    hinge.m_Node = EarthQuakeStageNodes("墩", node);
    return hinge;
}

// A grounded nonlinear support, a restraint between two nodes and a support,
// all on "墩", with a release at its first node.
void AddEarthQuakeStageBoundaries(CVND_EarthQuakeModelModify& modify) {
    CVND_Support support;
    support.m_strName = "S1";
    support.m_NodeSet = EarthQuakeStageNodes("墩", "1");
    modify.m_vecSupportConstrian = {support};
    CVND_NonlinearSupport nonlinear;
    nonlinear.m_strName = "N1";
    nonlinear.m_LeftNodeSet = EarthQuakeStageNodes("墩", "3");
    nonlinear.m_Laws[0].m_Dir = 1;
    nonlinear.m_Laws[0].m_K_Ks = 2.5e4;
    modify.m_vecNonlinearSupportConstrian = {nonlinear};
    CVND_Restrain restrain;
    restrain.m_nMasterNode = EarthQuakeStageNodes("墩", "1");
    restrain.m_nSlaveNode = EarthQuakeStageNodes("墩", "2");
    modify.m_vecRestrainConstrian = {restrain};
    CVND_FreedomRelease release;
    release.m_NodeSet = EarthQuakeStageNodes("墩", "1");
    modify.m_vecFreedomRelease = {release};
}

CVND_SeismicWave EarthQuakeStageWave(const char* name) {
    CVND_SeismicWave wave;
    wave.m_strName = name;
    wave.m_dInterval = 0.02;
    wave.m_vecFrequency = {0.1, 0.2};
    wave.m_vecTime = {0, 0.02};
    return wave;
}

CVND_PushOver EarthQuakeStageCase(const char* name, int kind = CVND_PushOver::kUserCase) {
    CVND_PushOver pushOver;
    pushOver.m_sLoadCase = name;
    pushOver.m_nCaseKind = kind;
    return pushOver;
}

class EarthQuakeStageTest : public testing::Test {
protected:
    SeismicGirder m_girder{"墩", {0, 3000, 6000}};
    CVNM_SynModel& m_model = m_girder.m_model;
    CVND_EarthQuakeStage& m_stage = NamedEarthQuakeStage(m_model);
    CapturingSink m_sink;
};

}  // namespace

TEST_F(EarthQuakeStageTest, TheChecksReportEachFindingAndNeverStop) {
    m_stage.m_ModelModify.m_vecPlasticHinge = {EarthQuakeStageHinge("H1", "2"), EarthQuakeStageHinge("H2", "2"),
                                              EarthQuakeStageHinge("H3", "2"), EarthQuakeStageHinge("H4", "3")};
    m_stage.m_vecSeismicWave = {EarthQuakeStageWave("A"), EarthQuakeStageWave("B"), EarthQuakeStageWave("A"),
                                EarthQuakeStageWave("A")};
    CVND_EarthQuakeTimeHistory history;
    history.m_sLoadCase = "TH1";
    history.m_dOutputStepTime = 0.5;
    m_stage.m_vecTimeHistory.push_back(history);
    history.m_sLoadCase = "TH2";
    history.m_dOutputStepTime = 1.0;
    m_stage.m_vecTimeHistory.push_back(history);
    CVND_EarthQuakeSupplementSeismicForce force("补1");
    CVND_LinearLoad& line = force.m_vecLinearLoad.emplace_back();
    line.m_StartPos.SetExpression("墩", "", "2", 0, "0", "0", "0");
    line.m_EndPos = line.m_StartPos;
    m_stage.m_vecSupplementSeismicForce.push_back(force);
    m_stage.m_vecPushOver = {EarthQuakeStageCase("P"), EarthQuakeStageCase("Q"), EarthQuakeStageCase("P"),
                             EarthQuakeStageCase("Q")};

    EXPECT_EQ(m_stage.Check(), 1);
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{"地震阶段[E1]重复添加塑性铰[H2], 同一位置只能定义一个塑性铰。",
                                    "地震阶段[E1]重复添加塑性铰[H3], 同一位置只能定义一个塑性铰。",
                                    "地震阶段[E1]中补充地震力[补1]线性荷载的起点和终点重合",
                                    "地震阶段[E1]中时程分析[TH1]的输出间隔步数必须大于0",
                                    "地震阶段[E1]中Pushover分析工况不可重名"}));
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageWarning), std::vector<CString>{"地震波[A]名称重复2次。"});
}

TEST_F(EarthQuakeStageTest, AFirstLayoutStageKeepsItsExpandedCasesAndTheNewestStoresThem) {
    m_stage.m_vecSeismicWave = {EarthQuakeStageWave("A")};
    m_stage.m_vecPushOver = {EarthQuakeStageCase("P")};
    m_stage.m_vecPushOverCalc = {EarthQuakeStageCase("P+", CVND_PushOver::kDisplacementCase)};
    m_stage.m_General.m_nModeNum = 30;
    m_stage.m_ModelModify.m_vecPlasticHinge = {EarthQuakeStageHinge("H1", "2")};
    m_stage.m_ResponseSpectrum.m_vecCaseValue = {0, 90};
    AddEarthQuakeStageBoundaries(m_stage.m_ModelModify);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { m_stage.Serialize(ar); });

    CVND_EarthQuakeStage back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_General.m_nModeNum, 30);
    ASSERT_EQ(back.m_vecSeismicWave.size(), 1u);
    stored_forms::ExpectSameStoredForms(m_stage.m_vecSeismicWave[0], back.m_vecSeismicWave[0]);
    ASSERT_EQ(back.m_vecPushOverCalc.size(), 1u);
    EXPECT_TRUE(back.m_vecPushOverCalc[0].IsDisplacement());
    stored_forms::ExpectSameStoredForms(m_stage.m_ModelModify, back.m_ModelModify);
    ASSERT_EQ(back.m_ModelModify.m_vecNonlinearSupportConstrian.size(), 1u);
    EXPECT_EQ(back.m_ModelModify.m_vecNonlinearSupportConstrian[0].m_Laws[0].m_K_Ks, 2.5e4);
    EXPECT_EQ(back.m_ModelModify.m_vecFreedomRelease.size(), 1u);
    stored_forms::ExpectSameStoredForms(m_stage.m_ResponseSpectrum, back.m_ResponseSpectrum);
    back.m_ModelModify.m_vecRestrainConstrian[0].m_nSlaveNode = EarthQuakeStageNodes("墩", "3");
    EXPECT_FALSE(back.m_ModelModify.IsDataSame(m_stage.m_ModelModify));

    // The first layout is the same without the expanded list's count and
    // its one case.
    Bytes first = StoreBytes([&](CArchive& ar) {
        std::vector<CVND_PushOver> none;
        ar << 1;
        SerializeFields(ar, m_stage.m_General, m_stage.m_ModelModify, m_stage.m_ResponseSpectrum,
                        m_stage.m_vecSeismicWave, m_stage.m_vecTimeHistory, m_stage.m_vecSupplementSeismicForce,
                        m_stage.m_vecPushOver);
    });
    CVND_EarthQuakeStage old;
    old.m_vecPushOverCalc = {EarthQuakeStageCase("旧", CVND_PushOver::kStrengthCase)};
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    ASSERT_EQ(old.m_vecPushOverCalc.size(), 1u);
    EXPECT_EQ(old.m_vecPushOverCalc[0].m_sLoadCase, CString("旧"));
    EXPECT_EQ(old.m_vecPushOver.size(), 1u);

    EXPECT_TRUE(RaisesArchiveError(StoreBytes([](CArchive& ar) { ar << 3; }),
                                   [&](CArchive& ar) { old.Serialize(ar); }));
}

TEST_F(EarthQuakeStageTest, TheJsonFormWarnsOfWhatItLeavesOutAndReadsTheListsAnew) {
    m_stage.m_vecSeismicWave = {EarthQuakeStageWave("A")};
    m_stage.m_vecPushOver = {EarthQuakeStageCase("P")};
    m_stage.m_vecPushOverCalc = {EarthQuakeStageCase("P+", CVND_PushOver::kDisplacementCase)};
    m_stage.m_General.m_nModeNum = 8;
    AddEarthQuakeStageBoundaries(m_stage.m_ModelModify);
    Json::Value value;
    m_stage.ToJsonValue(value);
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageWarning),
              std::vector<CString>{
                  "地震阶段[E1]的地震波的采样时间、Pushover展开工况、自由度释放没有JSON格式,不写入JSON文件"});
    EXPECT_TRUE(value["m_vecTimeHistory"].isNull());
    EXPECT_FALSE(value.isMember("m_vecPushOverCalc"));

    CVND_EarthQuakeStage back;
    back.m_vecTimeHistory.resize(2);
    back.m_vecPushOverCalc = {EarthQuakeStageCase("旧")};
    back.FromJsonValue(value);
    EXPECT_EQ(back.m_General.m_nModeNum, 8);
    EXPECT_TRUE(back.m_vecTimeHistory.empty());
    ASSERT_EQ(back.m_vecSeismicWave.size(), 1u);
    EXPECT_TRUE(back.m_vecSeismicWave[0].m_vecTime.empty());
    EXPECT_EQ(back.m_vecPushOver.size(), 1u);
    EXPECT_EQ(back.m_vecPushOverCalc[0].m_sLoadCase, CString("旧"));
    const CVND_EarthQuakeModelModify& modify = back.m_ModelModify;
    ASSERT_EQ(modify.m_vecSupportConstrian.size(), 1u);
    EXPECT_EQ(modify.m_vecSupportConstrian[0].m_strName, CString("S1"));
    ASSERT_EQ(modify.m_vecNonlinearSupportConstrian.size(), 1u);
    EXPECT_EQ(modify.m_vecNonlinearSupportConstrian[0].m_Laws[0].m_K_Ks, 2.5e4);
    ASSERT_EQ(modify.m_vecRestrainConstrian.size(), 1u);
    EXPECT_EQ(modify.m_vecRestrainConstrian[0].m_nSlaveNode.m_strExpression,
              EarthQuakeStageNodes("墩", "2").m_strExpression);
    EXPECT_TRUE(modify.m_vecFreedomRelease.empty());
    back.m_ModelModify.m_vecSupportConstrian.clear();
    back.m_ModelModify.m_vecNonlinearSupportConstrian.clear();

    m_sink.Clear();
    back.ToJsonValue(value);
    EXPECT_TRUE(m_sink.Texts(hostlink::kMessageWarning).size() == 1);
    back.m_vecPushOverCalc.clear();
    m_sink.Clear();
    back.ToJsonValue(value);
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(EarthQuakeStageTest, RemovingComponentsDropsWhatNoLongerResolvesAndMarksTheControlNode) {
    CVND_AnalogDamper grounded;
    grounded.m_sLeftNode = EarthQuakeStageNodes("墩", "1");
    grounded.m_bGround = 1;
    CVND_AnalogDamper between = grounded;
    between.m_bGround = 0;
    m_stage.m_ModelModify.m_vecAnalogDamper = {grounded, between};
    m_stage.m_ModelModify.m_vecPlasticHinge = {EarthQuakeStageHinge("H1", "2"), EarthQuakeStageHinge("H2", "9")};
    CVND_PushOver pushOver = EarthQuakeStageCase("P");
    pushOver.m_MonitoredNode.m_MonitoredNodeID = EarthQuakeStageNodes("梁", "1");
    CVND_MonitoredNode check;
    check.m_MonitoredNodeID = EarthQuakeStageNodes("墩", "3");
    pushOver.m_vecDispCheckNode.push_back(check);
    pushOver.m_vecDispCheckNode.emplace_back().m_MonitoredNodeID = EarthQuakeStageNodes("梁", "3");
    m_stage.m_vecPushOver = {pushOver};
    m_stage.m_vecPushOverCalc = {pushOver};
    AddEarthQuakeStageBoundaries(m_stage.m_ModelModify);
    CVND_NonlinearSupport& free = m_stage.m_ModelModify.m_vecNonlinearSupportConstrian.emplace_back();
    free.m_LeftNodeSet = EarthQuakeStageNodes("墩", "1");
    free.m_bRightNodeFixed = 0;
    free.m_RightNodeSet = EarthQuakeStageNodes("梁", "1");
    CVND_Restrain& lost = m_stage.m_ModelModify.m_vecRestrainConstrian.emplace_back();
    lost.m_nMasterNode = EarthQuakeStageNodes("墩", "1");
    lost.m_nSlaveNode = EarthQuakeStageNodes("墩", "9");

    m_stage.RemoveStageInvalidComponentName(&m_model.m_ComponentTable);
    ASSERT_EQ(m_stage.m_ModelModify.m_vecNonlinearSupportConstrian.size(), 1u);
    EXPECT_EQ(m_stage.m_ModelModify.m_vecNonlinearSupportConstrian[0].m_strName, CString("N1"));
    EXPECT_EQ(m_stage.m_ModelModify.m_vecRestrainConstrian.size(), 1u);
    EXPECT_EQ(m_stage.m_ModelModify.m_vecSupportConstrian.size(), 1u);
    ASSERT_EQ(m_stage.m_ModelModify.m_vecAnalogDamper.size(), 1u);
    EXPECT_EQ(m_stage.m_ModelModify.m_vecAnalogDamper[0].m_bGround, 1);
    ASSERT_EQ(m_stage.m_ModelModify.m_vecPlasticHinge.size(), 1u);
    EXPECT_EQ(m_stage.m_ModelModify.m_vecPlasticHinge[0].m_name, CString("H1"));
    for (const CVND_PushOver* kept : {&m_stage.m_vecPushOver[0], &m_stage.m_vecPushOverCalc[0]}) {
        EXPECT_EQ(kept->m_MonitoredNode.m_MonitoredNodeID.m_strExpression, CString("无效"));
        ASSERT_EQ(kept->m_vecDispCheckNode.size(), 1u);
        stored_forms::ExpectSameStoredForms(check.m_MonitoredNodeID, kept->m_vecDispCheckNode[0].m_MonitoredNodeID);
    }
}

TEST_F(EarthQuakeStageTest, RenamesReachTheHingesBoundariesAndPushOverCases) {
    CVND_PlasticHinge hinge = EarthQuakeStageHinge("H1", "2");
    m_stage.m_ModelModify.m_vecPlasticHinge = {hinge};
    CVND_PushOver pushOver = EarthQuakeStageCase("P");
    pushOver.m_MonitoredNode.m_MonitoredNodeID = EarthQuakeStageNodes("墩", "3");
    pushOver.m_sDuctile = {hinge.m_Element};
    m_stage.m_vecPushOverCalc = {pushOver};
    AddEarthQuakeStageBoundaries(m_stage.m_ModelModify);
    m_stage.ReplaceStageComponent("墩", "主墩", 5);
    const CVND_EarthQuakeModelModify& modify = m_stage.m_ModelModify;
    EXPECT_EQ(modify.m_vecSupportConstrian[0].m_NodeSet.GetComponentName(), CString("主墩"));
    EXPECT_EQ(modify.m_vecNonlinearSupportConstrian[0].m_LeftNodeSet.GetComponentName(), CString("主墩"));
    EXPECT_EQ(modify.m_vecRestrainConstrian[0].m_nSlaveNode.GetComponentName(), CString("主墩"));
    EXPECT_EQ(modify.m_vecFreedomRelease[0].m_NodeSet.GetComponentName(), CString("主墩"));
    EXPECT_EQ(m_stage.m_ModelModify.m_vecPlasticHinge[0].m_Node.GetComponentName(), CString("主墩"));
    EXPECT_EQ(m_stage.m_ModelModify.m_vecPlasticHinge[0].m_Element.GetComponentName(), CString("主墩"));
    EXPECT_EQ(m_stage.m_vecPushOverCalc[0].m_MonitoredNode.m_MonitoredNodeID.GetComponentName(), CString("主墩"));
    EXPECT_EQ(m_stage.m_vecPushOverCalc[0].m_sDuctile[0].GetComponentName(), CString("主墩"));
}

TEST_F(EarthQuakeStageTest, CopyTakesEverythingButFromItselfAndTheBoundaryTestsFollowTheParts) {
    m_stage.m_vecPushOverCalc = {EarthQuakeStageCase("P+")};
    m_stage.m_General.m_dSpectReduFactor = 0.6;
    m_stage.Copy(&m_stage);
    m_stage.Copy(nullptr);
    EXPECT_EQ(m_stage.m_vecPushOverCalc.size(), 1u);
    CVND_EarthQuakeStage copy;
    copy.Copy(&m_stage);
    EXPECT_EQ(copy.m_vecPushOverCalc.size(), 1u);
    EXPECT_EQ(copy.GetModel(), &m_model);
    EXPECT_EQ(copy.GetName(), CString("E1"));
    EXPECT_EQ(copy.GetTimeSpectrumCombFactor(), 0.6);

    EXPECT_EQ(m_stage.IsSupportEmpty(), 1);
    m_stage.m_ModelModify.m_vecNonlinearSupportConstrian.emplace_back();
    EXPECT_EQ(m_stage.IsSupportEmpty(), 0);
    m_stage.m_ModelModify.m_vecNonlinearSupportConstrian.clear();
    CVND_NodeConnection connection;
    connection.m_bGround = 1;
    m_stage.m_ModelModify.m_vecNodeConnection = {connection};
    EXPECT_EQ(m_stage.IsSupportEmpty(), 0);
    CVND_EarthQuakeStage alone;
    EXPECT_EQ(alone.IsSupportEmpty(), 1);
}
