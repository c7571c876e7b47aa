// Stage maintenance after component edits: recorded renames are replayed
// once over the stage definitions, the reinforcement and the tendons, and the
// analysis stages follow the definitions.
#include <gtest/gtest.h>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/RecalcTestDoubles.h"
#include "modelkeeper/core/CVnScriptInterface.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/tables/CVNM_ModelTable.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "support/CapturingSink.h"

namespace {

using CallLog = std::shared_ptr<std::vector<std::string>>;

// Logs which component it was asked about and the flag the component had.
template <typename Entry>
class RelationLog : public Entry {
public:
    RelationLog(const char* kind, CallLog log) : m_kind(kind), m_log(std::move(log)) {}
    int IsRelationObject(const CVNMObject* other) const override {
        m_log->push_back(m_kind + " " + other->GetName().str() + " " + std::to_string(other->GetModifiedFlag()));
        return 1;
    }

private:
    std::string m_kind;
    CallLog m_log;
};

class RecordingScript : public CVnScriptInterface {
public:
    explicit RecordingScript(CallLog log) : m_log(std::move(log)) {}
    bool RunConsStageScript(CVNM_SynModel* model) override {
        m_log->push_back("script " + model->GetName().str());
        return true;
    }

private:
    CallLog m_log;
};

CVND_ConstructSet Installed(const CString& component, unsigned id = 0) {
    CVND_ConstructSet set;
    set.m_strComponentName = component;
    set.m_nComponentID = id;
    return set;
}

CVNM_ConstructStage* AddStage(CVNMTableObject& table, const CString& name) {
    auto* stage = new CVNM_ConstructStage;
    stage->SetName(name);
    table.push_back(stage);
    return stage;
}

std::vector<std::string> InstalledNames(const CVNM_ConstructStage& stage) {
    std::vector<std::string> names;
    for (const CVND_ConstructSet& set : stage.GetVNDConstructStage().m_vecInstalledComp)
        names.push_back(set.m_strComponentName.str() + ":" + std::to_string(set.m_nComponentID));
    return names;
}

class StageReplaceTest : public ::testing::Test {
protected:
    StageReplaceTest() {
        m_model.SetName("桥");
        m_component = AddRecordingComponent(m_model, "C", COMPONENT_CURVE, m_log);
        m_component->set_id(5);
        m_defined = AddStage(m_model.m_ConsStageDefineTable, "一期");
        m_defined->GetVNDConstructStage().m_vecInstalledComp = {Installed("A", 3), Installed("B")};
    }

