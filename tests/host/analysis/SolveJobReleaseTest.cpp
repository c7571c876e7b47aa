// The solve job on stages that take away what an earlier stage had: the
// girders of the solve tests (a 1000 × 2000 C50 rectangle, γ 26 kN/m³, so w
// = 52 kN/m, a node every 7.5 m) built with the host's jobs, the release of
// a bearing or a restraint read back from the printout and the result file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostRun.h"
#include "host/SolveJobModels.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/fem/design/CVND_Restrain.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/ForcePair.h"
#include "support/TempFolder.h"
#include "support/models/GirderSampleProject.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

class SolveJobReleaseReader : public CMechanicsResult {};

constexpr int kSolveJobReleaseFz = 2, kSolveJobReleaseMy = 4;
constexpr double kSolveJobReleaseTolerance = 1.0;  // N, N·m

class SolveJobRelease : public testing::Test {
protected:
    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    // The project "g.vnr" with the model "主桥" and the shipped end section.
    void MakeModel() {
        ASSERT_EQ(Run({"new", "g.vnr"}).status, kDone);
        ASSERT_EQ(Run({"add-model", "g.vnr", kSampleModel}).status, kDone);
        ASSERT_TRUE(SolveJobLeaveOutTimeEffects(m_folder.path() / "g.vnr", "主桥"));
        const HostRun added = Run({"add-section", "g.vnr", kSampleModel, (kSamples / "girder-end-section.json").string()});
        ASSERT_EQ(added.status, kDone) << added.err;
    }

    void AddComponent(const std::string& json) {
        WriteBytes(m_folder.path() / "girder.json", json);
        const HostRun added = Run({"add-component", "g.vnr", kSampleModel, "girder.json"});
        ASSERT_EQ(added.status, kDone) << added.err;
    }

    void AddStage(const std::string& name, const CVND_ConstructStage& stage) {
        WriteBytes(m_folder.path() / "stage.json", SolveJobJsonText(stage));
        const HostRun added = Run({"add-stage", "g.vnr", kSampleModel, name, "stage.json"});
        ASSERT_EQ(added.status, kDone) << added.err;
    }

    bool OpenResults() { return SolveJobOpenResults(m_reader, m_folder.path()); }

    double Reaction(int node, const Vn::LoadCase& loadCase) {
        VnData::Force force;
        EXPECT_TRUE(m_reader.GetSupportForce(node, loadCase, force)) << node;
        return force[kSolveJobReleaseFz];
    }

    double Moment(unsigned element, bool left, const Vn::LoadCase& loadCase) {
        VnData::ForcePair pair;
        EXPECT_TRUE(m_reader.GetElementForce(element, loadCase, pair)) << element;
        return (left ? pair.first : pair.second)[kSolveJobReleaseMy];
    }

    TempFolder m_folder;
    SolveJobReleaseReader m_reader;
};

