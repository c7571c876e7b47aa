// The solve job on girders whose results are known by hand: a two-span
// continuous girder of a 1000 × 2000 C50 rectangle (γ 26 kN/m³, so 52 kN/m
// of self-weight), 2 × 30 m in four elements per span.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json/json.h>

#include "HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/fem/CVND_SynModelGeneral.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/synmodel/CVNM_SynModelGeneral.h"
#include "modelkeeper/resulthubcenter/VnLoadCase.h"
#include "modelkeeper/stage/CVND_ConstructStage.h"
#include "platform/afx/CodePage.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/ForcePair.h"
#include "support/FileBytes.h"
#include "support/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

// A girder along X from start (mm) with a node every 7.5 m, all on the
// end section of the shipped sample.
std::string SolveJobGirderJson(double length, const std::string& name = Utf8(u8"主梁"), double start = 0) {
    Json::Value girder;
    girder["nullptr"] = false;
    girder["classname"] = "CVND_CurveComponent";
    girder["m_strName"] = name;
    girder["m_General"]["m_strCompTemplate"] = Utf8(u8"梁");
    girder["m_General"]["m_strCheckType"] = Utf8(u8"钢筋混凝土构件");
    girder["m_General"]["m_dWeightFactor"] = 1.0;
    girder["m_CtrlLine.m_strName"] = Utf8(u8"路线1");
    Json::Value& curve = girder["m_CtrlLine.m_Curve"];
    curve["m_strCurveType"] = "points";
    for (int end = 0; end < 2; ++end) {
        Json::Value point;
        point["m_strName"] = std::to_string(end + 1);
        point["m_point"]["x"] = start + end * length;
        point["m_point"]["y"] = 0.0;
        point["m_point"]["z"] = 0.0;
        curve["m_vecPoint"].append(point);
    }
    for (double at = 0; at <= length + 1; at += 7500) {
        Json::Value node;
        node["m_strPos"] = std::to_string(static_cast<int>(at));
        node["m_dPos"] = at;
        node["m_bSpanLine"] = 0;
        node["m_strLeftSection"] = Utf8(u8"端截面");
        node["m_strRightSection"] = Utf8(u8"端截面");
        node["m_nFitMode"] = 1;
        girder["m_vecCompNodeDataDefine"].append(node);
    }
    return Json::writeString(Json::StreamWriterBuilder(), girder);
}

struct SolveJobSupport {
    const char* node;
    bool alongX;
    const char* component = "主梁";
};

// One stage installing the component on supports holding Dy, Dz and Rx,
// and Dx where asked.
std::string SolveJobStageJson(const std::vector<SolveJobSupport>& supports, const char* component = "主梁",
                              double warming = 0) {
    CVND_ConstructStage stage;
    stage.m_General.m_dIncreTemp = warming;
    stage.m_vecInstalledComp.emplace_back().SetExpression(component, "", "", 1);
    for (const SolveJobSupport& given : supports) {
        CVND_Support& support = stage.m_vecSupportConstrian.emplace_back();
        support.m_strName.Format("Z%s%s", given.component, given.node);
        support.m_NodeSet.SetExpression(given.component, "", given.node, 0, 0);
        support.m_bFx = given.alongX ? 1 : 0;
        support.m_bFy = support.m_bFz = support.m_bMx = 1;
    }
    Json::Value value;
    stage.ToJsonValue(value);
    return Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value));
}

class SolveJobReader : public CMechanicsResult {};

constexpr int kSolveJobFz = 2, kSolveJobMy = 4;
constexpr double kSolveJobTolerance = 1.0;  // N, N·m

// A case of the result file: a construction stage's (from 1) or, for
// stage 0, the operation stage's, its total (field 0) or increment (1).
Vn::LoadCase SolveJobCase(const char* name, Vn::VN_LOAD_PROP property, unsigned stage, int field) {
    Vn::LoadCase loadCase;
    loadCase.m_strName = name;
    loadCase.m_eLoadProp = property;
    loadCase.m_eStageType = stage == 0 ? Vn::STAGE_OPERATION : Vn::STAGE_CONSTRUCTION;
    loadCase.m_nStageNo = stage;
    loadCase.m_nSubIndex = field;
    loadCase.m_bSystemName = 1;
    return loadCase;
}