    CapturingSink m_sink;
    InstallLog m_log = std::make_shared<std::vector<std::string>>();
    CVNM_SynModel m_model;
    CVNM_Component* m_component = nullptr;
    CVNM_ConstructStage* m_defined = nullptr;
};

TEST_F(StageReplaceTest, AChainOfRenamesIsReplayedOnceFromTheFirstToTheLastName) {
    // The pass ends by dropping sets that select no element: both
    // components have one.
    m_component->GetComponent()->m_vecCompElement.push_back(std::make_unique<CVND_CompElement>(1, 1, 2));
    CVNM_Component* other =
        AddRecordingComponent(m_model, "B", COMPONENT_CURVE, std::make_shared<std::vector<std::string>>());
    other->GetComponent()->m_vecCompElement.push_back(std::make_unique<CVND_CompElement>(1, 1, 2));
    m_model.m_mapCompNames["project\\m_ModelTable\\1\\m_ComponentTable\\1"] = {"A", "B", "C"};
    m_model.UpdateConsStageData(1);
    ASSERT_TRUE(m_model.IsNeedAutoReplace());
    m_model.AutoReplaceStageSelectObjects();
    // B was another component's name: a replay A to B to C would take it too.
    EXPECT_EQ(InstalledNames(*m_defined), (std::vector<std::string>{"C:5", "B:0"}));
    EXPECT_EQ(InstalledNames(*m_model.m_ConsStageTable.GetConstructStageAt(0)), InstalledNames(*m_defined));
    EXPECT_EQ(*m_log, (std::vector<std::string>{"C"}));
    EXPECT_FALSE(m_model.IsNeedAutoReplace());
}

TEST_F(StageReplaceTest, RenameRecordsOfComponentsAreEmptiedEvenWhenNothingChanges) {
    m_component->m_mapNodeFeatureNames[3] = {"支点"};
    m_component->m_mapConsNames[{1, 2}] = {"段1", "段2"};
    m_model.AutoReplaceStageSelectObjects();
    EXPECT_TRUE(m_component->m_mapNodeFeatureNames.empty());
    EXPECT_TRUE(m_component->m_mapConsNames.empty());
    EXPECT_FALSE(m_model.IsNeedAutoReplace());
    m_log->clear();
    m_model.AutoReplaceStageSelectObjects();
    EXPECT_TRUE(m_log->empty());
}

TEST_F(StageReplaceTest, ACopyIsFoundByItsReferencePathAndNothingIsCopiedBeyondTheAnalysisTable) {
    CVNM_ConstructStage* second = AddStage(m_model.m_ConsStageDefineTable, "二期");
    // The analysis table holds the copies in the other order.
    CVNM_ConstructStage* copyOfSecond = AddStage(m_model.m_ConsStageTable, "二期");
    copyOfSecond->m_strDefinePath = second->GetPath();
    CVNM_ConstructStage* copyOfFirst = AddStage(m_model.m_ConsStageTable, "一期");
    copyOfFirst->m_strDefinePath = m_defined->GetPath();
    m_model.UpdateConsStage(m_defined);
    EXPECT_EQ(InstalledNames(*copyOfFirst), (std::vector<std::string>{"A:3", "B:0"}));
    EXPECT_TRUE(InstalledNames(*copyOfSecond).empty());
    EXPECT_EQ(copyOfFirst->GetName(), "一期");

    CVNM_ConstructStage* third = AddStage(m_model.m_ConsStageDefineTable, "三期");
    third->GetVNDConstructStage().m_vecInstalledComp = {Installed("C")};
    m_model.UpdateConsStage(third);
    m_model.UpdateConsStageData(0);
    EXPECT_EQ(m_model.m_ConsStageTable.size(), 2);
    EXPECT_EQ(copyOfSecond->GetName(), "二期");
}

TEST(StageReplaceProject, ASingleNameStillRefreshesSteelAndTendonsWithTheFlagGivenBack) {
    CapturingSink sink;
    CVNDataBase& db = *GetWorkingDataBase();
    ASSERT_EQ(db.NewFile("D:\\桥\\改名.vnr", "", ""), 1);
    AddModels(db, {"桥"});
    auto* model = static_cast<CVNM_SynModel*>(db.DirectGetProject()->GetModelTable()[0]);
    CVNM_Component* component = AddRecordingComponent(*model, "墩", COMPONENT_CURVE,
                                                       std::make_shared<std::vector<std::string>>());
    component->SetModifiedFlag(0);
    CallLog calls = std::make_shared<std::vector<std::string>>();
    model->m_SteelTable.push_back(new RelationLog<CVNM_Steel>("steel", calls));
    model->m_TendonTable.push_back(new RelationLog<CVNM_Tendon>("tendon", calls));
    model->m_mapCompNames[component->GetPath()] = {"墩"};
    model->AutoReplaceStageSelectObjects();
    EXPECT_EQ(*calls, (std::vector<std::string>{"tendon 墩 1", "steel 墩 1"}));
    EXPECT_EQ(component->GetModifiedFlag(), 0);
    EXPECT_TRUE(model->m_mapCompNames.empty());
}

TEST(StageReplaceProject, AScriptInterfaceKeepsTheAnalysisStagesAndTheBridgeDisplacementTargets) {
    CapturingSink sink;
    CallLog calls = std::make_shared<std::vector<std::string>>();
    GetWorkingDataBase()->SetVnScript(new RecordingScript(calls));
    CVNM_SynModel model;
    model.SetName("桥");
    AddStage(model.m_ConsStageDefineTable, "定义");
    CVNM_ConstructStage* analysis = AddStage(model.m_ConsStageTable, "脚本阶段");
    const auto item = [](const char* group, const char* cable, const char* kind, double force) {
        CVND_CableForceItem made;
        made.m_strGroup = group;
        made.m_strCable = cable;
        made.m_strAdjustType = kind;
        made.m_dForce = force;
        return made;
    };
    analysis->GetVNDConstructStage().m_StageCableForce.m_vecForceItem = {
        item("组1", "索1", "索力", 1.0), item("组1", "索1", "成桥z向位移", 3.0), item("组1", "索2", "索力", 5.0)};
    model.m_ConsStageDefineTable.m_CableForce.m_mapCableForce[0].AddItem(item("组1", "索1", "索力", 10.0));
    model.m_ConsStageDefineTable.m_CableForce.m_mapCableForce[7].AddItem(item("组1", "索2", "索力", 30.0));
    model.UpdateConsStageData(1);
    GetWorkingDataBase()->SetVnScript(nullptr);
    EXPECT_EQ(*calls, (std::vector<std::string>{"script 桥"}));
    ASSERT_EQ(model.m_ConsStageTable.size(), 1);
    EXPECT_EQ(analysis->GetName(), "脚本阶段");
    const auto& forces = analysis->GetVNDConstructStage().m_StageCableForce.m_vecForceItem;
    EXPECT_EQ(forces[0].m_dForce, 10.0);
    EXPECT_EQ(forces[1].m_dForce, 3.0);
    EXPECT_EQ(forces[2].m_dForce, 5.0);
}

}  // namespace

namespace {

TEST(ReInstallComponent, EveryModelOfTheProjectReinstallsItsComponentsInTableOrder) {
    CapturingSink sink;
    StopFlagGuard stop;
    CVNDataBase& db = *GetWorkingDataBase();
    ASSERT_EQ(db.NewFile("D:\\桥\\重装.vnr", "", ""), 1);
    AddModels(db, {"甲", "乙"});
    InstallLog log = std::make_shared<std::vector<std::string>>();
    const CVNM_ModelTable& models = db.DirectGetProject()->GetModelTable();
    AddRecordingComponent(*static_cast<CVNM_SynModel*>(models[0]), "甲梁", COMPONENT_CURVE, log);
    AddRecordingComponent(*static_cast<CVNM_SynModel*>(models[1]), "乙塔", COMPONENT_DERRICK, log);
    AddRecordingComponent(*static_cast<CVNM_SynModel*>(models[1]), "乙梁", COMPONENT_CURVE, log);
    db.ReInstall_Component(VnModelPreprocessingOptions());
    EXPECT_EQ(*log, (std::vector<std::string>{"甲梁", "乙梁", "乙塔"}));
}

}  // namespace
