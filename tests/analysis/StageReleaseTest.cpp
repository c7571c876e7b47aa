// What a stage takes away releases what it carried: a girder solved in one
// stage, the next stage's frame without a support, an element or a
// restraint, the release loads solved on it and added to the first total
// with the removed items' own share taken out, as the stage solve adds them.
// Every girder carries w = 50 kN/m along X, EI = 1e7 kN·m².
#include "analysis/StageRelease.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "analysis/FrameSolver.h"

namespace {

using solver::FrameModel;
using solver::LoadCaseResult;
using solver::StageReleaseItem;

constexpr int kStageReleaseDz = 2, kStageReleaseMy = 4, kStageReleaseN = 0;
constexpr double kStageReleaseLoad = 5e4;  // N/m
constexpr double kStageReleaseTolerance = 1e-3;  // N, N·m
const solver::SectionStiffness kStageReleaseGirder{1e11, 5e9, 1e10, 2e10};
constexpr std::array<bool, 6> kStageReleaseHinge{true, true, true, true, false, false};
constexpr std::array<bool, 6> kStageReleaseRoller{false, true, true, true, false, false};

// Nodes first, first + 1, ... every 7.5 m from x0 to x0 + length, elements
// numbered like their left node, all under w.
void StageReleaseGirder(FrameModel& frame, int first, double x0, double length) {
    const int elements = static_cast<int>(length / 7.5 + 0.5);
    for (int i = 0; i <= elements; ++i) frame.nodes.push_back({first + i, x0 + 7.5 * i, 0.0, 0.0});
    for (int i = 0; i < elements; ++i) {
        frame.elements.push_back({first + i, first + i, first + i + 1, kStageReleaseGirder});
        frame.elements.back().component = "主梁";
    }
}

solver::LoadCase StageReleaseWeight(const FrameModel& frame) {
    solver::LoadCase weight{"结构重力", {}, {}};
    for (const solver::FrameElement& element : frame.elements)
        weight.uniformLoads.push_back({element.id, {0.0, 0.0, -kStageReleaseLoad}});
    return weight;
}

// The first stage's total under its weight, then the second stage's total
// after the release.
struct StageReleaseRun {
    LoadCaseResult first;
    LoadCaseResult second;
    std::vector<StageReleaseItem> items;
};

// The first stage carries its weight and the given nodal loads.
StageReleaseRun StageReleaseSolve(FrameModel before, FrameModel after, const solver::StageReleaseNames& names = {},
                                  const std::vector<solver::NodalLoad>& nodalLoads = {}) {
    StageReleaseRun run;
    before.loadCases = {StageReleaseWeight(before)};
    before.loadCases.front().nodalLoads = nodalLoads;
    std::map<int, solver::Six> applied;
    for (const solver::NodalLoad& load : nodalLoads) applied[load.node] = load.values;
    std::vector<LoadCaseResult> results;
    EXPECT_TRUE(solver::SolveFrame(before, results));
    if (results.empty()) return run;
    run.first = results.front();
    run.items = solver::FindStageReleases(before, after, names);
    after.loadCases = {solver::StageReleaseLoads(run.items, before, after, run.first, applied)};
    EXPECT_TRUE(solver::SolveFrame(after, results));
    if (results.empty()) return run;
    run.second = run.first;
    solver::AccumulateResult(run.second, results.front());
    solver::AccumulateResult(run.second, solver::StageReleaseCancel(run.items, run.first));
    return run;
}

const solver::ElementResult& StageReleaseElement(const LoadCaseResult& result, int id) {
    for (const solver::ElementResult& element : result.elements) {
        if (element.element == id) return element;
    }
    static const solver::ElementResult none{};
    ADD_FAILURE() << "no element " << id;
    return none;
}

double StageReleaseReaction(const LoadCaseResult& result, int node) {
    for (const solver::SupportResult& support : result.supports) {
        if (support.node == node) return support.force[kStageReleaseDz];
    }
    ADD_FAILURE() << "no support at node " << node;
    return 0.0;
}

// 2 × 30 m continuous on nodes 1, 5 and 9; the next stage takes the
// middle bearing "Z1" away. Before: 3wL/8 = 562.5 kN at the ends, 10wL/8 =
// 1875 kN at the pier, -wL²/8 = -5625 kN·m over it. The release is 1875 kN
// downwards at mid-span of the 60 m simple span: +1875 × 60 / 4 = 28,125
// kN·m, so the total there is w(2L)²/8 = 50 × 3600 / 8 = 22,500 kN·m, the
// ends carry w·2L/2 = 1500 kN and the removed bearing nothing.
TEST(StageRelease, AMiddleBearingRemovedLeavesOneSimpleSpan) {
    FrameModel before;
    StageReleaseGirder(before, 1, 0.0, 60.0);
    before.supports = {{1, kStageReleaseHinge}, {5, kStageReleaseRoller}, {9, kStageReleaseRoller}};
    FrameModel after = before;
    after.supports = {{1, kStageReleaseHinge}, {9, kStageReleaseRoller}};
    solver::StageReleaseNames names;
    names.supports[5] = "Z1";
    const StageReleaseRun run = StageReleaseSolve(before, after, names);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_EQ(run.items.front().name, "拆除支座 Z1");
    EXPECT_NEAR(StageReleaseReaction(run.first, 5), 1875e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseElement(run.first, 4).right.force[kStageReleaseMy], -5625e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseElement(run.second, 4).right.force[kStageReleaseMy], 22500e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseElement(run.second, 5).left.force[kStageReleaseMy], 22500e3, kStageReleaseTolerance);
    // wx(2L - x)/2 at 15 m: 50 × 15 × 45 / 2 = 16,875 kN·m.
    EXPECT_NEAR(StageReleaseElement(run.second, 2).right.force[kStageReleaseMy], 16875e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.second, 1), 1500e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.second, 9), 1500e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.second, 5), 0.0, kStageReleaseTolerance);
}

