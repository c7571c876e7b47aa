// The solve job on girders whose results are known by hand: a two-span
// continuous girder of a 1000 × 2000 C50 rectangle (γ 26 kN/m³, so 52 kN/m
// of self-weight), 2 × 30 m in four elements per span.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <json/json.h>

#include "host/HostRun.h"
#include "host/SolveJobModels.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/fem/design/CVND_SynModelGeneral.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/fem/model/CVNF_Support.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/stageloads/CVND_GradientTemperature.h"
#include "modelkeeper/loads/liveload/CVND_HXMovingLoad.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/loads/liveload/CVND_ZXMovingLoad.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/synmodel/CVNM_SynModelGeneral.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "platform/actions/CSecProfileSelfStrainPvd.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CodePage.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/effects/ActedLoad.h"
#include "platform/owndata/CInfSurfVN_Vrnl3d.h"
#include "resulthub/records/liveload/InfluenceIndex.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/forces/ForcePair.h"
#include "support/bytes/FileBytes.h"
#include "support/models/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

class SolveJobReader : public CMechanicsResult {};

constexpr int kSolveJobFz = 2, kSolveJobMy = 4;
constexpr double kSolveJobTolerance = 1.0;  // N, N·m

class SolveJob : public testing::Test {
protected:
    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments, m_options); }

    // The project "g.vnr" with the model "主桥" holding the girder; its
    // section has the seat "支座" at 0.8 m below its centroid when asked,
    // and lists the vertical gradient modes given.
    void MakeGirder(double length, bool seat = false, const std::string& gradientModes = "") {
        ASSERT_EQ(Run({"new", "g.vnr"}).status, kDone);
        ASSERT_EQ(Run({"add-model", "g.vnr", kSampleModel}).status, kDone);
        ASSERT_TRUE(SolveJobLeaveOutTimeEffects(m_folder.path() / "g.vnr", "主桥"));
        fs::path section = kSamples / "girder-end-section.json";
        if (seat || !gradientModes.empty()) {
            Json::Value value;
            ASSERT_TRUE(Json::Reader().parse(ReadBytes(section), value));
            if (seat) {
                Json::Value& added = value["m_vecSeat"].append(Json::Value());
                added["m_Name"] = Utf8(u8"支座");
                added["m_X"]["m_dValue"] = 0.0;
                added["m_X"]["m_bFlag"] = 1;
                added["m_Y"]["m_dValue"] = -800.0;
                added["m_Y"]["m_bFlag"] = 1;
            }
            if (!gradientModes.empty()) value["m_Basic"]["m_temGradientMode"] = gradientModes;
            section = m_folder.path() / "section.json";
            WriteBytes(section, Json::writeString(Json::StreamWriterBuilder(), value));
        }
        const HostRun added = Run({"add-section", "g.vnr", kSampleModel, section.string()});
        ASSERT_EQ(added.status, kDone) << added.err;
        if (length > 0) AddComponent(SolveJobGirderJson(length));
    }

    void AddComponent(const std::string& json) {
        WriteBytes(m_folder.path() / "girder.json", json);
        const HostRun added = Run({"add-component", "g.vnr", kSampleModel, "girder.json"});
        ASSERT_EQ(added.status, kDone) << added.err;
    }

    void AddStage(const std::string& name, const std::vector<SolveJobSupport>& supports,
                  const char* component = "主梁", double warming = 0) {
        AddStageJson(name, SolveJobStageJson(supports, component, warming));
    }

    void AddStageJson(const std::string& name, const std::string& json) {
        WriteBytes(m_folder.path() / "stage.json", json);
        const HostRun added = Run({"add-stage", "g.vnr", kSampleModel, name, "stage.json"});
        ASSERT_EQ(added.status, kDone) << added.err;
    }

    void SetOperation(const CVND_OperStage& operation) {
        WriteBytes(m_folder.path() / "operation.json", SolveJobJsonText(operation));
        const HostRun set = Run({"add-stage", "g.vnr", kSampleModel, "--operation", "operation.json"});
        ASSERT_EQ(set.status, kDone) << set.err;
    }

    bool OpenResults() { return SolveJobOpenResults(m_reader, m_folder.path()); }

    double Reaction(int node, const Vn::LoadCase& loadCase) {
        VnData::Force force;
        EXPECT_TRUE(m_reader.GetSupportForce(node, loadCase, force)) << node;
        return force[kSolveJobFz];
    }

    // My at one end of an element.
    double Moment(unsigned element, bool left, const Vn::LoadCase& loadCase) {
        VnData::ForcePair pair;
        EXPECT_TRUE(m_reader.GetElementForce(element, loadCase, pair)) << element;
        return (left ? pair.first : pair.second)[kSolveJobMy];
    }

    TempFolder m_folder;
    SolveJobReader m_reader;
    Options m_options;
};

TEST_F(SolveJob, TwoSpanGirderCarriesItsWeightAsTheContinuousBeamFormulasSay) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"架梁"), {{"1", true}, {"5", false}, {"9", false}}));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    // 3wL/8 + 10wL/8 + 3wL/8 = 2wL = 3120 kN, in the stage and carried on
    // into the operation stage, which adds nothing to it.
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析1 结构重力: 竖向反力 增量 3120.0 kN  全量 3120.0 kN"))) << solve.err;
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"运营分析 结构重力: 竖向反力 增量 0 kN  全量 3120.0 kN"))) << solve.err;

    ASSERT_TRUE(OpenResults());
    for (const Vn::LoadCase& weight : {SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 1, 0),
                                       SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 1, 1),
                                       SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 0, 0),
                                       SolveJobCase("阶段累计", Vn::LOAD_OTHER, 1, 0)}) {
        SCOPED_TRACE(weight.m_nStageNo);
        // 3wL/8, 10wL/8, 3wL/8 on nodes 1, 5 and 9.
        EXPECT_NEAR(Reaction(1, weight), 585e3, kSolveJobTolerance);
        EXPECT_NEAR(Reaction(5, weight), 1950e3, kSolveJobTolerance);
        EXPECT_NEAR(Reaction(9, weight), 585e3, kSolveJobTolerance);
        // -wL²/8 over the pier, wL²/16 at 15 m.
        EXPECT_NEAR(Moment(4, false, weight), -5850e3, kSolveJobTolerance);
        EXPECT_NEAR(Moment(5, true, weight), -5850e3, kSolveJobTolerance);
        EXPECT_NEAR(Moment(2, false, weight), 2925e3, kSolveJobTolerance);
    }
}

}  // namespace

