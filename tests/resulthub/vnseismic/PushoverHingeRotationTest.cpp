// The pushover rotation check of one hinge through the steps of a case,
// over scripted results: where each axis reaches its allowed rotation, the
// history of the steps before, the yield step and the axial forces of the
// moment-curvature analysis.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/hostlink/HostLink.h"
#include "resulthub/records/seismic/PlasticHingeRecords.h"
#include "resulthub/results/forces/Displace.h"
#include "resulthub/vnseismic/CPushOverCalcItem.h"
#include "support/CapturingSink.h"
#include "support/bytes/DetailFileText.h"

namespace {

using namespace VnData;

constexpr int kRotationTestHingeElement = 40;

// Ry and Rz of each step, by hinge name.
struct RotationScriptedCase {
    std::map<CString, std::map<int, std::pair<double, double>>> rotations;
    std::map<int, PushStepData> steps;
};

CPushOverCalcItem RotationItem(RotationScriptedCase& script, unsigned steps) {
    CPushOverCalcItem item;
    item.m_strCaseName = "P1";
    item.m_nStepCount = steps;
    item.m_nStage = 1;
    item.m_Queries.deformation = [&script](const CString& hinge, int step, Displace& out) {
        const auto& series = script.rotations[hinge];
        const auto found = series.find(step);
        if (found == series.end()) return false;
        out[4] = found->second.first;
        out[5] = found->second.second;
        return true;
    };
    item.m_Queries.stepData = [&script](int step) -> const PushStepData* {
        const auto found = script.steps.find(step);
        return found == script.steps.end() ? nullptr : &found->second;
    };
    item.m_Queries.pushAxialForce = [](const AllowedRotatePoint&, int step) { return step == 4 ? -1200.0 : -100.0; };
    item.m_Queries.stageAxialForce = [](const AllowedRotatePoint& point, double& axial) {
        axial = point.m_nLeft == 1 ? -3000.0 : -9000.0;
        return true;
    };
    // φeq 0.004 and φu 0.024 whatever the force.
    item.m_Queries.analysis = [](const CString&, const AllowedRotatePoint&, MomentPhaiParams& params) {
        params.m_Equivalent = {0.004, 2500.0};
        params.m_Ultimate = {0.024, 2900.0};
        return true;
    };
    return item;
}

PushoverHinge RotationHinge(const char* name, bool momentCurvature) {
    PushoverHinge hinge;
    hinge.m_strHinge = name;
    hinge.m_nHingeElement = kRotationTestHingeElement;
    hinge.m_nElement = 12;
    hinge.m_nLeft = 1;
    hinge.m_dLength = {0.8, 0.8};
    hinge.m_dPermitted = {0.004, 0.0};
    hinge.m_bMomentCurvature = momentCurvature;
    return hinge;
}

TEST(PushoverHingeRotation, FixedAnglesReachWhereTheRotationFirstComesUpToThem) {
    RotationScriptedCase script;
    script.rotations["H1"] = {{1, {0.001, 0.5}}, {2, {0.0025, 0.5}}, {3, {-0.0041, 0.5}}, {4, {0.005, 0.5}}};
    script.rotations["H0"] = script.rotations["H1"];
    CPushOverCalcItem item = RotationItem(script, 4);
    AllRotatedPoints all;
    const AllowedRotatePoints h1 = item.CalcHinge(RotationHinge("H1", false), all);
    EXPECT_EQ(h1.m_ptY.m_nStep, 3);
    EXPECT_EQ(h1.m_ptY.m_dRotation, -0.0041);  // reached by magnitude
    EXPECT_EQ(h1.m_ptY.m_dAllowedRotation, 0.004);
    EXPECT_EQ(h1.m_ptY.m_strHinge, "H1");
    EXPECT_EQ(h1.m_ptY.m_nHingeElement, kRotationTestHingeElement);
    EXPECT_EQ(h1.m_ptZ.m_nStep, kStepNotReached);  // nothing permitted is never reached
    EXPECT_EQ(h1.m_ptY.m_dHingeLength, 0.0);

    item.CalcHinge(RotationHinge("H0", false), all);
    AllowedRotatePoints first;
    item.PickFirst(all, first);
    EXPECT_EQ(first.m_ptY.m_strHinge, "H0");

    // Exactly the allowed rotation counts as reached.
    double rotation = 0.0;
    EXPECT_EQ(item.FindReachStep(false, "H1", false, 0.0025, rotation, 2), 2);
    EXPECT_EQ(item.FindReachStep(false, "H1", false, 0.0026, rotation, 2), -1);
    EXPECT_EQ(item.FindReachStep(false, "H1", true, 0.0, rotation, 2), -1);
}

TEST(PushoverHingeRotation, ACaseWhereNothingReachesIsWarnedByName) {
    RotationScriptedCase script;
    script.rotations["H1"] = {{1, {0.001, 0.0}}};
    CPushOverCalcItem item = RotationItem(script, 1);
    item.m_strCaseName = "推覆X";
    AllRotatedPoints all;
    item.CalcHinge(RotationHinge("H1", false), all);
    CapturingSink sink;
    AllowedRotatePoints first;
    item.PickFirst(all, first);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning,
                              "[推覆X]pushover工况没有塑性铰达到容许转角，可能是该工况的最大控制位移设置过小。"));
}

