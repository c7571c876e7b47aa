// Construction stages added to a project by the host's add-stage job from
// their JSON form, listed by the stages job and read back in-process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <json/json.h>

#include "host/HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/model/stages/CVNM_OverLoadStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;
using testing::Not;

const std::string StageJobsModel = Utf8(u8"主桥");

// A stage of 14 days installing one set and removing another, on two
// supports, with three loads and one tendon group; narrow literals are GBK.
CVND_ConstructStage StageJobsErectionStage() {
    CVND_ConstructStage stage;
    stage.m_General.m_nDurationDay = 14;
    stage.m_vecInstalledComp.emplace_back().SetExpression("主梁", "", "", 1);
    stage.m_vecUnInstalledComp.emplace_back().SetExpression("支架", "", "", 1);
    for (const char* name : {"Z1", "Z2"}) {
        CVND_Support& support = stage.m_vecSupportConstrian.emplace_back();
        support.m_strName = name;
        support.m_strSeatName = "左座";
        support.m_NodeSet.SetExpression("主梁", "", "1", 0, 0);
        support.m_bFz = 1;
    }
    stage.m_vecConcload.emplace_back().m_strName = "吊重";
    stage.m_vecLinearLoad.emplace_back().m_strName = "铺装";
    stage.m_vecForcedDisplace.emplace_back().m_strName = "沉降";
    CVND_TendonGroup& tendons = stage.m_vecTensiledTendon.emplace_back();
    tendons.m_strTendon = "all";
    tendons.m_strTendonGroup = "T1";
    return stage;
}

std::string StageJobsJson(const CVND_ConstructStage& stage) {
    Json::Value value;
    stage.ToJsonValue(value);
    return Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value));
}

class StageJobs : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, kDone);
        const HostRun model = Run({"add-model", "p.vnr", StageJobsModel});
        ASSERT_EQ(model.status, kDone) << model.err;
        WriteBytes(m_folder / "stage.json", StageJobsJson(m_stage));
    }
    void TearDown() override { GetWorkingDataBase()->Clear(); }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    // The girder and the falsework the erection stage names, as two copies
    // of the sample girder: a stage may name only what the model has.
    void AddErectionComponents() {
        std::string girder = ReadBytes(test_paths::AppDir() / "samples" / "girder.json");
        WriteBytes(m_folder / "girder.json", girder);
        ASSERT_EQ(Run({"add-component", "p.vnr", StageJobsModel, "girder.json"}).status, kDone);
        girder.replace(girder.find(Utf8(u8"\"主梁\"")), Utf8(u8"\"主梁\"").size(), Utf8(u8"\"支架\""));
        WriteBytes(m_folder / "falsework.json", girder);
        ASSERT_EQ(Run({"add-component", "p.vnr", StageJobsModel, "falsework.json"}).status, kDone);
    }

    TempFolder m_folder;
    CVND_ConstructStage m_stage = StageJobsErectionStage();
};

TEST_F(StageJobs, AddedStagesAreListedInOrderAndReopenWithTheirData) {
    AddErectionComponents();
    const HostRun first = Run({"add-stage", "p.vnr", StageJobsModel, Utf8(u8"一期"), "stage.json"});
    ASSERT_EQ(first.status, kDone) << first.err;
    WriteBytes(m_folder / "empty.json", "{}");
    ASSERT_EQ(Run({"add-stage", "p.vnr", StageJobsModel, Utf8(u8"二期"), "empty.json"}).status, kDone);

    const HostRun listing = Run({"stages", "p.vnr", StageJobsModel});
    ASSERT_EQ(listing.status, kDone) << listing.err;
    EXPECT_EQ(listing.out, Utf8(u8"一期 天数=14 安装=1 拆除=1 支座=2 荷载=3 钢束组=1\n"
                                u8"二期 天数=1 安装=0 拆除=0 支座=0 荷载=0 钢束组=0\n"));

    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile((m_folder / "p.vnr").string().c_str()), 1);
    const CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    const CVNM_ConstructStage* stage = model->m_ConsStageDefineTable.GetConstructStage("一期");
    ASSERT_NE(stage, nullptr);
    // The JSON form names node and element sets by their expressions only.
    Json::Value read;
    Json::Value written;
    stage->GetVNDConstructStage().ToJsonValue(read);
    m_stage.ToJsonValue(written);
    EXPECT_EQ(read, written);
    EXPECT_EQ(stage->GetVNDConstructStage().m_vecSupportConstrian.at(1).m_strSeatName, CString("左座"));
}

