// A construction stage follows renamed and deleted components, and groups
// its loads by load case.
#include <optional>

#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/CodeLibraryScope.h"
#include "support/models/TrussModel.h"

namespace {

CVND_CableForceItem StageRenamesCableOn(const char* group) {
    CVND_CableForceItem item;
    item.m_strGroup = group;
    item.m_strCable = "C1";
    return item;
}

CVND_TendonGroup StageRenamesTendons(const char* tendon) {
    CVND_TendonGroup group;
    group.m_strTendon = tendon;
    group.m_strTendonGroup = "B1";
    return group;
}

template <class Load>
Load StageRenamesNamedLoad(const char* name, const char* type) {
    Load load;
    load.m_strName = name;
    load.m_strLoadType = type;
    return load;
}

CVND_ForcedDisplace StageRenamesDisplacement(const char* name) {
    CVND_ForcedDisplace displace;
    displace.m_strName = name;
    return displace;
}

// A code whose static loads name no forced displacement.
const char* const StageRenamesCodeWithoutDisplacement =
    "[规范]\nName=无强迫位移规范\n"
    "[静载类型]\nLoadType,Prop,Category,Group,Condition,StageCreep,StageAcc\n结构重力,结构重力,永久作用,,0,1,1\n"
    "[荷载名称]\nLoadName,LoadType\n结构重力,结构重力\n";

}  // namespace

TEST(ConstructStageRenames, AComponentRenameRewritesExactNamesOnly) {
    CVND_ConstructStage stage;
    stage.m_StageCableForce.m_vecForceItem = {StageRenamesCableOn("AB"), StageRenamesCableOn("A")};
    stage.m_BasketOper.m_vecInstall = {"A", "AB"};
    stage.m_BasketOper.m_vecForward = {"A"};
    stage.m_vecInstalledComp.emplace_back().SetExpression("A", "", "", 1);
    stage.m_vecSupportConstrian.emplace_back().m_NodeSet.SetExpression("A", "", "1", 0, 0);
    stage.m_vecLinearLoad.emplace_back().m_EndPos.SetExpression("A", "", "2", 0, "0", "0", "0");

    stage.ReplaceStageComponent("A", "B", 7);
    EXPECT_EQ(stage.m_StageCableForce.m_vecForceItem[0].m_strGroup, CString("AB"));
    EXPECT_EQ(stage.m_StageCableForce.m_vecForceItem[1].m_strGroup, CString("B"));
    EXPECT_EQ(stage.m_BasketOper.m_vecInstall, (std::vector<CString>{"B", "AB"}));
    EXPECT_EQ(stage.m_BasketOper.m_vecForward, (std::vector<CString>{"B"}));
    EXPECT_EQ(stage.m_vecInstalledComp[0].m_strComponentName, CString("B"));
    EXPECT_EQ(stage.m_vecSupportConstrian[0].m_NodeSet.GetComponentName(), CString("B"));
    EXPECT_EQ(stage.m_vecLinearLoad[0].m_EndPos.GetComponentName(), CString("B"));
    EXPECT_EQ(stage.m_vecLinearLoad[0].m_EndPos.component_id(), 7u);
}

TEST(ConstructStageRenames, ASegmentMovesOncePerPassAndTheNextPassMovesItOn) {
    CVNM_SynModel model;
    CVND_ConstructStage stage;
    stage.SetModel(&model);
    stage.m_vecInstalledComp.emplace_back().SetExpression("G", "", "S1", 1);
    stage.m_vecUnInstalledComp.emplace_back().SetExpression("G", "", "S2", 1);
    stage.ReplaceStageComponentConsNames("G", "S1", "S2", 0);
    stage.ReplaceStageComponentConsNames("G", "S2", "S3", 0);
    EXPECT_EQ(stage.m_vecInstalledComp[0].m_strElementList, CString("S2"));
    // The removed set named S2 from the start and moves with the second rename.
    EXPECT_EQ(stage.m_vecUnInstalledComp[0].m_strElementList, CString("S3"));
    // No component G: the flagged sets stay although they select nothing.
    stage.clearFlags(&model.m_ComponentTable);
    ASSERT_EQ(stage.m_vecInstalledComp.size(), 1u);
    ASSERT_EQ(stage.m_vecUnInstalledComp.size(), 1u);
    EXPECT_TRUE(stage.m_mapRenamedInstalled.empty());
    stage.ReplaceStageComponentConsNames("G", "S2", "S3", 0);
    EXPECT_EQ(stage.m_vecInstalledComp[0].m_strElementList, CString("S3"));
    // Without renames a pass drops what selects nothing.
    stage.m_mapRenamedInstalled.clear();
    stage.m_mapRenamedUnInstalled.clear();
    stage.clearFlags(&model.m_ComponentTable);
    EXPECT_TRUE(stage.m_vecInstalledComp.empty());
}