class SolveJob : public testing::Test {
protected:
    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    // The project "g.vnr" with the model "主桥" holding the girder.
    void MakeGirder(double length) {
        ASSERT_EQ(Run({"new", "g.vnr"}).status, kDone);
        ASSERT_EQ(Run({"add-model", "g.vnr", kSampleModel}).status, kDone);
        ASSERT_EQ(Run({"add-section", "g.vnr", kSampleModel, (kSamples / "girder-end-section.json").string()}).status,
                  kDone);
        if (length > 0) AddComponent(SolveJobGirderJson(length));
    }

    void AddComponent(const std::string& json) {
        WriteBytes(m_folder.path() / "girder.json", json);
        const HostRun added = Run({"add-component", "g.vnr", kSampleModel, "girder.json"});
        ASSERT_EQ(added.status, kDone) << added.err;
    }

    void AddStage(const std::string& name, const std::vector<SolveJobSupport>& supports,
                  const char* component = "主梁", double warming = 0) {
        WriteBytes(m_folder.path() / "stage.json", SolveJobStageJson(supports, component, warming));
        const HostRun added = Run({"add-stage", "g.vnr", kSampleModel, name, "stage.json"});
        ASSERT_EQ(added.status, kDone) << added.err;
    }

    // The one result file the solve wrote in the project's folders.
    bool OpenResults() {
        for (const auto& entry : fs::recursive_directory_iterator(m_folder.path())) {
            if (entry.path().extension() == ".vn")
                return m_reader.OpenFileEx(codepage::FromFsPath(entry.path()), CVnDataFile::modeQuery);
        }
        return false;
    }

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
};

TEST_F(SolveJob, TwoSpanGirderCarriesItsWeightAsTheContinuousBeamFormulasSay) {
    ASSERT_NO_FATAL_FAILURE(MakeGirder(60000));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"架梁"), {{"1", true}, {"5", false}, {"9", false}}));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    // 3wL/8 + 10wL/8 + 3wL/8 = 2wL = 3120 kN, in the stage and carried on.
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析1 结构重力: 竖向反力 增量 3120.000 kN  全量 3120.000 kN"))) << solve.err;
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"运营分析 结构重力: 竖向反力 增量 3120.000 kN  全量 3120.000 kN"))) << solve.err;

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
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_NEAR(Reaction(1, row.loadCase), row.left, kSolveJobTolerance);
        EXPECT_NEAR(Reaction(5, row.loadCase), row.pier, kSolveJobTolerance);
        if (row.loadCase.m_nStageNo != 1) EXPECT_NEAR(Reaction(9, row.loadCase), row.right, kSolveJobTolerance);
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
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析1 阶段升温: 竖向反力 增量 0.000 kN  全量 0.000 kN")));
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
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"模型\"主桥\"没有施工阶段模型, 无法计算")));
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"模型\"主桥\"无法计算")));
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
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析1 结构重力: 竖向反力 增量 3120.000 kN  全量 3120.000 kN")));
    const HostRun listed = run({"results", "d/" + Utf8(u8"两跨连续梁/两跨连续梁/计算结果/两跨连续梁.vn")});
    ASSERT_EQ(listed.status, kDone) << listed.err;
    EXPECT_THAT(listed.out, HasSubstr(Utf8(u8"\\施工\\1\\效应\\单项\\结构重力\\单元\\增量\tStgBasicRst")));
    EXPECT_THAT(listed.out, HasSubstr(Utf8(u8"\\运营\\0\\模型\\有限元\tFemStructure")));
    const HostRun post = run({"postprocess", project});
    EXPECT_EQ(post.status, kDone) << post.err;
}

}  // namespace