TEST_F(StageJobs, RefusedInputLeavesTheFileUntouched) {
    AddErectionComponents();
    ASSERT_EQ(Run({"add-stage", "p.vnr", StageJobsModel, Utf8(u8"一期"), "stage.json"}).status, kDone);
    const std::string before = ReadBytes(m_folder / "p.vnr");
    WriteBytes(m_folder / "broken.json", "{\"m_General\": ");
    WriteBytes(m_folder / "array.json", "[1]");
    WriteBytes(m_folder / "wrongtype.json", "{\"m_vecConcload\": [{\"m_strName\": [1]}]}");
    const struct {
        const char* name;
        std::string model;
        std::string stage;
        std::string file;
        std::string message;
    } cases[] = {
        {"bad JSON", StageJobsModel, "S", "broken.json", Utf8(u8"施工阶段文件\"broken.json\"格式错误")},
        {"no object", StageJobsModel, "S", "array.json", Utf8(u8"施工阶段文件\"array.json\"格式错误")},
        {"wrong value type", StageJobsModel, "S", "wrongtype.json", Utf8(u8"读取施工阶段文件\"wrongtype.json\"失败")},
        {"missing file", StageJobsModel, "S", "none.json", Utf8(u8"无法打开施工阶段文件\"none.json\"")},
        {"name taken", StageJobsModel, Utf8(u8"一期"), "stage.json", Utf8(u8"模型\"主桥\"中已有施工阶段\"一期\"")},
        {"no name", StageJobsModel, "", "stage.json", Utf8(u8"施工阶段名不能为空")},
        {"unknown model", Utf8(u8"引桥"), "S", "stage.json", Utf8(u8"项目中没有模型\"引桥\"")},
    };
    for (const auto& row : cases) {
        const HostRun run = Run({"add-stage", "p.vnr", row.model, row.stage, row.file});
        EXPECT_EQ(run.status, kFailed) << row.name;
        EXPECT_THAT(run.err, HasSubstr(row.message)) << row.name;
        EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), before) << row.name;
    }
    EXPECT_EQ(Run({"stages", "p.vnr", Utf8(u8"引桥")}).status, kFailed);
    EXPECT_EQ(Run({"stages", "p.vnr"}).status, kUsage);
}

// A stage naming a component, a tendon entry or a tendon batch the model
// lacks is refused naming the key, the item and what is wrong, a mistake
// repeated in many items once with its count and first items; so is a key
// the stage's reader does not know, with the known key nearest to it.
// Nothing is saved.
TEST_F(StageJobs, NamesTheModelLacksAndUnknownKeysAreRefusedWhereTheyAreGiven) {
    AddErectionComponents();
    const std::string before = ReadBytes(m_folder / "p.vnr");
    CVND_ConstructStage missing;
    for (const char* name : {"主粱", "桥墩", "桥台", "挂篮"}) missing.m_vecInstalledComp.emplace_back().SetExpression(name, "", "", 1);
    CVND_Support& support = missing.m_vecSupportConstrian.emplace_back();
    support.m_strName = "Z1";
    support.m_NodeSet.SetExpression("墩", "", "1", 0, 0);
    CVND_TendonGroup& tendons = missing.m_vecTensiledTendon.emplace_back();
    tendons.m_strTendon = "主梁";
    tendons.m_strTendonGroup = "T1";
    WriteBytes(m_folder / "missing.json", StageJobsJson(missing));
    WriteBytes(m_folder / "misspelt.json", R"({"m_General": {"m_nDurationDays": 7}})");
    const struct {
        const char* file;
        std::string message;
    } cases[] = {
        {"missing.json", Utf8(u8"施工阶段文件\"missing.json\": m_vecInstalledComp[].m_strExpression 中的构件在模型中不存在")},
        {"missing.json", Utf8(u8"m_vecSupportConstrian[0].m_NodeSet.m_strExpression \"墩@|0@1|0\" 中的构件在模型中不存在")},
        {"missing.json", Utf8(u8"m_vecTensiledTendon[0].m_strTendon \"主梁\" 在模型的钢束中不存在")},
        {"misspelt.json", Utf8(u8"施工阶段文件\"misspelt.json\"中有未知的键\"m_nDurationDays\" (在m_General中), "
                               u8"最接近的已知键为\"m_nDurationDay\"")},
    };
    for (const auto& row : cases) {
        const HostRun run = Run({"add-stage", "p.vnr", StageJobsModel, "S", row.file});
        EXPECT_EQ(run.status, kFailed) << row.message;
        EXPECT_THAT(run.err, HasSubstr(row.message));
        EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), before);
    }
}