// A 60 m girder on its end bearings, propped at mid-span by a 10 m strut
// (element 20 from node 20 at its foot, held by a support that leaves with
// the strut, up to node 5) that weighs w like the girder. The strut is
// compressed by about 5w·60/8 = 1875 kN at its head, its own 500 kN more at
// its foot; taken away with its weight, it leaves the simple span whatever
// it carried: wL²/8 = 50 × 3600 / 8 = 22,500 kN·m at mid-span, wL/2 = 1500
// kN at each end, no force in the strut and none at its foot.
TEST(StageRelease, ATemporaryStrutRemovedTakesItsWeightAndLeavesTheSimpleSpan) {
    FrameModel after;
    StageReleaseGirder(after, 1, 0.0, 60.0);
    after.supports = {{1, kStageReleaseHinge}, {9, kStageReleaseRoller}};
    FrameModel before = after;
    before.nodes.push_back({20, 30.0, 0.0, -10.0});
    before.elements.push_back({20, 20, 5, kStageReleaseGirder});
    before.elements.back().component = "临时支撑";
    before.supports.push_back({20, {true, true, true, true, true, true}});
    const StageReleaseRun run = StageReleaseSolve(before, after);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_EQ(run.items.front().name, "拆除单元 临时支撑");
    EXPECT_EQ(run.items.front().supports.size(), 1u);
    const solver::ElementResult& strut = StageReleaseElement(run.first, 20);
    EXPECT_NEAR(strut.right.force[kStageReleaseN], 1875e3, 2e3);
    EXPECT_NEAR(strut.left.force[kStageReleaseN] - strut.right.force[kStageReleaseN], 500e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseElement(run.second, 4).right.force[kStageReleaseMy], 22500e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.second, 1), 1500e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.second, 9), 1500e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseElement(run.second, 20).left.force[kStageReleaseN], 0.0, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.second, 20), 0.0, kStageReleaseTolerance);
    // An element of no component is named by its number.
    before.elements.back().component.clear();
    const std::vector<StageReleaseItem> unnamed = solver::FindStageReleases(before, after, {});
    ASSERT_EQ(unnamed.size(), 1u);
    EXPECT_EQ(unnamed.front().name, "拆除单元 20");
}

// Two 30 m spans, nodes 1-5 and 6-10 meeting at x = 30 m, each on its own
// bearings, the rotation of node 6 following node 5 through restraint "R1":
// a two-span continuous beam, -wL²/8 = -5625 kN·m over the pier, 3wL/8 =
// 562.5 kN at the ends and 5wL/8 = 937.5 kN on each pier bearing. Released,
// the spans are simple: no moment over the pier, wL²/8 = 5625 kN·m at
// mid-span and wL/2 = 750 kN on every bearing.
TEST(StageRelease, ARestraintReleasedLeavesTwoSimpleSpans) {
    FrameModel after;
    StageReleaseGirder(after, 1, 0.0, 30.0);
    StageReleaseGirder(after, 6, 30.0, 30.0);
    after.supports = {{1, kStageReleaseHinge}, {5, kStageReleaseRoller}, {6, kStageReleaseRoller},
                      {10, kStageReleaseHinge}};
    FrameModel before = after;
    before.restraints.push_back({5, 6, {false, false, false, false, true, false}});
    solver::StageReleaseNames names;
    names.restraints[{5, 6}] = "R1";
    const StageReleaseRun run = StageReleaseSolve(before, after, names);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_EQ(run.items.front().name, "释放约束 R1");
    EXPECT_NEAR(StageReleaseElement(run.first, 4).right.force[kStageReleaseMy], -5625e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseElement(run.first, 6).left.force[kStageReleaseMy], -5625e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.first, 1), 562.5e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.first, 5), 937.5e3, kStageReleaseTolerance);
    const struct {
        int element;
        bool left;
        double moment;
    } moments[] = {{4, false, 0.0}, {6, true, 0.0}, {2, false, 5625e3}, {7, false, 5625e3}};
    for (const auto& row : moments) {
        const solver::ElementResult& element = StageReleaseElement(run.second, row.element);
        EXPECT_NEAR((row.left ? element.left : element.right).force[kStageReleaseMy], row.moment, kStageReleaseTolerance)
            << row.element;
    }
    for (const int node : {1, 5, 6, 10}) EXPECT_NEAR(StageReleaseReaction(run.second, node), 750e3, kStageReleaseTolerance) << node;
}