// 2 × 30 m continuous on nodes 1, 5 and 9 in the first stage; the second
// stage lists the end bearings only. Before: 3wL/8 = 585 kN at the ends,
// 10wL/8 = 1950 kN on "Z主梁5", -wL²/8 = -5850 kN·m over it. The release,
// 1950 kN downwards at mid-span of the 60 m simple span, gives 975 kN at
// each end and 1950 × 60 / 4 = 29,250 kN·m at mid-span: the girder ends as
// the simple span, w(2L)²/8 = 52 × 3600 / 8 = 23,400 kN·m at mid-span, w·2L/2
// = 1560 kN at each end and no reaction where the bearing was.
TEST_F(SolveJobRelease, AMiddleBearingRemovedLeavesTheGirderASimpleSpan) {
    ASSERT_NO_FATAL_FAILURE(MakeModel());
    ASSERT_NO_FATAL_FAILURE(AddComponent(SolveJobGirderJson(60000)));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"架梁"), SolveJobStage({{"1", true}, {"5", false}, {"9", false}})));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"拆除中支点"), SolveJobStage({{"1", true}, {"9", false}}, "")));
    WriteBytes(m_folder.path() / "operation.json", SolveJobJsonText(CVND_OperStage()));
    ASSERT_EQ(Run({"add-stage", "g.vnr", kSampleModel, "--operation", "operation.json"}).status, kDone);
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    // The combinations take the released weight: the bearings' reactions of
    // the basic combination are γ0·γG·wL = 1.1 × 1.0 × 1560 = 1716 kN and
    // 1.1 × 1.2 × 1560 = 2059.2 kN (the old continuous beam's ends gave 1.1
    // × 585 = 643.5 kN), the removed bearing none.
    const HostRun post = Run({"postprocess", "g.vnr"});
    EXPECT_EQ(post.status, kDone) << post.err;
    EXPECT_THAT(post.out, HasSubstr(Utf8(u8"最小支座反力 1716.0 kN, 最大支座反力 2059.2 kN")));
    // The release is named after the bearing; its reactions sum to nothing.
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析2 拆除支座 Z主梁5: 竖向反力")));
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析2 结构重力: 竖向反力 增量 0 kN  全量 3120.0 kN")));
    ASSERT_TRUE(OpenResults());
    const Vn::LoadCase release = SolveJobCase("拆除支座 Z主梁5", Vn::LOAD_OTHER, 2, 0);
    EXPECT_NEAR(Reaction(5, release), -1950e3, kSolveJobReleaseTolerance);
    EXPECT_NEAR(Reaction(1, release), 975e3, kSolveJobReleaseTolerance);
    EXPECT_NEAR(Moment(4, false, release), 29250e3, kSolveJobReleaseTolerance);
    for (const Vn::LoadCase& weight : {SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 2, 0),
                                       SolveJobCase("阶段累计", Vn::LOAD_OTHER, 2, 0)}) {
        SCOPED_TRACE(weight.m_strName.GetString());
        EXPECT_NEAR(Reaction(1, weight), 1560e3, kSolveJobReleaseTolerance);
        EXPECT_NEAR(Reaction(9, weight), 1560e3, kSolveJobReleaseTolerance);
        EXPECT_NEAR(Reaction(5, weight), 0.0, kSolveJobReleaseTolerance);
        EXPECT_NEAR(Moment(4, false, weight), 23400e3, kSolveJobReleaseTolerance);
        EXPECT_NEAR(Moment(5, true, weight), 23400e3, kSolveJobReleaseTolerance);
        // wx(2L - x)/2 at 15 m: 52 × 15 × 45 / 2 = 17,550 kN·m.
        EXPECT_NEAR(Moment(2, false, weight), 17550e3, kSolveJobReleaseTolerance);
    }
    // The stage's own increment of the weight is the release alone.
    EXPECT_NEAR(Reaction(5, SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 2, 1)), -1950e3,
                kSolveJobReleaseTolerance);
}

// The middle bearing of the test above an elastic support (1e9 kN/m along Y
// and Z, 1e9 kN·m/rad about X), which the generation makes a spring
// element: released under its name; whatever the spring carried, the
// girder ends as the simple span, 23,400 kN·m at mid-span, 1560 kN at each
// end and nothing on the bearing.
TEST_F(SolveJobRelease, AnElasticBearingRemovedIsReleasedUnderItsName) {
    ASSERT_NO_FATAL_FAILURE(MakeModel());
    ASSERT_NO_FATAL_FAILURE(AddComponent(SolveJobGirderJson(60000)));
    CVND_ConstructStage first = SolveJobStage({{"1", true}, {"5", false}, {"9", false}});
    CVND_Support& elastic = first.m_vecSupportConstrian[1];
    elastic.m_bSpring = 1;
    elastic.m_Y.m_Y = elastic.m_Z.m_Z = elastic.m_SX.m_SX = 1e9;
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"架梁"), first));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"拆除中支点"), SolveJobStage({{"1", true}, {"9", false}}, "")));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析2 拆除支座 Z主梁5: 竖向反力")));
    ASSERT_TRUE(OpenResults());
    const Vn::LoadCase weight = SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 2, 0);
    EXPECT_NEAR(Moment(4, false, weight), 23400e3, kSolveJobReleaseTolerance);
    EXPECT_NEAR(Reaction(1, weight), 1560e3, kSolveJobReleaseTolerance);
    EXPECT_NEAR(Reaction(5, weight), 0.0, kSolveJobReleaseTolerance);
}