namespace {

// "左跨" and "右跨" of 30 m each, joined rigidly at 30 m: the first stage
// installs 左跨 on supports at 0 and 30 m, the second adds 右跨 and the
// support at 60 m, so that its weight alone meets the continuous beam.
TEST_F(SolveJob, AStageAddsItsOwnWeightToTheTotalsOfTheStagesBefore) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(0));
    ASSERT_NO_FATAL_FAILURE(AddComponent(SolveJobGirderJson(30000, Utf8(u8"左跨"))));
    ASSERT_NO_FATAL_FAILURE(AddComponent(SolveJobGirderJson(30000, Utf8(u8"右跨"), 30000)));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"架左跨"), {{"1", true, "左跨"}, {"5", false, "左跨"}}, "左跨"));
    ASSERT_NO_FATAL_FAILURE(
        AddStage(Utf8(u8"架右跨"), {{"1", true, "左跨"}, {"5", false, "左跨"}, {"5", false, "右跨"}}, "右跨"));
    {
        const CString path = codepage::FromFsPath(m_folder.path() / "g.vnr");
        CVNDataBase* db = GetWorkingDataBase();
        ASSERT_EQ(db->OpenFile(path), 1);
        CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
        ASSERT_NE(model, nullptr);
        std::vector<CVND_NodeSet> joint(2);
        joint[0].SetExpression("左跨", "", "5", 0, 0);
        joint[1].SetExpression("右跨", "", "1", 0, 0);
        model->GetSynModelGeneral().GetVND_SynModelGeneral().m_vecRigidConnect = {joint};
        ASSERT_EQ(db->SaveFile(path, false, false), 1);
    }
    // The joint changes the generation, so the stage models are made again.
    // The recalculation reports 左跨's supports as not found (and so exits
    // 1), yet generates and saves them; the solve reads what it saved.
    const HostRun recalc = Run({"recalc", "g.vnr"});
    ASSERT_THAT(recalc.err, HasSubstr(Utf8(u8"保存文件结束。")));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    ASSERT_TRUE(OpenResults());
    // Nodes 1 to 5 along 左跨, 右跨 sharing node 5 and going on to 9;
    // elements 1 to 4 and 5 to 8.
    struct Row {
        const char* what;
        Vn::LoadCase loadCase;
        double left, pier, right, overPier, at15;
    };
    const Row rows[] = {
        // wL/2 on each support of the simple span, wL²/8 at mid-span.
        {"stage 1", SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 1, 0), 780e3, 780e3, 0.0, 0.0, 5850e3},
        // 右跨's weight on the continuous beam: -wL/16, 5wL/8, 7wL/16 and
        // -wL²/16 over the pier.
        {"stage 2 increment", SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 2, 1), -97.5e3, 975e3, 682.5e3,
         -2925e3, -1462.5e3},
        {"stage 2 total", SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 2, 0), 682.5e3, 1755e3, 682.5e3, -2925e3,
         4387.5e3},
        {"operation", SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 0, 0), 682.5e3, 1755e3, 682.5e3, -2925e3,
         4387.5e3},
        // The operation stage adds nothing to a construction stage's load.
        {"operation increment", SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 0, 1), 0.0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_NEAR(Reaction(1, row.loadCase), row.left, kSolveJobTolerance);
        EXPECT_NEAR(Reaction(5, row.loadCase), row.pier, kSolveJobTolerance);
        if (row.loadCase.m_nStageNo != 1) {
            EXPECT_NEAR(Reaction(9, row.loadCase), row.right, kSolveJobTolerance);
        }
        EXPECT_NEAR(Moment(4, false, row.loadCase), row.overPier, kSolveJobTolerance);
        EXPECT_NEAR(Moment(2, false, row.loadCase), row.at15, kSolveJobTolerance);
    }
}

// The girder held along its axis at both ends and warmed by 20 °C: it is
// compressed by EAαΔT = 3.45e10 Pa × 2 m² × 1e-5 × 20 = 13,800 kN, which the
// end supports push back, and its weight's reactions stay as they were.
TEST_F(SolveJob, AStageWarmingCompressesAGirderHeldAtBothEnds) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"架梁"), {{"1", true}, {"5", false}, {"9", true}}, "主梁", 20));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析1 阶段升温: 竖向反力 增量 0 kN  全量 0 kN")));
    ASSERT_TRUE(OpenResults());
    const Vn::LoadCase warming = SolveJobCase("阶段升温", Vn::LOAD_STAGE_TEMPERATURE, 1, 0);
    for (unsigned element = 1; element <= 8; ++element) {
        VnData::ForcePair pair;
        ASSERT_TRUE(m_reader.GetElementForce(element, warming, pair)) << element;
        EXPECT_NEAR(pair.first[0], 1.38e7, 1.0) << element;
        EXPECT_NEAR(pair.second[0], 1.38e7, 1.0) << element;
    }
    VnData::Force start;
    ASSERT_TRUE(m_reader.GetSupportForce(1, warming, start));
    EXPECT_NEAR(start[0], 1.38e7, 1.0);
    EXPECT_NEAR(Reaction(5, SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 1, 0)), 1950e3, kSolveJobTolerance);
}

// A gradient load of the code's mode on the whole girder.
CVND_GradientTemperature SolveJobGradient(const char* name, const char* mode) {
    CVND_GradientTemperature gradient;
    gradient.m_strName = name;
    gradient.m_sComponent.SetExpression("主梁", "", "", 1);
    gradient.m_strPattern = mode;
    return gradient;
}

// The girder of 2 × 30 m on supports at nodes 1, 5 and 9, held along it at
// both ends, under the code's positive gradient under cement concrete in
// its stage and the negative one in the operation stage. The 1000 × 2000
// rectangle takes ε0 = 1.295e-5 and κ = 3.4875e-5 /m (the hand calculation
// of the solver's gradient test, the profile reaching 0 at 400 mm); C50
// gives EA = 3.45e10 × 2 = 6.9e10 N and EI = 3.45e10 × 2/3 = 2.3e10 N·m².
// So N = EA·ε0 = 893550 N of compression, the pier pulls the rising girder
// down by 3EIκ/L = 80212.5 N, the abutments take half of that upwards, and
// the pier section 3/2·EIκ = 1203187.5 N·m of sagging; the negative
// gradient -0.5 times all of it.
TEST_F(SolveJob, TheCodesVerticalGradientBendsATwoSpanGirderOverItsPier) {
    const std::string modes = Utf8(u8"竖向正温差_水泥混凝土铺装;竖向反温差_水泥混凝土铺装;自定梯度");
    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000, false, modes));
    CVND_ConstructStage stage = SolveJobStage({{"1", true}, {"5", false}, {"9", true}});
    stage.m_vecGradientTemperature.push_back(SolveJobGradient("日照正温差", "竖向正温差_水泥混凝土铺装"));
    // Neither can be evaluated: a transverse gradient, and a mode that the
    // section lists but the design code does not give.
    stage.m_vecGradientTemperature.push_back(SolveJobGradient("横向温差", "横向温差"));
    stage.m_vecGradientTemperature.push_back(SolveJobGradient("自定温差", "自定梯度"));
    // Solved, but its name cannot name its self-strain file.
    stage.m_vecGradientTemperature.push_back(SolveJobGradient("../温差", "竖向正温差_水泥混凝土铺装"));
    ASSERT_NO_FATAL_FAILURE(AddStageJson(Utf8(u8"架梁"), SolveJobJsonText(stage)));
    CVND_OperStage operation;
    operation.m_vecGradientTemperature.push_back(SolveJobGradient("日照反温差", "竖向反温差_水泥混凝土铺装"));
    ASSERT_NO_FATAL_FAILURE(SetOperation(operation));

    // The two that cannot be evaluated, and the self strain that cannot be
    // written, fail the job; the others are solved and written.
    const HostRun solve = Run({"solve", "g.vnr"});
    EXPECT_EQ(solve.status, kFailed);
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"梯度温度\"横向温差\"为横向温度梯度, 求解器只计算竖向温度梯度")));
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"梯度温度\"自定温差\": 规范中没有温度梯度模式\"自定梯度\"")));
    for (const char* name : {"横向温差", "自定温差"})
        EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"荷载工况\"") + codepage::GbkToUtf8(name) + Utf8(u8"\"未计算")));
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"梯度温度\"../温差\"的名称含有路径分隔符, 自应变文件未写入")));
    // All that is left out in one error; the model is solved, not refused.
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"模型\"主桥\"计算未完成: 荷载工况\"横向温差\"、\"自定温差\"及梯度温度\"../温差\"的自应变"
                                          u8"未计算, 其余结果已写入")));
    EXPECT_THAT(solve.err, testing::Not(HasSubstr(Utf8(u8"模型\"主桥\"无法计算"))));
    EXPECT_THAT(solve.err, testing::Not(HasSubstr(Utf8(u8"荷载工况\"日照正温差\"未计算"))));
    // The self strains of the two that were solved, one file each, where
    // the post-processor reads a temperature case's self strain.
    std::set<std::string> selfStrains;
    for (const auto& entry : fs::recursive_directory_iterator(m_folder.path())) {
        if (entry.path().extension() == ".slfs")
            selfStrains.insert(entry.path().parent_path().filename().string() + "/" + entry.path().filename().string());
    }
    EXPECT_EQ(selfStrains, (std::set<std::string>{"out/" + Utf8(u8"日照正温差.slfs"), "out/" + Utf8(u8"日照反温差.slfs")}));
    EXPECT_THAT(solve.err, testing::Not(HasSubstr(Utf8(u8"荷载工况\"日照反温差\"未计算"))));
    ASSERT_TRUE(OpenResults());
    struct Row {
        const char* name;
        unsigned stage;
        double factor;
    } const rows[] = {{"日照正温差", 1, 1.0}, {"日照反温差", 0, -0.5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Vn::LoadCase gradient = SolveJobCase(row.name, Vn::LOAD_GRADIENT_TEMPERATURE, row.stage, 0);
        EXPECT_NEAR(Moment(4, false, gradient), row.factor * 1203187.5, kSolveJobTolerance);
        EXPECT_NEAR(Moment(5, true, gradient), row.factor * 1203187.5, kSolveJobTolerance);
        EXPECT_NEAR(Moment(1, true, gradient), 0.0, kSolveJobTolerance);
        EXPECT_NEAR(Reaction(5, gradient), row.factor * -80212.5, kSolveJobTolerance);
        EXPECT_NEAR(Reaction(1, gradient), row.factor * 40106.25, kSolveJobTolerance);
        EXPECT_NEAR(Reaction(9, gradient), row.factor * 40106.25, kSolveJobTolerance);
        VnData::ForcePair pair;
        ASSERT_TRUE(m_reader.GetElementForce(3, gradient, pair));
        EXPECT_NEAR(pair.first[0], row.factor * 893550.0, kSolveJobTolerance);
    }
    VnData::ForcePair none;
    EXPECT_FALSE(m_reader.GetElementForce(1, SolveJobCase("横向温差", Vn::LOAD_GRADIENT_TEMPERATURE, 1, 0), none));
    EXPECT_FALSE(m_reader.GetElementForce(1, SolveJobCase("自定温差", Vn::LOAD_GRADIENT_TEMPERATURE, 1, 0), none));
}