// The strut of the test above tied to the girder by restraint "撑顶" (girder
// node 5 the master, the strut's head, node 21 at the same point, the
// slave, all six directions), with 100 kN on the strut's head. The tie
// passes the strut's force less that load to the girder: its release takes
// the load's share off, or the simple span would carry 100 × 60 / 4 = 1500
// kN·m too much. Strut, tie, foot and load leave together: wL²/8 = 22,500
// kN·m at mid-span, wL/2 = 1500 kN at each end.
TEST(StageRelease, AStrutTiedByARestraintLeavesWithTheLoadOnItsHead) {
    FrameModel after;
    StageReleaseGirder(after, 1, 0.0, 60.0);
    after.supports = {{1, kStageReleaseHinge}, {9, kStageReleaseRoller}};
    FrameModel before = after;
    before.nodes.push_back({20, 30.0, 0.0, -10.0});
    before.nodes.push_back({21, 30.0, 0.0, 0.0});
    before.elements.push_back({20, 20, 21, kStageReleaseGirder});
    before.elements.back().component = "临时支撑";
    before.supports.push_back({20, {true, true, true, true, true, true}});
    before.restraints.push_back({5, 21, {true, true, true, true, true, true}});
    solver::StageReleaseNames names;
    names.restraints[{5, 21}] = "撑顶";
    const StageReleaseRun run = StageReleaseSolve(before, after, names, {{21, {0.0, 0.0, -100e3, 0.0, 0.0, 0.0}}});
    ASSERT_EQ(run.items.size(), 2u);
    EXPECT_EQ(run.items[0].name, "释放约束 撑顶");
    EXPECT_EQ(run.items[1].name, "拆除单元 临时支撑");
    EXPECT_NEAR(StageReleaseElement(run.second, 4).right.force[kStageReleaseMy], 22500e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.second, 1), 1500e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.second, 9), 1500e3, kStageReleaseTolerance);
}

// The middle bearing of the first test as a node connection: a spring of
// 1e12 N/m along Z from girder node 5 down to node 20, a pier head held in
// every direction. Taken away, the spring's force (about 10wL/8 = 1875
// kN) is released like the bearing's reaction: wL²/8 = 22,500 kN·m at
// mid-span of the 60 m span, wL/2 = 1500 kN at each end, nothing on the
// pier.
TEST(StageRelease, ANodeConnectionRemovedReleasesItsForce) {
    FrameModel after;
    StageReleaseGirder(after, 1, 0.0, 60.0);
    after.nodes.push_back({20, 30.0, 0.0, -1.0});
    after.supports = {{1, kStageReleaseHinge}, {9, kStageReleaseRoller}, {20, {true, true, true, true, true, true}}};
    FrameModel before = after;
    before.springs.push_back({5, 20, {0.0, 0.0, 1e12, 0.0, 0.0, 0.0}});
    const StageReleaseRun run = StageReleaseSolve(before, after);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_EQ(run.items.front().name, "拆除连接 节点 5-20");
    EXPECT_NEAR(StageReleaseReaction(run.first, 20), 1875e3, 1e3);
    EXPECT_NEAR(StageReleaseElement(run.second, 4).right.force[kStageReleaseMy], 22500e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.second, 1), 1500e3, kStageReleaseTolerance);
    EXPECT_NEAR(StageReleaseReaction(run.second, 20), 0.0, kStageReleaseTolerance);
}

// Nothing taken away, nothing released: a stage that only adds.
TEST(StageRelease, AStageThatOnlyAddsReleasesNothing) {
    FrameModel before;
    StageReleaseGirder(before, 1, 0.0, 30.0);
    before.supports = {{1, kStageReleaseHinge}, {5, kStageReleaseRoller}};
    FrameModel after = before;
    StageReleaseGirder(after, 6, 30.0, 30.0);
    after.supports.push_back({10, kStageReleaseRoller});
    after.restraints.push_back({5, 6, {true, true, true, true, true, true}});
    EXPECT_TRUE(solver::FindStageReleases(before, after, {}).empty());
}

}  // namespace