// "左跨" (nodes 1-5) and "右跨" (nodes 6-10) of 30 m each meet at 30 m, each
// on its own bearings; restraint "R1" makes 右跨's first node turn with
// 左跨's last, so that the first stage is a two-span continuous beam: -wL²/8
// = -5850 kN·m over the pier, 3wL/8 = 585 kN at the ends. The second stage
// lists no restraint: released, the spans are simple, with no moment over
// the pier, wL²/8 = 5850 kN·m at mid-span and wL/2 = 780 kN on every bearing.
TEST_F(SolveJobRelease, ARestraintReleasedLeavesTwoSimpleSpans) {
    ASSERT_NO_FATAL_FAILURE(MakeModel());
    ASSERT_NO_FATAL_FAILURE(AddComponent(SolveJobGirderJson(30000, Utf8(u8"左跨"))));
    ASSERT_NO_FATAL_FAILURE(AddComponent(SolveJobGirderJson(30000, Utf8(u8"右跨"), 30000)));
    const std::vector<SolveJobSupport> bearings = {
        {"1", true, "左跨"}, {"5", false, "左跨"}, {"1", false, "右跨"}, {"5", true, "右跨"}};
    CVND_ConstructStage joined = SolveJobStage(bearings, "左跨");
    joined.m_vecInstalledComp.emplace_back().SetExpression("右跨", "", "", 1);
    CVND_Restrain& restraint = joined.m_vecRestrainConstrian.emplace_back();
    restraint.m_name = "R1";
    restraint.m_nMasterNode.SetExpression("左跨", "", "5", 0, 0);
    restraint.m_nSlaveNode.SetExpression("右跨", "", "1", 0, 0);
    restraint.m_bMy = 1;
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"连续"), joined));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"释放"), SolveJobStage(bearings, "")));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析2 释放约束 R1: 竖向反力")));
    ASSERT_TRUE(OpenResults());
    const Vn::LoadCase first = SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 1, 0);
    EXPECT_NEAR(Moment(4, false, first), -5850e3, kSolveJobReleaseTolerance);
    EXPECT_NEAR(Reaction(1, first), 585e3, kSolveJobReleaseTolerance);
    for (const Vn::LoadCase& weight : {SolveJobCase("结构重力", Vn::LOAD_STRUCTURE_WEIGHT, 2, 0),
                                       SolveJobCase("阶段累计", Vn::LOAD_OTHER, 2, 0)}) {
        SCOPED_TRACE(weight.m_strName.GetString());
        EXPECT_NEAR(Moment(4, false, weight), 0.0, kSolveJobReleaseTolerance);
        EXPECT_NEAR(Moment(5, true, weight), 0.0, kSolveJobReleaseTolerance);
        EXPECT_NEAR(Moment(2, false, weight), 5850e3, kSolveJobReleaseTolerance);
        EXPECT_NEAR(Moment(6, false, weight), 5850e3, kSolveJobReleaseTolerance);
        for (const int node : {1, 5, 6, 10}) EXPECT_NEAR(Reaction(node, weight), 780e3, kSolveJobReleaseTolerance) << node;
    }
}

// A stage that takes nothing away writes no release case.
TEST_F(SolveJobRelease, AStageThatOnlyAddsPrintsNoRelease) {
    ASSERT_NO_FATAL_FAILURE(MakeModel());
    ASSERT_NO_FATAL_FAILURE(AddComponent(SolveJobGirderJson(60000)));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"架梁"), SolveJobStage({{"1", true}, {"9", false}})));
    ASSERT_NO_FATAL_FAILURE(AddStage(Utf8(u8"加支点"), SolveJobStage({{"1", true}, {"5", false}, {"9", false}}, "")));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.out, testing::Not(HasSubstr(Utf8(u8"拆除"))));
    EXPECT_THAT(solve.out, testing::Not(HasSubstr(Utf8(u8"释放"))));
    // The bearing added under the loaded span starts unstressed.
    EXPECT_THAT(solve.out, HasSubstr(Utf8(u8"施工分析2 结构重力: 竖向反力 增量 0 kN  全量 3120.0 kN")));
}

}  // namespace