// The stage sum is the stage's accumulated permanent effect: the girder of
// 2 × 30 m held along it at both ends, warmed by 20 °C and cooled by 10 °C
// in its stage and under the code's positive gradient, then warmed, cooled
// and under the negative gradient in the operation stage. Each temperature
// alone pushes on the held ends (EAαΔT = 13,800 kN for the 20 °C, the
// gradient's 777,975 N) and the gradients bend the girder over its pier, so
// only the weight's own values show that none of them entered: 3wL/8,
// 10wL/8, 3wL/8 on the supports, -wL²/8 over the pier, wL²/16 at 15 m and
// no axial force. The operation stage adds nothing permanent to it.
TEST_F(SolveJob, TheStageSumHoldsTheWeightAndNoTemperature) {
    const std::string modes = Utf8(u8"竖向正温差_水泥混凝土铺装;竖向反温差_水泥混凝土铺装");
    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000, false, modes));
    CVND_ConstructStage stage = SolveJobStage({{"1", true}, {"5", false}, {"9", true}}, "主梁", 20);
    stage.m_General.m_dDecreTemp = 10;
    stage.m_vecGradientTemperature.push_back(SolveJobGradient("日照正温差", "竖向正温差_水泥混凝土铺装"));
    ASSERT_NO_FATAL_FAILURE(AddStageJson(Utf8(u8"架梁"), SolveJobJsonText(stage)));
    CVND_OperStage operation;
    operation.m_General.m_dIncreTemp = 20;
    operation.m_General.m_dDecreTemp = 10;
    operation.m_vecGradientTemperature.push_back(SolveJobGradient("日照反温差", "竖向反温差_水泥混凝土铺装"));
    ASSERT_NO_FATAL_FAILURE(SetOperation(operation));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    ASSERT_TRUE(OpenResults());
    // The temperatures were solved: the stage's rise pushes on the ends.
    VnData::ForcePair warmed;
    ASSERT_TRUE(m_reader.GetElementForce(3, SolveJobCase("阶段升温", Vn::LOAD_STAGE_TEMPERATURE, 1, 0), warmed));
    ASSERT_NEAR(warmed.first[0], 1.38e7, 1.0);
    struct Row {
        const char* what;
        unsigned stage;
        int field;
        double factor;  // of the weight's values
    } const rows[] = {{"stage total", 1, 0, 1.0}, {"stage increment", 1, 1, 1.0},
                      {"operation total", 0, 0, 1.0}, {"operation increment", 0, 1, 0.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Vn::LoadCase sum = SolveJobCase("阶段累计", Vn::LOAD_OTHER, row.stage, row.field);
        EXPECT_NEAR(Reaction(1, sum), row.factor * 585e3, kSolveJobTolerance);
        EXPECT_NEAR(Reaction(5, sum), row.factor * 1950e3, kSolveJobTolerance);
        EXPECT_NEAR(Reaction(9, sum), row.factor * 585e3, kSolveJobTolerance);
        EXPECT_NEAR(Moment(4, false, sum), row.factor * -5850e3, kSolveJobTolerance);
        EXPECT_NEAR(Moment(2, false, sum), row.factor * 2925e3, kSolveJobTolerance);
        for (unsigned element : {1u, 3u, 6u}) {
            VnData::ForcePair pair;
            ASSERT_TRUE(m_reader.GetElementForce(element, sum, pair)) << element;
            EXPECT_NEAR(pair.first[0], 0.0, kSolveJobTolerance) << element;
            EXPECT_NEAR(pair.second[0], 0.0, kSolveJobTolerance) << element;
        }
    }
}

// The self-strain provider a gradient's file holds; false when it cannot
// be read.
bool SolveJobSelfStrains(const fs::path& file, CSecProfileSelfStrainPvd& provider) {
    try {
        CFile input(codepage::FromFsPath(file).GetString(), CFile::modeRead);
        CArchive archive(&input, CArchive::load);
        CString className;
        archive >> className;
        if (className != "CSecProfileSelfStrainPvd") return false;
        provider.Serialize(archive);
        return true;
    } catch (CException* exception) {
        exception->Delete();
        return false;
    }
}