TEST(ConstructStageRenames, RemovalKeepsAllTendonsAndGroundedReferencesOnTheirOwnNode) {
    CVNM_SynModel model;
    truss_model::AddChord(model, "G", {{0}, {1}, {2}});
    CVND_ConstructStage stage;
    stage.m_vecTensiledTendon = {StageRenamesTendons("all"), StageRenamesTendons("ALL"), StageRenamesTendons("删除的"), StageRenamesTendons("G")};
    CVND_NodeConnection& grounded = stage.m_vecNodeConnection.emplace_back();
    grounded.m_sLeftNode.SetExpression("G", "", "1", 0, 0);
    grounded.m_bGround = 1;
    CVND_NodeConnection& hanging = stage.m_vecNodeConnection.emplace_back();
    hanging.m_sLeftNode.SetExpression("G", "", "1", 0, 0);
    CVND_NonlinearSupport& fixed = stage.m_vecNonlinearSupportConstrian.emplace_back();
    fixed.m_LeftNodeSet.SetExpression("G", "", "2", 0, 0);
    CVND_LinearLoad& load = stage.m_vecLinearLoad.emplace_back();
    load.m_StartPos.SetExpression("G", "", "1", 0, "0", "0", "0");
    load.m_EndPos.SetExpression("删除的", "", "1", 0, "0", "0", "0");
    stage.m_BasketOper.m_vecRemove = {"G", "删除的"};
    stage.m_StageCableForce.m_vecForceItem = {StageRenamesCableOn("删除的"), StageRenamesCableOn("G")};

    CapturingSink sink;
    stage.RemoveStageInvalidComponentName(&model.m_ComponentTable);
    ASSERT_EQ(stage.m_vecTensiledTendon.size(), 3u);
    EXPECT_EQ(stage.m_vecTensiledTendon[1].m_strTendon, CString("ALL"));
    EXPECT_EQ(stage.m_vecTensiledTendon[2].m_strTendon, CString("G"));
    ASSERT_EQ(stage.m_vecNodeConnection.size(), 1u);
    EXPECT_EQ(stage.m_vecNodeConnection[0].m_bGround, 1);
    EXPECT_EQ(stage.m_vecNonlinearSupportConstrian.size(), 1u);
    EXPECT_TRUE(stage.m_vecLinearLoad.empty());
    EXPECT_EQ(stage.m_BasketOper.m_vecRemove, (std::vector<CString>{"G"}));
    ASSERT_EQ(stage.m_StageCableForce.m_vecForceItem.size(), 1u);
    EXPECT_EQ(stage.m_StageCableForce.m_vecForceItem[0].m_strGroup, CString("G"));
}

