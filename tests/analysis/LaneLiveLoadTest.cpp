// A 30 m simply supported girder of six 5 m elements, 1000 × 2000 C50,
// under the highway lane load: the extremes that hand calculation gives.
#include "analysis/LaneLiveLoad.h"

#include <gtest/gtest.h>

#include <cmath>

#include "codes/rules/CGuiFanP0.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/ForcePair.h"

namespace lane_live_load_test {

using solver::FrameModel;
using solver::LaneLiveLoad;

constexpr int kLaneLiveLoadTestQz = 2, kLaneLiveLoadTestMy = 4, kLaneLiveLoadTestFz = 2, kLaneLiveLoadTestDz = 2;
constexpr double kLaneLiveLoadTestE = 3.45e10;
constexpr double kLaneLiveLoadTestI = 2.0 / 3.0;

// Spans of 30 m, each in the given number of elements.
FrameModel Girder(int spans, int perSpan = 6) {
    FrameModel frame;
    const int elements = perSpan * spans;
    const double length = 30.0 / perSpan;
    for (int i = 0; i <= elements; ++i) frame.nodes.push_back({i + 1, length * i, 0.0, 0.0});
    for (int i = 0; i < elements; ++i) {
        solver::FrameElement element;
        element.id = i + 1;
        element.leftNode = i + 1;
        element.rightNode = i + 2;
        element.stiffness = {kLaneLiveLoadTestE * 2.0, 0.4 * kLaneLiveLoadTestE * 0.4, kLaneLiveLoadTestE * kLaneLiveLoadTestI, kLaneLiveLoadTestE * 2.0 / 12.0};
        frame.elements.push_back(element);
    }
    for (int span = 0; span <= spans; ++span)
        frame.supports.push_back({perSpan * span + 1, {span == 0, true, true, true, false, false}});
    return frame;
}

LaneLiveLoad Load(const char* pattern) {
    LaneLiveLoad load;
    for (int id = 1; id <= 6; ++id) {
        load.deck.push_back(id);
        load.elements.push_back(id);
    }
    load.supportNodes = {1, 7};
    const CGuiFanP0* code = GetVLGuiFanRule()->GetGuiFan("2018公路规范");
    EXPECT_NE(code, nullptr);
    if (code) {
        EXPECT_TRUE(solver::GetLaneLoadValues(*code, pattern, 30.0, load.values));
        for (const auto& [lanes, factor] : CVLGuiFanRuleTool::Divide2(
                 code->m_HuozaiColl.Find(code->m_HuozaiColl.GetType(pattern), pattern)->m_strLaneFactor))
            load.laneFactors[static_cast<int>(lanes)] = factor;
    }
    return load;
}

// The 公路-I级 lane load on two equal spans of perSpan elements each, its
// two lanes 1.875 m and 5.625 m off the axis, over the end and pier nodes.
LaneLiveLoad TwoSpanLaneLoad(int perSpan) {
    LaneLiveLoad load = Load("公路-I级");
    load.deck.clear();
    load.elements.clear();
    for (int id = 1; id <= 2 * perSpan; ++id) {
        load.deck.push_back(id);
        load.elements.push_back(id);
    }
    load.supportNodes = {1, perSpan + 1, 2 * perSpan + 1};
    load.offsets = {1.875, 5.625};
    return load;
}

const VnData::DPair& At(const VnData::LiveLoadResult& result, bool left, bool maximum, int component, int element) {
    return result.GetEleForce(left, maximum, component)->at(element);
}

TEST(LaneLiveLoad, DistributionFactorsLoadOneLineWithoutLaneFactor) {
    LaneLiveLoad load = Load("公路-I级");
    load.distributionFactors = {{0.0, 1.0}, {30.0, 1.0}};
    VnData::LiveLoadResult result;
    ASSERT_TRUE(solver::SolveLaneLiveLoad(Girder(1), load, result));
    // Element 3's right end at mid-span.
    EXPECT_NEAR(At(result, false, true, kLaneLiveLoadTestMy, 3).m_dValue[kLaneLiveLoadTestMy], 3581.25e3, 1e-3);
    EXPECT_NEAR(At(result, false, true, kLaneLiveLoadTestMy, 3).m_dValue[kLaneLiveLoadTestQz], -160e3, 1e-3);
    EXPECT_NEAR(At(result, false, false, kLaneLiveLoadTestMy, 3).m_dValue[kLaneLiveLoadTestMy], 0.0, 1e-6);
    EXPECT_NEAR(At(result, false, true, kLaneLiveLoadTestQz, 3).m_dValue[kLaneLiveLoadTestQz], 231.375e3, 1e-3);
    EXPECT_NEAR(At(result, false, true, kLaneLiveLoadTestQz, 3).m_dValue[kLaneLiveLoadTestMy], 3470.625e3, 1e-3);
    // Element 1's left end and the support under it.
    EXPECT_NEAR(At(result, true, true, kLaneLiveLoadTestQz, 1).m_dValue[kLaneLiveLoadTestQz], 541.5e3, 1e-3);
    const VnData::DPairs& support = result.GetNodeForce(true, kLaneLiveLoadTestFz)->at(1);
    EXPECT_EQ(support.m_nLeftNode, 1u);
    EXPECT_NEAR(support.m_Left.m_dValue[kLaneLiveLoadTestFz], 541.5e3, 1e-3);
    // Mid-span deflection, the line a(3L² − 4a²)/48EI (a ≤ L/2) loaded
    // whole, between the nodes too: the uniform load over the span gives
    // 5qL⁴/384EI = q·(5/8 × 810000 = 506250 m⁴)/48EI, the concentrated load
    // at mid-span PL³/48EI = P·27000 m³/48EI.
    const VnData::DPairs& deflection = result.GetNodeDisplace(false, kLaneLiveLoadTestDz)->at(3);
    EXPECT_EQ(deflection.m_nLeftNode, 3u);
    EXPECT_EQ(deflection.m_nRightNode, 4u);
    EXPECT_NEAR(deflection.m_Right.m_dValue[kLaneLiveLoadTestDz], -(10500.0 * 506250.0 + 320000.0 * 27000.0) / (48.0 * kLaneLiveLoadTestE * kLaneLiveLoadTestI),
                1e-9);
}

TEST(LaneLiveLoad, LanesAndGrades) {
    struct Case {
        const char* what;
        const char* pattern;
        std::vector<double> offsets;
        double expected;
    };
    const Case cases[] = {
        {"one lane, factor 1.2", "公路-I级", {}, 1.2 * 3581.25e3},
        {"two lanes, factor 1.0", "公路-I级", {1.875, 5.625}, 2.0 * 3581.25e3},
        {"second grade, one lane", "公路-II级", {}, 1.2 * 0.75 * 3581.25e3},
    };
    for (const Case& c : cases) {
        LaneLiveLoad load = Load(c.pattern);
        load.offsets = c.offsets;
        VnData::LiveLoadResult result;
        ASSERT_TRUE(solver::SolveLaneLiveLoad(Girder(1), load, result)) << c.what;
        EXPECT_NEAR(At(result, false, true, kLaneLiveLoadTestMy, 3).m_dValue[kLaneLiveLoadTestMy], c.expected, 1e-3) << c.what;
        EXPECT_NEAR(At(result, false, true, kLaneLiveLoadTestMy, 3).m_dValue[kLaneLiveLoadTestQz], -160e3 * c.expected / 3581.25e3, 1e-3) << c.what;
    }
    // The second grade with distribution factors 1.0: 0.75 of the first.
    LaneLiveLoad second = Load("公路-II级");
    second.distributionFactors = {{0.0, 1.0}};
    VnData::LiveLoadResult result;
    ASSERT_TRUE(solver::SolveLaneLiveLoad(Girder(1), second, result));
    EXPECT_NEAR(At(result, false, true, kLaneLiveLoadTestMy, 3).m_dValue[kLaneLiveLoadTestMy], 2685.9375e3, 1e-3);
}

// The shear at one end of a record; 0 without the record.
double ConcurrentShear(const VnData::LiveLoadResult& result, int origin, bool maximum, int component, int target,
                       bool left) {
    VnData::ForcePair pair;
    if (!result.GetConcurrencyEndForce(static_cast<unsigned>(origin), component, maximum,
                                       static_cast<unsigned>(target), pair))
        return 0.0;
    return (left ? pair.first : pair.second)[kLaneLiveLoadTestQz];
}

// Elements 3 and 4 meet at mid-span as at a support. Unit load at element
// 3's right end: the section right of it carries -R_B = -0.5; at element
// 4's left end: the section left of it carries R_A = +0.5.
TEST(LaneLiveLoad, ConcurrentShearsFollowTheExtremeAndItsLanes) {
    struct Case {
        const char* what;
        std::vector<double> offsets;
        double lanes;  // lanes × their factor
    };
    const Case cases[] = {{"one lane, factor 1.2", {}, 1.2}, {"two lanes, factor 1.0", {1.875, 5.625}, 2.0}};
    for (const Case& c : cases) {
        LaneLiveLoad load = Load("公路-I级");
        load.offsets = c.offsets;
        load.concurrentShears = {{3, false, 4, true}, {4, true, 3, false}, {3, false, 3, true}};
        VnData::LiveLoadResult result;
        ASSERT_TRUE(solver::SolveLaneLiveLoad(Girder(1), load, result)) << c.what;
        // My at mid-span: Pk 320 kN on element 3's end, the uniform load
        // over the span (no shear at mid-span).
        EXPECT_NEAR(ConcurrentShear(result, 3, true, kLaneLiveLoadTestMy, 4, true), -c.lanes * 160e3, 1e-3) << c.what;
        // Qz max of element 4's left end: 1.2 × 320 × 0.5 + 10.5 × 15 × 0.5 / 2
        // from 15 m to 30 m, seen from element 3's right end alike.
        EXPECT_NEAR(ConcurrentShear(result, 4, true, kLaneLiveLoadTestQz, 3, false), c.lanes * 231.375e3, 1e-3)
            << c.what;
        // The minimum of My is no load at all.
        EXPECT_NEAR(ConcurrentShear(result, 3, false, kLaneLiveLoadTestMy, 4, true), 0.0, 1e-6) << c.what;
        // An end is not its own concurrent shear.
        VnData::ForcePair none;
        EXPECT_FALSE(result.GetConcurrencyEndForce(3, kLaneLiveLoadTestMy, true, 3, none)) << c.what;
    }
}

// The 0 m support at its largest Fz: 1.2 × 320 kN over it and 10.5 kN/m
// over the span, of which the 30 m support takes 157.5 kN.
TEST(LaneLiveLoad, ConcurrentReactionsOfAGroup) {
    LaneLiveLoad load = Load("公路-I级");
    load.offsets = {1.875, 5.625};
    load.reactionGroups = {{1, 7}, {1, 99}};
    VnData::LiveLoadResult result;
    ASSERT_TRUE(solver::SolveLaneLiveLoad(Girder(1), load, result));
    const VnData::ConcurrencySupportForce& forces = result.m_ConcurrencySupportForce;
    VnData::Force force;
    ASSERT_TRUE(forces.GetForce(1, kLaneLiveLoadTestFz, true, 1, force));
    EXPECT_NEAR(force[kLaneLiveLoadTestFz], 2.0 * 541.5e3, 1e-3);
    ASSERT_TRUE(forces.GetForce(1, kLaneLiveLoadTestFz, true, 7, force));
    EXPECT_NEAR(force[kLaneLiveLoadTestFz], 2.0 * 157.5e3, 1e-3);
    // Seen from the 30 m support: the mirror.
    ASSERT_TRUE(forces.GetForce(7, kLaneLiveLoadTestFz, true, 1, force));
    EXPECT_NEAR(force[kLaneLiveLoadTestFz], 2.0 * 157.5e3, 1e-3);
    // No load pulls a support up: its minimum carries nothing.
    ASSERT_TRUE(forces.GetForce(1, kLaneLiveLoadTestFz, false, 7, force));
    EXPECT_NEAR(force[kLaneLiveLoadTestFz], 0.0, 1e-6);
    // A node that is no support is in no group.
    EXPECT_FALSE(forces.GetForce(1, kLaneLiveLoadTestFz, true, 99, force));
    EXPECT_EQ(forces.m_mapGroup.count(99), 0u);
}

// Two 30 m spans of one EI under two lanes (factor 1.0 each, L0 = 30 m:
// qk 10.5 kN/m, Pk 2 × (30 + 130) = 320 kN). A unit load at a in a span
// gives the pier moment M = −a(L² − a²)/4L²: it peaks at a = L/√3 with
// −L/(6√3) = −2.886751 m, and each span's area is ∫ a(L² − a²)/4L² da =
// L²/16 = 56.25 m². Per lane −(10.5 × 112.5 + 320 × 2.886751) =
// −(1181.25 + 923.760) = −2105.010 kN·m, two lanes −4210.021 kN·m, Pk at
// 17.3205 m. The pier reaction R = a(3L² − a²)/2L³ peaks at 1 over the pier
// and its area is 2 × 5L/8 = 37.5 m: per lane 1.2 × 320 + 10.5 × 37.5 =
// 777.75 kN. The elements' nodes meet neither the peak nor, but for two a
// span, the line's curvature.
TEST(LaneLiveLoad, TwoSpanPierTakesTheExactLineOnAnyDivision) {
    const double pierMoment = -2.0 * (10500.0 * 112.5 + 320000.0 * 30.0 / (6.0 * std::sqrt(3.0)));
    const double pierReaction = 2.0 * (1.2 * 320000.0 + 10500.0 * 37.5);
    for (const int perSpan : {2, 3, 4, 5}) {
        const LaneLiveLoad load = TwoSpanLaneLoad(perSpan);
        VnData::LiveLoadResult result;
        solver::LaneLiveLoadLines lines;
        ASSERT_TRUE(solver::SolveLaneLiveLoad(Girder(2, perSpan), load, result, &lines)) << perSpan;
        // The pier is the right end of the span's last element.
        const double moment = At(result, false, false, kLaneLiveLoadTestMy, perSpan).m_dValue[kLaneLiveLoadTestMy];
        EXPECT_NEAR(moment, pierMoment, 1e-6 * std::fabs(pierMoment)) << perSpan;
        EXPECT_NEAR(moment, -4210.021e3, 1.0) << perSpan;
        const VnData::DPairs& reaction = result.GetNodeForce(true, kLaneLiveLoadTestFz)->at(perSpan);
        EXPECT_NEAR(reaction.m_Right.m_dValue[kLaneLiveLoadTestFz], pierReaction, 1e-6 * pierReaction) << perSpan;
        // Each lane's concentrated load stands at the peak in the first span.
        const VnData::ActedLoads* acted = lines.arrangements[0][0][kLaneLiveLoadTestMy].Find(perSpan);
        ASSERT_NE(acted, nullptr) << perSpan;
        ASSERT_EQ(acted->m_mapLoad.count(1), 1u) << perSpan;
        const VnData::ActedLoad& first = acted->m_mapLoad.at(1);
        ASSERT_EQ(first.m_vecCentralLoad.size(), 1u) << perSpan;
        EXPECT_NEAR(first.m_vecCentralLoad[0].m_dPosition, 30.0 / std::sqrt(3.0), 1e-6) << perSpan;
        ASSERT_EQ(first.m_vecDistributedLoad.size(), 1u) << perSpan;
        EXPECT_DOUBLE_EQ(first.m_vecDistributedLoad[0].m_dX1, 0.0) << perSpan;
        EXPECT_DOUBLE_EQ(first.m_vecDistributedLoad[0].m_dX2, 60.0) << perSpan;
    }
}

// The moment at a pinned end is zero wherever the load stands: its line is
// the solve's rounding alone, and its extremes must carry no load and so
// no concurrent shear or torsion. Placed by the rounding, the extreme once
// handed the checks a concurrent shear of hundreds of kN chosen by the last
// digits of the line (321 kN at the shipped girder's first end), which any
// change in the order of the solve's sums moved. Two spans on two lanes,
// finely divided so that the rounding is not zero; the pier's moment keeps
// its loads.
TEST(LaneLiveLoad, APinnedEndsMomentTakesNoLoadAndNoConcurrentForce) {
    constexpr int perSpan = 60;
    constexpr int kLaneLiveLoadTestMx = 3;
    const LaneLiveLoad load = TwoSpanLaneLoad(perSpan);
    VnData::LiveLoadResult result;
    solver::LaneLiveLoadLines lines;
    ASSERT_TRUE(solver::SolveLaneLiveLoad(Girder(2, perSpan), load, result, &lines));
    for (const auto& [element, left] : {std::pair{1, true}, std::pair{2 * perSpan, false}}) {
        for (const bool maximum : {true, false}) {
            SCOPED_TRACE(testing::Message() << "element " << element << (maximum ? " maximum" : " minimum"));
            const VnData::DPair& pair = At(result, left, maximum, kLaneLiveLoadTestMy, element);
            EXPECT_EQ(pair.m_dValue[kLaneLiveLoadTestMy], 0.0);
            EXPECT_EQ(pair.m_dValue[kLaneLiveLoadTestQz], 0.0);
            EXPECT_EQ(pair.m_dValue[kLaneLiveLoadTestMx], 0.0);
            const VnData::ActedLoads* acted = lines.arrangements[left ? 1 : 0][maximum ? 1 : 0][kLaneLiveLoadTestMy].Find(element);
            ASSERT_NE(acted, nullptr);
            for (const auto& [lane, loads] : acted->m_mapLoad) {
                EXPECT_TRUE(loads.m_vecCentralLoad.empty()) << "lane " << lane;
                EXPECT_TRUE(loads.m_vecDistributedLoad.empty()) << "lane " << lane;
            }
        }
    }
    // The pier's hogging moment is the one of the test above, whatever the
    // division.
    const double pierMoment = -2.0 * (10500.0 * 112.5 + 320000.0 * 30.0 / (6.0 * std::sqrt(3.0)));
    EXPECT_NEAR(At(result, false, false, kLaneLiveLoadTestMy, perSpan).m_dValue[kLaneLiveLoadTestMy], pierMoment,
                1e-6 * std::fabs(pierMoment));
}

TEST(LaneLiveLoad, LongestSupportedSpan) {
    EXPECT_DOUBLE_EQ(solver::LongestSupportedSpan(Girder(1), {1, 2, 3, 4, 5, 6}), 30.0);
    // Only the first span of a two-span girder is on the deck.
    EXPECT_DOUBLE_EQ(solver::LongestSupportedSpan(Girder(2), {1, 2, 3, 4, 5, 6, 7, 8, 9}), 30.0);
    EXPECT_DOUBLE_EQ(solver::LongestSupportedSpan(Girder(2), {2, 3}), 0.0);
}

}  // namespace lane_live_load_test