// A design code whose gradient type counts for creep carries a construction
// stage's gradient on into the later stages' lists and the operation
// stage's. Each carries its forces (the pier's 3/2·EIκ = 1203187.5 N·m of the
// gradient test above) and, as the post-processor reads a temperature
// case's self strain by the stage that lists it, its self strain too: the
// same in stage 2 and in the operation stage (numbered 3 after two
// construction stages) as in stage 1, where the gradient acted.
TEST_F(SolveJob, AGradientCarriedIntoLaterStagesKeepsItsSelfStrainThere) {
    const fs::path home = m_folder.path() / "home";
    fs::create_directories(home);
    for (const char* part : {"config", "template"})
        fs::copy(test_paths::AppDir() / part, home / part, fs::copy_options::recursive);
    const fs::path code = home / "config" / "guifan" / "JTG3362-2018.txt";
    std::string text = ReadBytes(code);
    const std::string row = Utf8(u8"梯度温度作用,梯度温度,可变作用,,0,0,0");
    const size_t at = text.find(row);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, row.size(), Utf8(u8"梯度温度作用,梯度温度,可变作用,,0,1,0"));
    WriteBytes(code, text);
    m_options.home = home.string();

    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000, false, Utf8(u8"竖向正温差_水泥混凝土铺装")));
    const std::vector<SolveJobSupport> supports{{"1", true}, {"5", false}, {"9", true}};
    CVND_ConstructStage stage = SolveJobStage(supports);
    stage.m_vecGradientTemperature.push_back(SolveJobGradient("日照正温差", "竖向正温差_水泥混凝土铺装"));
    ASSERT_NO_FATAL_FAILURE(AddStageJson(Utf8(u8"架梁"), SolveJobJsonText(stage)));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"铺装"), supports, ""));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    ASSERT_TRUE(OpenResults());
    for (unsigned carrying : {1u, 2u, 0u}) {
        const Vn::LoadCase gradient = SolveJobCase("日照正温差", Vn::LOAD_GRADIENT_TEMPERATURE, carrying, 0);
        EXPECT_NEAR(Moment(4, false, gradient), 1203187.5, kSolveJobTolerance) << carrying;
    }

    CSecProfileSelfStrainPvd provider;
    ASSERT_TRUE(SolveJobSelfStrains(m_folder.path() / "g" / kSampleModel / "out" / Utf8(u8"日照正温差.slfs"),
                                    provider));
    int compared = 0;
    for (int section = 1; section <= 40; ++section) {
        for (double x : {0.0, 1.0}) {
            for (double z : {-0.9, 0.0, 0.5, 0.95}) {
                const CVnPoint3D point(x, 0.0, z);
                const double acted = provider.GetStrain(1, section, point);
                if (acted == 0.0) continue;
                ++compared;
                EXPECT_EQ(provider.GetStrain(2, section, point), acted) << section << " " << x << " " << z;
                EXPECT_EQ(provider.GetStrain(3, section, point), acted) << section << " " << x << " " << z;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

// One stage of the girder on the supports "Z" and their node, with one
// concentrated load of the name and type; a support's seat names one of its
// section's seats.
CVND_ConstructStage SolveJobLoadedStage(const std::vector<std::pair<SolveJobSupport, const char*>>& supports,
                                        const char* name, const char* type, const char* node, const char* along,
                                        const std::array<double, 3>& force) {
    CVND_ConstructStage stage;
    stage.m_vecInstalledComp.emplace_back().SetExpression("主梁", "", "", 1);
    for (const auto& [given, seat] : supports) {
        CVND_Support& support = stage.m_vecSupportConstrian.emplace_back();
        support.m_strName.Format("Z%s", given.node);
        support.m_NodeSet.SetExpression(given.component, "", given.node, 0, 0);
        support.m_strSeatName = seat;
        support.m_bFx = given.alongX ? 1 : 0;
        support.m_bFy = support.m_bFz = support.m_bMx = 1;
    }
    CVND_Concload& load = stage.m_vecConcload.emplace_back();
    load.m_strName = name;
    load.m_strLoadType = type;
    load.m_Position.SetExpression("主梁", "", node, 0, along, "", "");
    load.m_Fx = force[0];
    load.m_Fy = force[1];
    load.m_Fz = force[2];
    return stage;
}

std::string SolveJobLoadedStageJson(const std::vector<std::pair<SolveJobSupport, const char*>>& supports,
                                    const char* name, const char* type, const char* node, const char* along,
                                    const std::array<double, 3>& force) {
    return SolveJobJsonText(SolveJobLoadedStage(supports, name, type, node, along, force));
}

// A user's case of the result file, of the construction stage (from 1) or,
// for stage 0, of the operation stage.
Vn::LoadCase SolveJobUserCase(const char* name, Vn::VN_LOAD_PROP property, unsigned stage, int field) {
    Vn::LoadCase loadCase = SolveJobCase(name, property, stage, field);
    loadCase.m_bSystemName = 0;
    return loadCase;
}

// P = 100 kN down at a = 10 m in the first span of two (L = 30 m, b = 20 m):
// the pier takes M = -Pab(L + a)/4L² = -222.22 kN·m, so the supports carry
// Pb/L + M/L = 59.259 kN, P - 59.259 - 7.407 = 48.148 kN and M/L = -7.407 kN.
// A load typed as the structure's weight creeps on, so the operation stage
// carries the stage's total.
TEST_F(SolveJob, AConcentratedLoadInsideAnElementActsWhereItIsGiven) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000));
    ASSERT_NO_FATAL_FAILURE(AddStageJson(
        Utf8(u8"架梁"), SolveJobLoadedStageJson({{{"1", true}, ""}, {{"5", false}, ""}, {{"9", false}, ""}}, "附加荷载",
                                               "结构重力", "1", "10", {0, 0, -100})));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析1 附加荷载: 竖向反力 增量 100.0 kN  全量 100.0 kN")));
    EXPECT_THAT(solve.err, testing::Not(HasSubstr(Utf8(u8"附加荷载\"未计算"))));
    ASSERT_TRUE(OpenResults());
    for (const Vn::LoadCase& added : {SolveJobUserCase("附加荷载", Vn::LOAD_STRUCTURE_WEIGHT, 1, 0),
                                      SolveJobUserCase("附加荷载", Vn::LOAD_STRUCTURE_WEIGHT, 1, 1)}) {
        SCOPED_TRACE(added.m_nSubIndex);
        EXPECT_NEAR(Reaction(1, added), 59.259e3, 1.0);
        EXPECT_NEAR(Reaction(5, added), 48.148e3, 1.0);
        EXPECT_NEAR(Reaction(9, added), -7.407e3, 1.0);
        EXPECT_NEAR(Moment(4, false, added), -222.222e3, 1.0);
    }
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"运营分析 附加荷载: 竖向反力 增量 0 kN  全量 100.0 kN")));
}

// A second stage that installs nothing lists the first stage's creeping
// load again: it adds nothing there and keeps its total.
TEST_F(SolveJob, ALaterStageKeepsTheTotalOfAnEarlierStagesLoad) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000));
    ASSERT_NO_FATAL_FAILURE(AddStageJson(
        Utf8(u8"架梁"), SolveJobLoadedStageJson({{{"1", true}, ""}, {{"5", false}, ""}, {{"9", false}, ""}}, "附加荷载",
                                               "结构重力", "1", "10", {0, 0, -100})));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"落梁"), {{"1", true}, {"5", false}, {"9", false}}, ""));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析2 附加荷载: 竖向反力 增量 0 kN  全量 100.0 kN")));
    ASSERT_TRUE(OpenResults());
    EXPECT_NEAR(Reaction(1, SolveJobUserCase("附加荷载", Vn::LOAD_STRUCTURE_WEIGHT, 2, 0)), 59.259e3, 1.0);
    EXPECT_NEAR(Reaction(1, SolveJobUserCase("附加荷载", Vn::LOAD_STRUCTURE_WEIGHT, 2, 1)), 0.0, 1e-6);
}

// The construction load "附加" typed as the structure's weight is carried
// into the operation stage under its name and type; an operation load of
// that name typed as wind would be solved as nothing there, so the
// recalculation names both loads and fails.
TEST_F(SolveJob, AnOperationLoadNamedLikeACarriedLoadOfAnotherTypeFailsTheRecalculation) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000));
    ASSERT_NO_FATAL_FAILURE(AddStageJson(
        Utf8(u8"架梁"), SolveJobLoadedStageJson({{{"1", true}, ""}, {{"5", false}, ""}, {{"9", false}, ""}}, "附加",
                                               "结构重力", "1", "15", {0, 0, -100})));
    CVND_OperStage operation;
    CVND_Concload& wind = operation.m_vecConcload.emplace_back();
    wind.m_strName = "附加";
    wind.m_strLoadType = "风荷载";
    wind.m_Fz = -100.0;
    wind.m_Position.SetExpression("主梁", "", "1", 0, "15", "", "");
    ASSERT_NO_FATAL_FAILURE(SetOperation(operation));
    const HostRun recalc = Run({"recalc", "g.vnr"});
    EXPECT_EQ(recalc.status, kFailed);
    EXPECT_THAT(recalc.err, HasSubstr(Utf8(u8"运营分析中集中荷载[附加]的荷载类型[风荷载]与施工分析\"架梁\"中集中荷载[附加]的"
                                          "荷载类型[结构重力]不一致, 请修改荷载名称或荷载类型")));
}

// A 30 m span whose first support sits on the seat 0.8 m below the
// centroid, pulled along its axis by 100 kN at its far end: the seat's
// push back makes a couple of 100 kN × 0.8 m = 80 kN·m, which the supports
// balance with ±80/30 kN; the girder is in tension and bends from
// 80 kN·m at the seat's node to none at the far end.
TEST_F(SolveJob, ASupportOnASeatBelowTheCentroidBendsAPulledGirder) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(30000, true));
    ASSERT_NO_FATAL_FAILURE(AddStageJson(
        Utf8(u8"架梁"), SolveJobLoadedStageJson({{{"1", true}, "支座"}, {{"5", false}, ""}}, "纵向拉力", "施工荷载", "5",
                                               "", {100, 0, 0})));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    ASSERT_TRUE(OpenResults());
    const Vn::LoadCase pull = SolveJobUserCase("纵向拉力", Vn::LOAD_OTHER, 1, 0);
    std::vector<unsigned> supports;
    ASSERT_TRUE(m_reader.GetSupportList(false, supports, 1));
    ASSERT_EQ(supports.size(), 2u);
    // The seat's node comes after the girder's nine.
    EXPECT_NEAR(Reaction(supports[0] == 5 ? supports[1] : supports[0], pull), -80e3 / 30, 1.0);
    EXPECT_NEAR(Reaction(5, pull), 80e3 / 30, 1.0);
    for (unsigned element = 1; element <= 4; ++element) {
        VnData::ForcePair pair;
        ASSERT_TRUE(m_reader.GetElementForce(element, pull, pair)) << element;
        EXPECT_NEAR(pair.first[0], -100e3, 1.0) << element;
    }
    EXPECT_NEAR(Moment(1, true, pull), 80e3, 1.0);
    EXPECT_NEAR(Moment(2, false, pull), 40e3, 1.0);
    EXPECT_NEAR(Moment(4, false, pull), 0.0, 1.0);
}

