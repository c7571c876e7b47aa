// The checks of construction stages before analysis: supports, load names
// and types, and cable forces.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <unordered_map>

#include "modelkeeper/stage/StagedGirder.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"

namespace {

CVND_Support& ConstructStageCheckSupport(CVND_ConstructStage& stage, const char* name, unsigned id = 0) {
    CVND_Support& support = stage.m_vecSupportConstrian.emplace_back();
    support.SetName(name);
    support.m_NodeSet = truss_model::Nodes("主梁", "1");
    support.m_bFz = 1;
    support.set_id(id);
    return support;
}

}  // namespace

TEST(ConstructStageCheck, SupportsSharingAnIdOrANodeAreReported) {
    CapturingSink sink;
    StagedGirder girder;
    CVND_ConstructStage& stage = girder.AddStage("S1", 10);
    ConstructStageCheckSupport(stage, "B", 7);
    ConstructStageCheckSupport(stage, "A", 7);
    ConstructStageCheckSupport(stage, "A", 7);
    ConstructStageCheckSupport(stage, "C", 4294967295u);
    ConstructStageCheckSupport(stage, "D", 0);
    EXPECT_EQ(stage.Check(), 1);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError,
                              "施工阶段[S1]中的支座[A B]的内部ID相同, 需要删除相关支座并重新添加"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning,
                              "施工阶段[S1]中支座[B A A C D] 同节点下存在三个或三个以上刚性支座, 支反力结果可能失真"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, "施工阶段[S1]中存在重合支座[B]和[A]"));
}

TEST(ConstructStageCheck, ThreeRigidSupportsAtANodeWarnOnceButTwoOrSpringsDoNot) {
    CapturingSink sink;
    StagedGirder girder;
    CVND_ConstructStage& stage = girder.AddStage("S1", 10);
    for (const char* name : {"R1", "R2"}) ConstructStageCheckSupport(stage, name);
    for (const char* name : {"K1", "K2"}) ConstructStageCheckSupport(stage, name).m_bSpring = 1;
    stage.Check();
    for (const CString& warning : sink.Texts(hostlink::kMessageWarning)) EXPECT_EQ(warning.Find("同节点下"), -1) << warning;
    ConstructStageCheckSupport(stage, "R3");
    sink.Clear();
    stage.Check();
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning,
                              "施工阶段[S1]中支座[R1 R2 R3] 同节点下存在三个或三个以上刚性支座, 支反力结果可能失真"));
}

TEST(ConstructStageCheck, ReservedLoadNamesAndTypesTheCodeDoesNotAllow) {
    CapturingSink sink;
    StagedGirder girder;
    CVND_ConstructStage& stage = girder.AddStage("S1", 10);
    CVND_Concload& weight = stage.m_vecConcload.emplace_back();
    weight.m_strName = "附加重力";
    weight.m_strLoadType = "施工荷载";
    CVND_LinearLoad& traffic = stage.m_vecLinearLoad.emplace_back();
    traffic.m_strName = "L1";
    traffic.m_strLoadType = "汽车荷载";
    CVND_LinearLoad& site = stage.m_vecLinearLoad.emplace_back();
    site.m_strName = "L2";
    site.m_strLoadType = "施工荷载";
    EXPECT_EQ(stage.CheckLoadName(), 1);
    for (const char* text : {"施工分析\"S1\"中集中荷载不能采用系统荷载名称: 附加重力",
                             "施工分析\"S1\"中集中荷载不能采用系统荷载名称: 附加重力 ,请修改荷载名称",
                             "施工分析\"S1\"中线性荷载[L1]的荷载类型[汽车荷载]不适用于施工阶段, 请修改荷载类型"})
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, text)) << text;
    for (const CString& error : sink.Texts(hostlink::kMessageError)) EXPECT_EQ(error.Find("[L2]"), -1) << error;
}

TEST(ConstructStageCheck, WithoutADesignCodeOnlyAnEmptyTypeIsReported) {
    CapturingSink sink;
    StagedGirder girder;
    girder.model.m_SynModelGeneral.m_General.m_strCurCode = "无此规范";
    CVND_ConstructStage& stage = girder.AddStage("S1", 10);
    stage.m_vecLinearLoad.emplace_back().m_strName = "L1";
    CVND_LinearLoad& typed = stage.m_vecLinearLoad.emplace_back();
    typed.m_strName = "L2";
    typed.m_strLoadType = "汽车荷载";
    stage.CheckLoadName();
    std::vector<CString> typeErrors;
    for (const CString& error : sink.Texts(hostlink::kMessageError)) {
        if (error.Find("荷载类型") >= 0) typeErrors.push_back(error);
    }
    EXPECT_EQ(typeErrors, std::vector<CString>{"施工分析\"S1\"中线性荷载[L1]的荷载类型为空, 请指定荷载类型"});
}