// (0.024 - 0.004) × 0.5 × 0.8 = 0.008; the analysis force is -1200 - 3000
// = -4200, so the total force is 4200.
TEST(PushoverHingeRotation, TheAnalysisUsesTheLastStepsForcePlusTheStagesAndKeepsTheHistory) {
    RotationScriptedCase script;
    script.rotations["H1"] = {{1, {0.001, 0.002}}, {2, {0.002, 0.003}}, {3, {0.003, 0.004}}, {4, {0.007, 0.0079}}};
    script.steps[2].m_vecYieldElements = {kRotationTestHingeElement};
    script.steps[3].m_vecYieldElements = {7, kRotationTestHingeElement};
    CPushOverCalcItem item = RotationItem(script, 4);
    AllowedRotatePoint scratch;
    scratch.m_nLeft = 1;
    scratch.m_dHingeLength = 0.8;
    EXPECT_DOUBLE_EQ(item.CalcAllowedRotation(1, "H1", true, 4, scratch), 0.008);
    EXPECT_EQ(scratch.m_dTotalN, 4200.0);
    EXPECT_EQ(scratch.m_dIncrementN, -1200.0);
    EXPECT_EQ(scratch.m_dStageN, -3000.0);
    EXPECT_EQ(scratch.m_dYieldCurvature, 0.004);
    EXPECT_EQ(scratch.m_dYieldMoment, 2500.0);

    AllRotatedPoints all;
    const AllowedRotatePoints record = item.CalcHinge(RotationHinge("H1", true), all);
    EXPECT_EQ(record.m_nYieldStep, 2);
    EXPECT_FALSE(record.m_ptY.IsReach());
    // Every step stays in the history, each with the same allowed rotation.
    const HingeTempCheck& history = all.at("H1").m_ptZ.m_mapTemp.at("H1");
    ASSERT_EQ(history.m_mapSteps.size(), 4u);
    EXPECT_EQ(history.m_nElementID, kRotationTestHingeElement);
    EXPECT_EQ(history.m_mapSteps.at(4).first, 0.0079);
    for (const auto& [step, pair] : history.m_mapSteps) EXPECT_DOUBLE_EQ(pair.second, 0.008) << step;
}

TEST(PushoverHingeRotation, AHingeReachingBothAxesStopsThereWithTheAnalysisValues) {
    RotationScriptedCase script;
    script.rotations["H1"] = {{1, {0.001, 0.002}}, {2, {0.009, 0.003}}, {3, {0.009, 0.0081}}, {4, {0.1, 0.1}}};
    CPushOverCalcItem item = RotationItem(script, 4);
    item.m_bTrace = true;
    AllRotatedPoints all;
    AllowedRotatePoints record;
    const std::string trace = DetailFileText([&] { record = item.CalcHinge(RotationHinge("H1", true), all); });
    EXPECT_EQ(record.m_ptY.m_nStep, 2);
    EXPECT_EQ(record.m_ptZ.m_nStep, 3);
    EXPECT_EQ(record.m_ptZ.m_dRotation, 0.0081);
    EXPECT_EQ(record.m_ptZ.m_dTotalN, 4200.0);
    EXPECT_EQ(record.m_ptZ.m_dHingeLength, 0.8);
    EXPECT_EQ(record.m_ptY.m_mapTemp.at("H1").m_mapSteps.size(), 2u);  // steps 1 and 3
    EXPECT_EQ(trace.find("第[4]步"), std::string::npos);                // not examined beyond step 3
    EXPECT_NE(trace.find("[P1]: [H1] [Z]方向  第[2]步 容许转角[0.008] 实际转角[0.009]  达到容许转角"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("--------------塑性铰[H1]--------------\n"), std::string::npos);
}

TEST(PushoverHingeRotation, AnAnalysisThatGivesNothingAllowsNoRotationAndNeverPasses) {
    RotationScriptedCase script;
    script.rotations["H1"] = {{1, {0.5, 0.5}}};
    CPushOverCalcItem item = RotationItem(script, 1);
    item.m_Queries.analysis = [](const CString&, const AllowedRotatePoint&, MomentPhaiParams& params) {
        params.m_Ultimate = {0.024, 2900.0};  // what an unconverged analysis may leave behind
        return false;
    };
    AllowedRotatePoint scratch;
    scratch.m_dHingeLength = 0.8;
    EXPECT_EQ(item.CalcAllowedRotation(1, "H1", false, 1, scratch), 0.0);
    EXPECT_EQ(scratch.m_dTotalN, 0.0);
    AllRotatedPoints all;
    const AllowedRotatePoints record = item.CalcHinge(RotationHinge("H1", true), all);
    EXPECT_FALSE(record.m_ptY.IsReach());
    EXPECT_FALSE(record.m_ptZ.IsReach());
    EXPECT_EQ(record.m_ptY.m_mapTemp.at("H1").m_mapSteps.at(1).second, 0.0);
}

}  // namespace