// The pier of the two spans (L = 30 m, EI = 2.3e10 N·m²) lowered by
// Δ = 10 mm: as the simple 2L span pushed down at its middle by
// P = 6EIΔ/L³ = 51.111 kN, which the pier pulls with, the ends holding
// P/2 each, and sagging PL/2 = 3EIΔ/L² = 766.667 kN·m over the pier; the
// operation stage lowers it again on its own model, its support found by
// name among the last construction stage's.
TEST_F(SolveJob, AForcedDisplacementLowersItsSupport) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000));
    CVND_ConstructStage stage = SolveJobLoadedStage({{{"1", true}, ""}, {{"5", false}, ""}, {{"9", false}, ""}},
                                                    "附加荷载", "结构重力", "1", "", {0, 0, 0});
    CVND_ForcedDisplace& settlement = stage.m_vecForcedDisplace.emplace_back();
    settlement.m_strName = "沉降";
    settlement.setSupportName("Z5", nullptr, 2);
    settlement.m_Dz = -0.01;
    ASSERT_NO_FATAL_FAILURE(AddStageJson(Utf8(u8"架梁"), SolveJobJsonText(stage)));
    CVND_OperStage operation;
    CVND_ForcedDisplace& again = operation.m_vecForcedDisplace.emplace_back();
    again.m_strName = "运营沉降";
    again.setSupportName("Z5", nullptr, 0);
    again.m_Dz = -0.01;
    ASSERT_NO_FATAL_FAILURE(SetOperation(operation));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析1 沉降: 竖向反力 增量 0 kN  全量 0 kN")));
    ASSERT_TRUE(OpenResults());
    const double P = 6 * 2.3e10 * 0.01 / (30.0 * 30.0 * 30.0);
    for (const Vn::LoadCase& lowered : {SolveJobUserCase("沉降", Vn::LOAD_FORCED_DISPLACEMENT, 1, 0),
                                        SolveJobUserCase("运营沉降", Vn::LOAD_FORCED_DISPLACEMENT, 0, 0)}) {
        SCOPED_TRACE(lowered.m_nStageNo);
        EXPECT_NEAR(Reaction(1, lowered), P / 2, 1.0);
        EXPECT_NEAR(Reaction(5, lowered), -P, 1.0);
        EXPECT_NEAR(Reaction(9, lowered), P / 2, 1.0);
        EXPECT_NEAR(Moment(4, false, lowered), P * 30 / 2, 1.0);
        VnData::DispPair moved;
        ASSERT_TRUE(m_reader.GetElementDisplace(4, lowered, moved));
        EXPECT_NEAR(moved.second[2], -0.01, 1e-9);
    }
}

// A 30 m span in service under three loads of the operation stage: a
// uniform 10 kN/m down, 0.5 m beside the axis (each support takes 150 kN
// and holds half of the 5 kN·m/m torque, 75 kN·m), a triangle rising to
// 20 kN/m at the far end (qL/6 = 100 kN and qL/3 = 200 kN), and 100 kN
// down at mid-span, 0.5 m beside the axis (50 kN and 25 kN·m each).
TEST_F(SolveJob, OperationLoadsBesideTheAxisAndRisingAlongItActAsGiven) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(30000));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"架梁"), {{"1", true}, {"5", false}}));
    CVND_OperStage operation;
    CVND_UniformLoad& railing = operation.m_vecUniformLoad.emplace_back();
    railing.m_strName = "栏杆";
    railing.m_strLoadType = "结构重力";
    railing.m_Dir = 2;
    railing.m_LoadValue = -10.0;
    railing.m_StartPos.SetExpression("主梁", "", "1", 0, "", "0.5", "");
    railing.m_EndPos.SetExpression("主梁", "", "5", 0, "", "0.5", "");
    CVND_LinearLoad& fill = operation.m_vecLinearLoad.emplace_back();
    fill.m_strName = "填土";
    fill.m_strLoadType = "结构重力";
    fill.m_Dir = 2;
    fill.m_StartLoadValue = 0.0;
    fill.m_EndLoadValue = -20.0;
    fill.m_StartPos.SetExpression("主梁", "", "1", 0, "", "", "");
    fill.m_EndPos.SetExpression("主梁", "", "5", 0, "", "", "");
    CVND_Concload& lamp = operation.m_vecConcload.emplace_back();
    lamp.m_strName = "灯柱";
    lamp.m_strLoadType = "结构重力";
    lamp.m_Fz = -100.0;
    lamp.m_Position.SetExpression("主梁", "", "3", 0, "", "0.5", "");
    ASSERT_NO_FATAL_FAILURE(SetOperation(operation));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    ASSERT_TRUE(OpenResults());
    struct Row {
        const char* name;
        double start, end, torque;
    };
    const Row rows[] = {{"栏杆", 150e3, 150e3, 75e3}, {"填土", 100e3, 200e3, 0.0}, {"灯柱", 50e3, 50e3, 25e3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Vn::LoadCase loadCase = SolveJobUserCase(row.name, Vn::LOAD_STRUCTURE_WEIGHT, 0, 0);
        EXPECT_NEAR(Reaction(1, loadCase), row.start, 1.0);
        EXPECT_NEAR(Reaction(5, loadCase), row.end, 1.0);
        for (int node : {1, 5}) {
            VnData::Force force;
            ASSERT_TRUE(m_reader.GetSupportForce(node, loadCase, force));
            EXPECT_NEAR(force[3], row.torque, 1.0) << node;
        }
    }
}

TEST_F(SolveJob, AStageThatCanMoveFreelyIsNamedAndWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000));
    // Nothing holds the girder along its axis.
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"架梁"), {{"1", false}, {"5", false}, {"9", false}}));
    const HostRun solve = Run({"solve", "g.vnr"});
    EXPECT_EQ(solve.status, kFailed);
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"结构刚度矩阵奇异: 支座不足, 结构可自由运动")));
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"施工分析1: 结构无法求解")));
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"模型\"主桥\"无法计算")));
    ASSERT_TRUE(OpenResults());
    VnData::ForcePair pair;
    EXPECT_FALSE(m_reader.GetElementForce(1, SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 1, 0), pair));
}

TEST_F(SolveJob, AModelWithoutConstructionStagesIsNamedAndFails) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000));
    const HostRun solve = Run({"solve", "g.vnr"});
    EXPECT_EQ(solve.status, kFailed);
    // The recalculation in memory names the cause, and the model is not
    // solved on what it left.
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"模型\"主桥\"施工分析中没有定义施工阶段，不能进行分析")));
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"模型\"主桥\"的重新计算有错误, 请修改后重新计算")));
    EXPECT_EQ(Run({"solve", "g.vnr", Utf8(u8"引桥")}).status, kFailed);
}

}  // namespace

namespace {

TEST(SolveJobDemo, TheDemoProjectSolvesIntoAFileThatResultsListsAndPostprocessOpens) {
    TempFolder folder;
    const auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder.path(), arguments); };
    ASSERT_EQ(run({"demo", "d"}).status, kDone);
    const std::string project = "d/" + Utf8(u8"两跨连续梁.vnr");
    const HostRun solve = run({"solve", project});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    // 2wL of the 2 × 30 m girder at 52 kN/m.
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析1 结构重力: 竖向反力 增量 3120.0 kN  全量 3120.0 kN")));
    const HostRun listed = run({"results", "d/" + Utf8(u8"两跨连续梁/两跨连续梁/计算结果/两跨连续梁.vn")});
    ASSERT_EQ(listed.status, kDone) << listed.err;
    EXPECT_THAT(listed.out, HasSubstr(Utf8(u8"\\施工\\1\\效应\\单项\\结构重力\\单元\\增量\tStgBasicRst")));
    EXPECT_THAT(listed.out, HasSubstr(Utf8(u8"\\运营\\0\\模型\\有限元\tFemStructure")));
    const HostRun post = run({"postprocess", project});
    EXPECT_EQ(post.status, kDone) << post.err;
}

}  // namespace