TEST(ConstructStageCheck, ALoadNameKeepsItsFirstTypeAcrossStages) {
    CapturingSink sink;
    StagedGirder girder;
    CVND_ConstructStage& first = girder.AddStage("S1", 10);
    CVND_ConstructStage& second = girder.AddStage("S2", 10);
    CVND_Concload& point = first.m_vecConcload.emplace_back();
    point.m_strName = "Q";
    point.m_strLoadType = "T1";
    CVND_LinearLoad& line = second.m_vecLinearLoad.emplace_back();
    line.m_strName = "Q";
    line.m_strLoadType = "T2";
    LoadNameUses types;
    EXPECT_TRUE(first.CheckIdenticalLoad(types));
    EXPECT_FALSE(second.CheckIdenticalLoad(types));
    std::vector<CString> conflicts;
    for (const CString& error : sink.Texts(hostlink::kMessageError)) {
        if (error.Find("不一致") >= 0) conflicts.push_back(error);
    }
    EXPECT_EQ(conflicts, std::vector<CString>{"施工分析\"S2\"中线性荷载[Q]的荷载类型[T2]与施工分析\"S1\"中集中荷载[Q]的"
                                              "荷载类型[T1]不一致, 请修改荷载名称或荷载类型"});
    EXPECT_EQ(types.at("Q").type, "T1");
}

TEST(ConstructStageCheck, ANegativeCableForceFailsTheCheckUnlessItIsADisplacement) {
    struct Row {
        double force;
        const char* kind;
        int expected;
    };
    for (const Row& row : {Row{-10.0, "索力", 0}, Row{-1e-7, "索力", 1}, Row{-10.0, "成桥z向位移", 1}}) {
        CapturingSink sink;
        StagedGirder girder;
        CVND_ConstructStage& stage = girder.AddStage("S1", 10);
        CVND_CableForceItem& item = stage.m_StageCableForce.m_vecForceItem.emplace_back();
        item.m_strGroup = "G";
        item.m_strCable = "C1";
        item.m_dForce = row.force;
        item.m_strAdjustType = row.kind;
        EXPECT_EQ(stage.Check(), row.expected) << row.force << row.kind;
        EXPECT_EQ(stage.CheckCableForce(), row.expected) << row.force << row.kind;
        // A failure says which item is wrong.
        bool reported = false;
        for (const CString& error : sink.Texts(hostlink::kMessageError)) reported = reported || error.Find("索号[C1]") >= 0;
        EXPECT_EQ(reported, row.expected == 0) << row.force << row.kind;
    }
}

TEST(ConstructStageCheck, AStageWithoutOwnerChecksUnderAnEmptyName) {
    CapturingSink sink;
    StagedGirder girder;
    CVND_ConstructStage stage;
    stage.SetModel(&girder.model);
    ConstructStageCheckSupport(stage, "B", 7);
    ConstructStageCheckSupport(stage, "A", 7);
    EXPECT_EQ(stage.Check(), 1);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError,
                              "施工阶段[]中的支座[A B]的内部ID相同, 需要删除相关支座并重新添加"));
    stage.CheckIdenticalSupport(stage);
}

TEST(ConstructStageCheck, SupportsOnElementsNotYetInstalledAreDropped) {
    StagedGirder girder;
    // What is installed as of a stage comes from the defined stages.
    CVND_ConstructStage& stage = girder.AddStage("S1", 10, true);
    stage.m_vecInstalledComp.emplace_back().SetExpression("主梁", "", "3", 0);
    // Node 3 joins elements 2 and 3, node 4 elements 3 and 4, node 6
    // elements 5 and 6.
    const std::vector<std::tuple<const char*, const char*, int>> supports{
        {"左", "3", 0}, {"右", "3", 1}, {"两侧3", "3", -1}, {"左4", "4", 0}, {"右4", "4", 1}, {"两侧6", "6", -1}};
    for (const auto& [name, node, side] : supports) {
        CVND_Support& support = stage.m_vecSupportConstrian.emplace_back();
        support.SetName(name);
        support.m_NodeSet = truss_model::Nodes("主梁", node);
        support.m_NodeSet.set_side(side);
    }
    stage.EraseUninstalledCompSupport();
    std::vector<CString> kept;
    for (const CVND_Support& support : stage.m_vecSupportConstrian) kept.push_back(support.GetName());
    EXPECT_EQ(kept, (std::vector<CString>{"右", "两侧3", "左4"}));
}