// Once a recalculation has laid the components out, a stage's element and
// node sets must select something and its batches must be the tendon
// entry's; the sample girder (8 elements on 9 nodes, tendons of batch B1)
// has no element 90 and no node 99.
TEST_F(StageJobs, OnLaidOutComponentsSetsAndBatchesMustSelectSomething) {
    const fs::path samples = test_paths::AppDir() / "samples";
    for (const char* section : {"girder-end-section.json", "girder-pier-section.json"})
        ASSERT_EQ(Run({"add-section", "p.vnr", StageJobsModel, (samples / section).string()}).status, kDone);
    AddErectionComponents();
    ASSERT_EQ(Run({"import-script", "p.vnr", StageJobsModel, (samples / "girder-steel.json").string()}).status, kDone);
    // The recalculation lays the components out and saves them, though the
    // model, without a stage yet, has nothing to analyse.
    const HostRun recalc = Run({"recalc", "p.vnr"});
    ASSERT_THAT(recalc.err, HasSubstr(Utf8(u8"构件结构离散结束")));
    CVND_ConstructStage stage;
    stage.m_vecInstalledComp.emplace_back().SetExpression("主梁", "", "1-8", 0);
    CVND_Support& support = stage.m_vecSupportConstrian.emplace_back();
    support.m_strName = "Z1";
    support.m_NodeSet.SetExpression("主梁", "", "1", 0, 0);
    CVND_TendonGroup& tendons = stage.m_vecTensiledTendon.emplace_back();
    tendons.m_strTendon = "主梁";
    tendons.m_strTendonGroup = "B1";
    WriteBytes(m_folder / "sound.json", StageJobsJson(stage));
    const HostRun sound = Run({"add-stage", "p.vnr", StageJobsModel, "S1", "sound.json"});
    ASSERT_EQ(sound.status, kDone) << sound.err;

    const std::string before = ReadBytes(m_folder / "p.vnr");
    stage.m_vecInstalledComp[0].SetExpression("主梁", "", "90-95", 0);
    support.m_NodeSet.SetExpression("主梁", "", "99", 0, 0);
    tendons.m_strTendonGroup = "B9";
    WriteBytes(m_folder / "none.json", StageJobsJson(stage));
    const HostRun refused = Run({"add-stage", "p.vnr", StageJobsModel, "S2", "none.json"});
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_THAT(refused.err, HasSubstr(Utf8(u8"施工阶段文件\"none.json\": m_vecInstalledComp[0].m_strExpression \"主梁@@90-95|0\" "
                                            u8"没有选中构件的任何单元")));
    EXPECT_THAT(refused.err, HasSubstr(Utf8(u8"m_vecSupportConstrian[0].m_NodeSet.m_strExpression \"主梁@|0@99|0\" "
                                            u8"没有选中构件的任何节点")));
    EXPECT_THAT(refused.err, HasSubstr(Utf8(u8"m_vecTensiledTendon[0].m_strTendonGroup \"B9\" 不是钢束\"主梁\"的张拉批次")));
    EXPECT_THAT(refused.err, Not(HasSubstr(Utf8(u8"找不到对应的节点")))) << "one message for one mistake";
    EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), before);
}