namespace {

// The 30 m girder in six 5 m elements on supports at 0 m (Dx, Dy, Dz, Rx)
// and 30 m (Dy, Dz, Rx) under the live load "汽车" of the first highway
// grade, its span given as 30 m, entered as the model's lengths in mm
// (Pk 320 kN): by hand, mid-span My
// 320 × 7.5 + 10.5 × 112.5 = 3581.25 kN·m with one distribution factor
// of 1.0, times 1.2 for one lane, times 2 × 1.0 for two lanes.
class SolveJobLiveLoad : public SolveJob {
protected:
    void MakeLoadedGirder(const char* lanes, bool factors, int spans = 1, double span = 30000.0) {
        ASSERT_NO_FATAL_FAILURE(MakeGirder(0));
        ASSERT_NO_FATAL_FAILURE(AddComponent(SolveJobGirderJson(30000 * spans, Utf8(u8"主梁"), 0, 5000)));
        std::vector<SolveJobSupport> supports{{"1", true}};
        const std::string nodes[] = {"7", "13"};
        for (int span = 0; span < spans; ++span) supports.push_back({nodes[span].c_str(), false});
        ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"架梁"), supports));
        const CString path = codepage::FromFsPath(m_folder.path() / "g.vnr");
        CVNDataBase* db = GetWorkingDataBase();
        ASSERT_EQ(db->OpenFile(path), 1);
        CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
        ASSERT_NE(model, nullptr);
        model->GetSynModelGeneral().GetVND_SynModelGeneral().m_bLiveLoad = 1;
        CVND_ZXMovingLoad& live = model->m_Operation.GetVNDOperStage().m_vecZxLiveLoad.emplace_back();
        live.m_strName = "汽车";
        live.m_DeckElement.emplace_back().SetExpression("主梁", "", "", 1);
        live.m_fSpan = span;
        live.SetTransLanes(lanes);
        CVND_ZXfbLive& pattern = live.m_vecHxfbLive.emplace_back();
        pattern.m_strLiveName = "汽车";
        pattern.m_strLiveGuiFan = "公路-I级";
        if (factors) {
            CVND_HXfbFactor& factor = pattern.m_FactorList.emplace_back();
            factor.m_Pos.SetExpression("主梁", "", "1", 0, "", "", "");
            factor.m_dFactor = 1.0;
        }
        ASSERT_EQ(db->SaveFile(path, false, false), 1);
    }

    const VnData::LiveLoadResult* Block() {
        CVnDataIndex path;
        path.SetLiveLoadPath(Vn::STAGE_OPERATION, 0, "汽车", "公路-I级", 0);
        return dynamic_cast<const VnData::LiveLoadResult*>(m_reader.GetResultFile()->ReadResult(path, -1));
    }

    // The solve's largest My at element 3's right end, at mid-span.
    double MidSpanMoment() {
        const HostRun solve = Run({"solve", "g.vnr"});
        EXPECT_EQ(solve.status, kDone) << solve.err;
        if (!OpenResults()) return 0.0;
        const VnData::LiveLoadResult* block = Block();
        EXPECT_NE(block, nullptr);
        return block ? block->GetEleForce(false, true, kSolveJobMy)->at(3).m_dValue[kSolveJobMy] : 0.0;
    }
};

// A transverse live load, which the solver does not compute, is named with
// its pattern and fails the solve; the longitudinal one is still written.
TEST_F(SolveJobLiveLoad, ATransverseLiveLoadIsNamedAndFailsTheSolve) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", true));
    const CString path = codepage::FromFsPath(m_folder.path() / "g.vnr");
    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile(path), 1);
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    CVND_HXMovingLoad& transverse = model->m_Operation.GetVNDOperStage().m_vecHxLiveLoad.emplace_back();
    transverse.m_strName = "横向汽车";
    transverse.m_DeckElement.emplace_back().SetExpression("主梁", "", "", 1);
    transverse.m_vecHxfbLive.emplace_back().m_strLiveGuiFan = "公路-I级";
    ASSERT_EQ(db->SaveFile(path, false, false), 1);
    db->Clear();
    const HostRun solve = Run({"solve", "g.vnr"});
    EXPECT_EQ(solve.status, kFailed);
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"活载\"横向汽车\"的荷载模式\"公路-I级\"未计算")));
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"模型\"主桥\"计算未完成: 活载\"横向汽车\"的荷载模式\"公路-I级\"未计算, 其余结果已写入")));
    ASSERT_TRUE(OpenResults());
    const VnData::LiveLoadResult* block = Block();
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(block->GetEleForce(false, true, kSolveJobMy)->at(3).m_dValue[kSolveJobMy], 3581.25e3, kSolveJobTolerance);
}

// The span L0 = 20 m gives Pk = 2 × (20 + 130) = 300 kN and no longitudinal
// reduction (L0 < 150 m): mid-span My 300 × 7.5 + 10.5 × 112.5 = 3431.25
// kN·m, whether the record holds it in mm, as the model enters lengths, or
// in m; a span in mm read as metres would give Pk 360 kN and the reduction
// 0.93 of a span over 1000 m.
TEST_F(SolveJobLiveLoad, TheRecordedSpanInMillimetresGivesItsPk) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", true, 1, 20000.0));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.err, testing::Not(HasSubstr(Utf8(u8"计算跨径"))));
    ASSERT_TRUE(OpenResults());
    const VnData::LiveLoadResult* block = Block();
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(block->GetEleForce(false, true, kSolveJobMy)->at(3).m_dValue[kSolveJobMy], 3431.25e3,
                kSolveJobTolerance);
}

// A recorded span of 0 takes the deck's longest supported span, here the
// 30 m between the supports: Pk = 2 × (30 + 130) = 320 kN and mid-span My
// 320 × 7.5 + 10.5 × 112.5 = 3581.25 kN·m. A negative span, which only a
// file written before spans were checked can hold, is refused by name and
// fails the solve instead of standing for the longest.
TEST_F(SolveJobLiveLoad, ASpanOfZeroTakesTheDecksLongest) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", true, 1, 0.0));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    ASSERT_TRUE(OpenResults());
    const VnData::LiveLoadResult* block = Block();
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(block->GetEleForce(false, true, kSolveJobMy)->at(3).m_dValue[kSolveJobMy], 3581.25e3,
                kSolveJobTolerance);
}

TEST_F(SolveJobLiveLoad, ANegativeSpanIsRefusedByName) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", true, 1, -20000.0));
    const HostRun refused = Run({"solve", "g.vnr"});
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_THAT(refused.err, HasSubstr(Utf8(u8"活载\"汽车\"的计算跨径-20000 mm不能为负, 未计算")));
}

TEST_F(SolveJobLiveLoad, TheRecordedSpanInMetresGivesTheSamePkAndAWarning) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", true, 1, 20.0));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"活载\"汽车\"的计算跨径20不足1000 mm, 按20 m计算")));
    ASSERT_TRUE(OpenResults());
    const VnData::LiveLoadResult* block = Block();
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(block->GetEleForce(false, true, kSolveJobMy)->at(3).m_dValue[kSolveJobMy], 3431.25e3,
                kSolveJobTolerance);
}