TEST(ConstructStageLoadGroups, LoadsGroupByNameAndTypeInOrderOfFirstUse) {
    CVND_ConstructStage stage;
    stage.m_vecConcload = {StageRenamesNamedLoad<CVND_Concload>("Q", "T1"), StageRenamesNamedLoad<CVND_Concload>("Q", "T2")};
    stage.m_vecLinearLoad = {StageRenamesNamedLoad<CVND_LinearLoad>("Q", "T1")};
    stage.m_vecConcload_Inr = {StageRenamesNamedLoad<CVND_Concload>("附加重力", "T1")};
    std::vector<ConcLinearUniLoad> groups;
    stage.GetConcLinearUniLoad(groups);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].m_strLoadName, CString("Q"));
    EXPECT_EQ(groups[0].m_strTypeName, CString("T1"));
    EXPECT_EQ(groups[0].m_vecConc.size(), 1u);
    EXPECT_EQ(groups[0].m_vecLinear.size(), 1u);
    EXPECT_EQ(groups[1].m_strTypeName, CString("T2"));
    EXPECT_EQ(groups[1].m_vecConc.size(), 1u);
    EXPECT_TRUE(groups[1].m_vecLinear.empty());
    EXPECT_EQ(groups[2].m_strLoadName, CString("附加重力"));
    EXPECT_EQ(groups[2].m_vecConcInr.size(), 1u);

    stage.m_vecGradientTemperature.emplace_back().m_strName = "Q";
    std::vector<CString> names;
    stage.GetAllUserLoadName(names);
    EXPECT_EQ(names, (std::vector<CString>{"Q", "附加重力"}));
}

TEST(ConstructStageLoadGroups, ForcedDisplacementsTakeTheCodesTypeOrWarnOncePerGroup) {
    CVNM_SynModel model;
    model.SetName("桥");
    CVND_ConstructStage stage;
    stage.SetModel(&model);
    stage.m_vecForcedDisplace = {StageRenamesDisplacement("D1"), StageRenamesDisplacement("D2"), StageRenamesDisplacement("D1")};
    struct Case {
        const char* code;
        const char* type;
        size_t warnings;
    };
    for (const Case& each : {Case{"2018公路规范", "基础变位作用", 0}, Case{"无强迫位移规范", "", 2}}) {
        std::optional<CodeLibraryScope> library;
        if (each.warnings > 0) library.emplace(std::initializer_list<const char*>{StageRenamesCodeWithoutDisplacement});
        model.m_SynModelGeneral.m_General.m_strCurCode = each.code;
        CapturingSink sink;
        std::vector<ConcForcedDisplace> groups;
        stage.GetConcForcedDisplace(groups);
        ASSERT_EQ(groups.size(), 2u) << each.code;
        EXPECT_EQ(groups[0].m_strLoadName, CString("D1"));
        EXPECT_EQ(groups[0].m_vecDisplace.size(), 2u);
        EXPECT_EQ(groups[1].m_strLoadName, CString("D2"));
        EXPECT_EQ(groups[0].m_strTypeName, CString(each.type)) << each.code;
        EXPECT_EQ(groups[1].m_strTypeName, CString(each.type)) << each.code;
        const std::vector<CString> warnings = sink.Texts(hostlink::kMessageWarning);
        EXPECT_EQ(warnings.size(), each.warnings) << each.code;
        for (const CString& warning : warnings)
            EXPECT_EQ(warning, CString("荷载工况\"施工强迫位移\"没有定义对应的荷载类型,请使用最新的规范库"));
    }
}

TEST(ConstructStageLoadGroups, SupportsSharingAnIdUnderTwoNamesAreReportedAndStillGrouped) {
    CVNM_ConstructStage owner;
    owner.SetName("一期");
    CVND_ConstructStage& stage = owner.GetVNDConstructStage();
    stage.SetMConstructStage(&owner);
    for (const char* support : {"乙", "甲", "乙"}) {
        CVND_ForcedDisplace& displace = stage.m_vecForcedDisplace.emplace_back(StageRenamesDisplacement("D"));
        displace.m_strSupportName = support;
        displace.set_support_id(3);
    }
    CapturingSink sink;
    std::vector<ConcForcedDisplace> groups;
    stage.GetConcForcedDisplace(groups);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError,
                              "施工阶段[一期]的强迫位移中支座[甲 乙]的内部ID相同, 需要删除相关支座并重新添加"));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].m_vecDisplace.size(), 3u);
    EXPECT_TRUE(groups[0].m_strTypeName.IsEmpty());
}