// Each value is checked against its physical range where it is entered,
// and refused naming the record, the field and the value; the project keeps
// what it had.
TEST_F(StageJobs, ValuesOutsideTheirRangeAreRefusedNamingRecordFieldAndValue) {
    const std::string before = ReadBytes(m_folder / "p.vnr");
    const struct {
        bool operation;  // the operation stage's form, else a construction stage's
        std::string json;
        std::string message;
    } cases[] = {
        {false, R"({"m_General": {"m_nDurationDay": -1}})",
         Utf8(u8"施工阶段总体信息的m_nDurationDay为-1, 不在0到36525 d之间")},
        {false, R"({"m_General": {"m_dIncreTemp": 1e9}})",
         Utf8(u8"施工阶段总体信息的m_dIncreTemp为1000000000, 不在-200到200 °C之间")},
        {false, R"({"m_General": {"m_dDecreTemp": -1e9}})",
         Utf8(u8"施工阶段总体信息的m_dDecreTemp为-1000000000, 不在-200到200 °C之间")},
        {true, R"({"m_General": {"m_dIncreTemp": 1e9}})",
         Utf8(u8"运营阶段总体信息的m_dIncreTemp为1000000000, 不在-200到200 °C之间")},
        {true, R"({"m_General": {"m_fSpan": -30000}})",
         Utf8(u8"运营阶段总体信息的m_fSpan为-30000, 不在0到10000000 mm之间")},
        {true, Utf8(u8R"({"m_vecZxLiveLoad": [{"m_strName": "汽车", "m_dImpactFactor": -1e308}]})"),
         Utf8(u8"纵向移动荷载\"汽车\"的m_dImpactFactor为-1e+308, 不在0到1之间")},
        {true, R"({"m_vecZxLiveLoad": [{"m_fSpan": -1}]})", Utf8(u8"的m_fSpan为-1, 不在0到10000000 mm之间")},
        {true, R"({"m_vecZxLiveLoad": [{"m_vecTransLane": [{"m_dStart": -1e308, "m_dEnd": 3750}]}]})",
         Utf8(u8"横向车道的m_dStart为-1e+308, 不在-100000到100000 mm之间")},
        {true, R"({"m_vecZxLiveLoad": [{"m_vecHxfbLive": [{"m_FactorList": [{"m_dFactor": 1e308}]}]}]})",
         Utf8(u8"横向分布系数的m_dFactor为1e+308, 不在0到50之间")},
        {true, R"({"m_vecHxLiveLoad": [{"m_dImpactFactor_Ne": 2}]})",
         Utf8(u8"横向移动荷载的m_dImpactFactor_Ne为2, 不在0到1之间")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        WriteBytes(m_folder / "value.json", row.json);
        const HostRun run = row.operation ? Run({"add-stage", "p.vnr", StageJobsModel, "--operation", "value.json"})
                                          : Run({"add-stage", "p.vnr", StageJobsModel, "S", "value.json"});
        EXPECT_EQ(run.status, kFailed);
        EXPECT_THAT(run.err, HasSubstr(row.message));
        EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), before);
    }
    // The ends of a range are inside it.
    WriteBytes(m_folder / "edge.json", R"({"m_General": {"m_nDurationDay": 0, "m_dIncreTemp": 200}})");
    const HostRun edge = Run({"add-stage", "p.vnr", StageJobsModel, "S", "edge.json"});
    EXPECT_EQ(edge.status, kDone) << edge.err;
}

TEST_F(StageJobs, WithANumberTheStateAtTheEndOfThatStageIsPrintedAndNothingSaved) {
    // A stage naming no component passes the model's check (the erection
    // stage's girder and falsework are not in the model); installing nothing
    // and holding nothing up, it is reported and the job fails, but what
    // stands at its end is printed.
    CVND_ConstructStage plain;
    plain.m_General.m_nDurationDay = 14;
    CVND_TendonGroup& tendons = plain.m_vecTensiledTendon.emplace_back();
    tendons.m_strTendon = "all";
    tendons.m_strTendonGroup = "B1";
    WriteBytes(m_folder / "plain.json", StageJobsJson(plain));
    ASSERT_EQ(Run({"add-stage", "p.vnr", StageJobsModel, Utf8(u8"一期"), "plain.json"}).status, kDone);
    const std::string before = ReadBytes(m_folder / "p.vnr");
    const HostRun state = Run({"stages", "p.vnr", StageJobsModel, "1"});
    EXPECT_EQ(state.status, kFailed);
    EXPECT_THAT(state.err, HasSubstr(Utf8(u8"施工阶段\"一期\"未安装任何单元。")));
    // The model has no girder, so nothing stands at the end of the stage.
    // The batch the stage tensions is tensioned in this very stage.
    EXPECT_EQ(state.out, Utf8(u8"一期 第1阶段 累计天数=14\n验算类型:\n钢束\"all\"批次\"B1\" 张拉=2 压浆=0 拆除=0\n"));
    EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), before);
    for (const char* number : {"0", "2", "x1", ""}) {
        const HostRun refused = Run({"stages", "p.vnr", StageJobsModel, number});
        EXPECT_EQ(refused.status, kFailed) << number;
        EXPECT_THAT(refused.err, HasSubstr(Utf8(u8"中没有第\"") + number + Utf8(u8"\"个施工阶段 (共1个)"))) << number;
    }
}