TEST_F(SolveJobLiveLoad, FactorsOfOneGiveTheLaneLoadOnTheInfluenceLines) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", true));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    // The extremes are named by the component's element, its end and x
    // (3581.25 kN·m, whose last digit the printed 0.1 kN·m rounds).
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"运营分析 活载\"汽车\" 公路-I级: My 最大 3581.")));
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8" kN·m (主梁 单元3 右端, x = 15 m)  最小 0 kN·m (主梁 单元1 左端, x = 0 m)")))
        << solve.out;
    EXPECT_THAT(solve.err, testing::Not(HasSubstr(Utf8(u8"荷载工况\"汽车"))));
    ASSERT_TRUE(OpenResults());
    const VnData::LiveLoadResult* block = Block();
    ASSERT_NE(block, nullptr);
    const VnData::DPair& moment = block->GetEleForce(false, true, kSolveJobMy)->at(3);
    EXPECT_NEAR(moment.m_dValue[kSolveJobMy], 3581.25e3, kSolveJobTolerance);
    EXPECT_NEAR(moment.m_dValue[2], -160e3, kSolveJobTolerance);
    EXPECT_EQ(moment.m_nLoadNumber, 1);
    const VnData::DPair& shear = block->GetEleForce(false, true, 2)->at(3);
    EXPECT_NEAR(shear.m_dValue[2], 231.375e3, kSolveJobTolerance);
    EXPECT_NEAR(shear.m_dValue[kSolveJobMy], 3470.625e3, kSolveJobTolerance);
    EXPECT_NEAR(block->GetEleForce(true, true, 2)->at(1).m_dValue[2], 541.5e3, kSolveJobTolerance);
    EXPECT_NEAR(block->GetNodeForce(true, kSolveJobFz)->at(1).m_Left.m_dValue[kSolveJobFz], 541.5e3,
                kSolveJobTolerance);

    // The lines: the 0 m support's reaction to the unit load on element 1
    // over it, and element 3's right-end deflection under the load on that
    // end, −L³/48EI with EI = 3.45e10 Pa × 2/3 m⁴.
    VnData::SupportForceInfluenceIndex support;
    support.m_strName = "汽车";
    support.m_nSubID = 1;
    support.m_nComponent = kSolveJobFz;
    double value = 0.0;
    ASSERT_TRUE(m_reader.GetSupportForceInfluence(support, 1, 1, value));
    EXPECT_NEAR(value, 1.0, 1e-9);
    VnData::DispInfluenceIndex deflection;
    deflection.m_strName = "汽车";
    deflection.m_nObjectID = 3;
    deflection.m_nSubID = 0;
    deflection.m_nComponent = 2;
    ASSERT_TRUE(m_reader.GetElementDispInfluence(deflection, 3, 4, value));
    EXPECT_NEAR(value, -27000.0 / (48.0 * 3.45e10 * 2.0 / 3.0), 1e-12);

    // The same lines as the surfaces of the first live-load group: twelve
    // positions on the one lane; forces under 0 to 5, displacements under
    // 6 to 11 by element and end, reactions under 12 to 17 by node.
    CInfSurfVN_Vrnl3d surfaces(codepage::FromFsPath(m_folder.path() / "g" / Utf8(u8"主桥") / "out"), "0");
    ASSERT_TRUE(surfaces.IsLoaded());
    const InfSurf_Vrnl3d* reaction = surfaces.Get_InfSurf(0, 1, static_cast<CInfSurfVN_Vrnl3d::InfSymb>(12 + kSolveJobFz));
    ASSERT_NE(reaction, nullptr);
    ASSERT_EQ(reaction->m_vecValue.size(), 12u);
    EXPECT_NEAR(reaction->m_vecValue[0].m_dValue, 1.0, 1e-9);
    EXPECT_EQ(reaction->m_vecValue[0].m_nNodeID, 1u);
    EXPECT_NEAR(reaction->m_vecValue[11].m_dValue, 0.0, 1e-9);
    // Element 3's right end at mid-span: My L/4 = 7.5 m and the deflection
    // under the load there.
    const InfSurf_Vrnl3d* lineMy = surfaces.Get_InfSurf(3, 1, static_cast<CInfSurfVN_Vrnl3d::InfSymb>(kSolveJobMy));
    const InfSurf_Vrnl3d* sag = surfaces.Get_InfSurf(3, 1, static_cast<CInfSurfVN_Vrnl3d::InfSymb>(6 + 2));
    ASSERT_TRUE(lineMy && sag);
    EXPECT_DOUBLE_EQ(lineMy->m_vecValue[5].m_dX, 15.0);
    EXPECT_EQ(lineMy->m_vecValue[5].m_nElementID, 3u);
    EXPECT_NEAR(lineMy->m_vecValue[5].m_dValue, 7.5, 1e-9);
    EXPECT_NEAR(sag->m_vecValue[5].m_dValue, -27000.0 / (48.0 * 3.45e10 * 2.0 / 3.0), 1e-12);

    // The loads behind element 3's right-end maximum My: 320 kN at 15 m and
    // 10.5 kN/m over the whole span, on the one line; and behind its
    // maximum Qz, 384 kN at 15 m and the load from 15 m on.
    VnData::LiveLoadDistributeIndex arrangement;
    arrangement.m_strName = "汽车";
    arrangement.m_strPartName = "公路-I级";
    arrangement.m_nObjectID = 3;
    arrangement.m_bMax = true;
    arrangement.m_nComponent = kSolveJobMy;
    arrangement.m_bFlag = false;
    std::map<int, VnData::ActedLoad> loads;
    int loadNumber = 0;
    ASSERT_TRUE(m_reader.GetEleLiveLoadDistribute(arrangement, loads, loadNumber));
    ASSERT_EQ(loads.size(), 1u);
    const VnData::ActedLoad& momentLoads = loads.at(1);
    EXPECT_NEAR(momentLoads.m_dResult, 3581.25e3, kSolveJobTolerance);
    ASSERT_EQ(momentLoads.m_vecCentralLoad.size(), 1u);
    EXPECT_DOUBLE_EQ(momentLoads.m_vecCentralLoad[0].m_dPosition, 15.0);
    EXPECT_DOUBLE_EQ(momentLoads.m_vecCentralLoad[0].m_dValue, 320e3);
    ASSERT_EQ(momentLoads.m_vecDistributedLoad.size(), 1u);
    EXPECT_NEAR(momentLoads.m_vecDistributedLoad[0].m_dX1, 0.0, 1e-9);
    EXPECT_NEAR(momentLoads.m_vecDistributedLoad[0].m_dX2, 30.0, 1e-9);
    EXPECT_DOUBLE_EQ(momentLoads.m_vecDistributedLoad[0].m_dValue, 10.5e3);
    arrangement.m_nComponent = 2;
    ASSERT_TRUE(m_reader.GetEleLiveLoadDistribute(arrangement, loads, loadNumber));
    const VnData::ActedLoad& shearLoads = loads.at(1);
    EXPECT_DOUBLE_EQ(shearLoads.m_vecCentralLoad.at(0).m_dValue, 384e3);
    EXPECT_NEAR(shearLoads.m_vecDistributedLoad.at(0).m_dX1, 15.0, 1e-9);
    EXPECT_NEAR(shearLoads.m_vecDistributedLoad.at(0).m_dX2, 30.0, 1e-9);
}

// The operation stage lists the live load's envelopes, and the reader
// answers them from the live-load block: the impact case is μ times the
// live load, with μ = 0.3 for both signs 0.3 × 3581.25 = 1074.375 kN·m.
TEST_F(SolveJobLiveLoad, TheListedLiveLoadCasesReadAsElementForcesAndReactions) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", true));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile(codepage::FromFsPath(m_folder.path() / "g.vnr")), 1);
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    CVND_ZXMovingLoad& live = model->m_Operation.GetVNDOperStage().m_vecZxLiveLoad.at(0);
    live.m_dImpactFactor = live.m_dImpactFactor_Ne = 0.3;
    std::vector<Vn::LoadCase> list;
    model->GetLoadCaseList(FemModelIndex(Vn::STAGE_OPERATION, 0, 0), list);
    const auto find = [&list](const char* name) -> const Vn::LoadCase* {
        for (const Vn::LoadCase& item : list) {
            if (item.m_strName == name) return &item;
        }
        return nullptr;
    };
    const Vn::LoadCase* moment = find("汽车MAX_MY");
    const Vn::LoadCase* impact = find("汽车_汽车冲击力MAX_MY");
    const Vn::LoadCase* shear = find("汽车MAX_QZ");
    const Vn::LoadCase* sag = find("汽车MIN_QZ");
    ASSERT_TRUE(moment && impact && shear && sag);
    ASSERT_TRUE(OpenResults());
    m_reader.SetModel(model);
    VnData::ForcePair pair;
    ASSERT_TRUE(m_reader.GetElementForce(3, *moment, pair));
    EXPECT_NEAR(pair.second[kSolveJobMy], 3581.25e3, kSolveJobTolerance);
    ASSERT_TRUE(m_reader.GetElementForce(3, *impact, pair));
    EXPECT_NEAR(pair.second[kSolveJobMy], 1074.375e3, kSolveJobTolerance);
    // The 0 m support at its largest Fz, and element 3's right end (node 4)
    // at its lowest Dz as the lane load test computes it by hand: 5qL⁴/384EI
    // = q × 506250 m⁴/48EI under the uniform load, PL³/48EI = P × 27000 m³/48EI
    // under the concentrated one.
    EXPECT_NEAR(Reaction(1, *shear), 541.5e3, kSolveJobTolerance);
    VnData::DispPair displacement;
    ASSERT_TRUE(m_reader.GetElementDisplace(3, *sag, displacement));
    EXPECT_NEAR(displacement.second[2], -(10500.0 * 506250.0 + 320000.0 * 27000.0) / (48.0 * 3.45e10 * 2.0 / 3.0),
                1e-9);
    m_reader.SetModel(nullptr);
}

// A group of both supports by their ids: while the 0 m support carries its
// largest Fz, 1.2 × 320 + 10.5 × 15 = 541.5 kN, the 30 m support carries
// its share of the uniform load, 10.5 × 15 = 157.5 kN.
TEST_F(SolveJobLiveLoad, AConcurrentReactionGroupKeepsTheReactionsOfItsSupports) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", true));
    const HostRun recalc = Run({"recalc", "g.vnr"});
    ASSERT_EQ(recalc.status, kDone) << recalc.err;
    CVNDataBase* db = GetWorkingDataBase();
    const CString path = codepage::FromFsPath(m_folder.path() / "g.vnr");
    ASSERT_EQ(db->OpenFile(path), 1);
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    std::vector<CVNF_Model*> stages;
    model->GetFModel(stages);
    const CVNF_Model* operation = nullptr;
    for (const CVNF_Model* stage : stages) {
        if (stage && stage->GetFemModelIndex().m_eStageType == Vn::STAGE_OPERATION) operation = stage;
    }
    ASSERT_NE(operation, nullptr);
    std::map<unsigned, CVNF_Support*> supports;
    operation->GetMapSupport(supports);
    CVND_ConcurrentReaction& group = model->m_Operation.GetVNDOperStage().m_vecConcurrentReaction.emplace_back();
    group.m_strName = "两端";
    // The ids are the supports' own, not their nodes'.
    std::set<unsigned> nodes;
    for (const auto& [id, support] : supports) {
        group.m_vecSupportName.push_back("支座");
        group.m_vecSupportID.push_back(id);
        nodes.insert(support->m_nFemNodeID);
    }
    ASSERT_EQ(nodes, (std::set<unsigned>{1, 7}));
    ASSERT_EQ(db->SaveFile(path, false, false), 1);

    // The model has changed since its stage models were made: they are
    // made again before the solve.
    ASSERT_EQ(Run({"recalc", "g.vnr"}).status, kDone);
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    ASSERT_TRUE(OpenResults());
    const VnData::LiveLoadResult* block = Block();
    ASSERT_NE(block, nullptr);
    const VnData::ConcurrencySupportForce& forces = block->m_ConcurrencySupportForce;
    VnData::Force force;
    ASSERT_TRUE(forces.GetForce(1, kSolveJobFz, true, 1, force));
    EXPECT_NEAR(force[kSolveJobFz], 541.5e3, kSolveJobTolerance);
    ASSERT_TRUE(forces.GetForce(1, kSolveJobFz, true, 7, force));
    EXPECT_NEAR(force[kSolveJobFz], 157.5e3, kSolveJobTolerance);
    EXPECT_EQ(forces.m_mapGroup.size(), 2u);
}

// A solve that loads the group no more leaves no surfaces of the solve
// before, which the post-processor would take for the group's.
TEST_F(SolveJobLiveLoad, ASolveThatLoadsNothingLeavesNoEarlierSurfaces) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", true));
    const fs::path surfaces = m_folder.path() / "g" / Utf8(u8"主桥") / "out" / "InfSurf0.vnis";
    ASSERT_EQ(Run({"solve", "g.vnr"}).status, kDone);
    ASSERT_TRUE(fs::exists(surfaces));
    CVNDataBase* db = GetWorkingDataBase();
    const CString path = codepage::FromFsPath(m_folder.path() / "g.vnr");
    ASSERT_EQ(db->OpenFile(path), 1);
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    model->m_Operation.GetVNDOperStage().m_vecZxLiveLoad.at(0).m_vecHxfbLive.at(0).m_strLiveGuiFan.Empty();
    ASSERT_EQ(db->SaveFile(path, false, false), 1);
    ASSERT_EQ(Run({"solve", "g.vnr"}).status, kDone);
    EXPECT_FALSE(fs::exists(surfaces));
}

TEST_F(SolveJobLiveLoad, OneLaneWithoutFactorsTakesTheOneLaneFactor) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", false));
    EXPECT_NEAR(MidSpanMoment(), 1.2 * 3581.25e3, kSolveJobTolerance);
    // The one lane's loads carry the factor its value was raised by.
    VnData::LiveLoadDistributeIndex arrangement;
    arrangement.m_strName = "汽车";
    arrangement.m_strPartName = "公路-I级";
    arrangement.m_nObjectID = 3;
    arrangement.m_nComponent = kSolveJobMy;
    std::map<int, VnData::ActedLoad> loads;
    int loadNumber = 0;
    ASSERT_TRUE(m_reader.GetEleLiveLoadDistribute(arrangement, loads, loadNumber));
    EXPECT_NEAR(loads.at(1).m_dReductionFactor, 1.2, 1e-9);
    EXPECT_NEAR(loads.at(1).m_dResult, 3581.25e3, kSolveJobTolerance);
}

TEST_F(SolveJobLiveLoad, TwoLanesAddUnderTheirLaneFactor) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("0,3.75;3.75,7.5", false));
    EXPECT_NEAR(MidSpanMoment(), 7162.5e3, kSolveJobTolerance);
}

// f = π/(2L²)·√(EI/m) = π/1800 × √(2.3e10 / (52000 / 9.81)) = 3.6356 Hz and
// μ = 0.1767 ln f − 0.0157 = 0.2124, kept with the project as μ: the impact
// case reads 0.2123790 × 3581.25 = 760.582 kN·m at mid-span, so that the
// combinations' live load with its impact is 1.2124 times the lane load's
// 3581.25, not 2.2124 times.
TEST_F(SolveJobLiveLoad, ImpactOfASimpleSpanFollowsItsFrequency) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", true));
    const HostRun solve = Run({"solve", "g.vnr", "--impact"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"活载\"汽车\": 基频 3.6356 Hz  冲击系数 0.2124"))) << solve.out;
    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile(codepage::FromFsPath(m_folder.path() / "g.vnr")), 1);
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    const CVND_ZXMovingLoad& live = model->m_Operation.GetVNDOperStage().m_vecZxLiveLoad.at(0);
    EXPECT_NEAR(live.m_dImpactFactor, 0.2123790, 1e-6);
    EXPECT_NEAR(live.m_dImpactFactor_Ne, 0.2123790, 1e-6);
    std::vector<Vn::LoadCase> list;
    model->GetLoadCaseList(FemModelIndex(Vn::STAGE_OPERATION, 0, 0), list);
    const auto impact = std::find_if(list.begin(), list.end(), [](const Vn::LoadCase& item) {
        return item.m_strName == "汽车_汽车冲击力MAX_MY";
    });
    ASSERT_NE(impact, list.end());
    ASSERT_TRUE(OpenResults());
    m_reader.SetModel(model);
    VnData::ForcePair pair;
    ASSERT_TRUE(m_reader.GetElementForce(3, *impact, pair));
    EXPECT_NEAR(pair.second[kSolveJobMy], 0.2123790 * 3581.25e3, 1.0);
    m_reader.SetModel(nullptr);
}

// Over the pier of 2 × 30 m: the line −a(L² − a²)/4L² has the area
// 2 × L²/16 = 112.5 m² under the uniform load and peaks at a = L/√3 with
// −L/(6√3) = −2.886751 m under the concentrated one: −(10.5 × 112.5 +
// 320 × 2.886751) = −2105.010 kN·m; a continuous deck keeps its impact
// factors.
TEST_F(SolveJobLiveLoad, TwoSpansGiveThePierMomentAndKeepTheirImpact) {
    ASSERT_NO_FATAL_FAILURE(MakeLoadedGirder("", true, 2));
    const HostRun solve = Run({"solve", "g.vnr", "--impact"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"活载\"汽车\"的桥面不是简支梁, 冲击系数保持不变")));
    ASSERT_TRUE(OpenResults());
    const VnData::LiveLoadResult* block = Block();
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(block->GetEleForce(false, false, kSolveJobMy)->at(6).m_dValue[kSolveJobMy], -2105.010431e3,
                kSolveJobTolerance);
    EXPECT_NEAR(block->GetEleForce(false, true, kSolveJobMy)->at(6).m_dValue[kSolveJobMy], 0.0, kSolveJobTolerance);
}

}  // namespace