TEST_F(StageJobs, OverloadStagesListTheirLiveLoadGroupsAndSurfacesAsStored) {
    {
        CVNDataBase* db = GetWorkingDataBase();
        ASSERT_EQ(db->OpenFile((m_folder / "p.vnr").string().c_str()), 1);
        CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
        ASSERT_NE(model, nullptr);
        CVND_OverLoadStage& stage = model->m_OverLoad.m_vecOverLoadStage.emplace_back();
        CVND_InfluenceSurface& surface = stage.m_vecInfluenceSurface.emplace_back();
        surface.m_strName = "重车";
        surface.m_RoadLine.m_strCtrlLine = "L1";
        surface.m_RoadLine.m_dOffset = 1000;
        surface.m_DeckElement.emplace_back().SetExpression("主梁", "", "1-4", 0);
        CVND_SurfPointObject& layout = surface.m_vecPointObject.emplace_back();
        layout.m_dX = 50000;
        CVND_SurfPointObjectElement& lane = layout.m_vecElement.emplace_back();
        lane.m_nType = 1;
        lane.m_dWidth = 7000;
        lane.m_nCount = 2;
        lane.m_nAlign = 1;
        CVND_SurfLineObject& edge = surface.m_vecLineObject.emplace_back();
        edge.m_nType = 1;
        edge.m_vecCurveItem.resize(2);
        edge.m_vecCurveItem[1].m_dX = 2000;
        edge.m_vecCurveItem[1].m_bArcFlag = 1;
        stage.m_vecInfluenceSurface.push_back(surface);
        ASSERT_EQ(db->SaveFile((m_folder / "p.vnr").string().c_str(), false, false), 1);
        db->Clear();
    }
    const HostRun listing = Run({"stages", "p.vnr", StageJobsModel, "--overload"});
    ASSERT_EQ(listing.status, kDone) << listing.err;
    const std::string surface = Utf8(u8"  影响面\"重车\" 参考线=L1 偏移=1000\n"
                                     u8"    桥面单元: 构件\"主梁\"段\"\"单元[1-4(序号)]\n"
                                     u8"    横向布置(50000,0): 行车道,7.000000,2,中,0.000000\n"
                                     u8"    人行道边线: 0.000000,0.000000,0.000000,×,×;2.000000,0.000000,0.000000,√,×\n");
    EXPECT_EQ(listing.out, Utf8(u8"超载分析1 活载组: 重车\n") + surface + surface);
    EXPECT_EQ(Run({"stages", "p.vnr", StageJobsModel, "--overload", "1"}).status, kUsage);
}

TEST_F(StageJobs, TheOperationStageIsSetFromItsJsonFormAndKeptInTheProject) {
    CVND_OperStage written;
    CVND_Concload& wind = written.m_vecConcload.emplace_back();
    wind.m_strName = "风";
    wind.m_strLoadType = "风荷载";
    wind.m_Fy = 10;
    written.m_vecBidirLoadName = {"风"};
    CVND_ZXMovingLoad& live = written.m_vecZxLiveLoad.emplace_back();
    live.m_strName = "汽车";
    live.m_dImpactFactor = 0.2;
    live.SetTransLanes("0,3.75;3.75,7.5");
    live.m_vecHxfbLive.emplace_back().m_strLiveGuiFan = "公路-I级";
    written.m_vecHxLiveLoad.emplace_back().m_strName = "横向";
    Json::Value value;
    written.ToJsonValue(value);
    WriteBytes(m_folder / "oper.json", Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value)));
    const HostRun set = Run({"add-stage", "p.vnr", StageJobsModel, "--operation", "oper.json"});
    ASSERT_EQ(set.status, kDone) << set.err;

    {
        CVNDataBase* db = GetWorkingDataBase();
        ASSERT_EQ(db->OpenFile((m_folder / "p.vnr").string().c_str()), 1);
        const CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
        ASSERT_NE(model, nullptr);
        const CVND_OperStage& stage = model->m_Operation.GetVNDOperStage();
        EXPECT_TRUE(stage.IsDataSame(written));
        EXPECT_EQ(stage.m_vecZxLiveLoad.at(0).m_vecTransLane.size(), 2u);
        db->Clear();
    }
    const HostRun cases = Run({"loadcases", "p.vnr", StageJobsModel, "2"});
    ASSERT_EQ(cases.status, kDone) << cases.err;
    EXPECT_THAT(cases.out, HasSubstr(Utf8(u8"风_正向")));
    EXPECT_THAT(cases.out, HasSubstr(Utf8(u8"风_负向")));

    WriteBytes(m_folder / "bad.json", "[1]");
    const std::string before = ReadBytes(m_folder / "p.vnr");
    const HostRun refused = Run({"add-stage", "p.vnr", StageJobsModel, "--operation", "bad.json"});
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_THAT(refused.err, HasSubstr(Utf8(u8"运营阶段文件\"bad.json\"格式错误")));
    EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), before);
}

}  // namespace
