#include "analysis/FrameSolver.h"
#include "analysis/SampleModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/CapturingSink.h"
#include "platform/hostlink/HostLink.h"

namespace {

using solver::FrameModel;
using solver::LoadCaseResult;

constexpr int kN = 0, kFrameSolverTestQz = 2, kT = 3, kFrameSolverTestMy = 4;
constexpr int kDx = 0, kFrameSolverTestDz = 2, kRx = 3;
const solver::SectionStiffness kGirder{1e11, 5e9, 1e10, 2e10};  // EI = 1e7 kN·m²
constexpr std::array<bool, 6> kClamped{true, true, true, true, true, true};

using solver::TwoSpanGirder;

LoadCaseResult SolveOne(const FrameModel& model) {
    std::vector<LoadCaseResult> results;
    EXPECT_TRUE(solver::SolveFrame(model, results));
    EXPECT_EQ(results.size(), 1u);
    return results.empty() ? LoadCaseResult{} : results.front();
}

TEST(FrameSolver, TwoSpanGirderMatchesContinuousBeamFormulas) {
    const LoadCaseResult result = SolveOne(TwoSpanGirder());
    ASSERT_EQ(result.supports.size(), 3u);
    ASSERT_EQ(result.elements.size(), 4u);
    EXPECT_EQ(result.name, "结构重力");
    // 3wL/8, 10wL/8, 3wL/8
    EXPECT_NEAR(result.supports[0].force[kFrameSolverTestDz], 1125e3, 1e-3);
    EXPECT_NEAR(result.supports[1].force[kFrameSolverTestDz], 3750e3, 1e-3);
    EXPECT_NEAR(result.supports[2].force[kFrameSolverTestDz], 1125e3, 1e-3);
    EXPECT_NEAR(result.supports[0].force[kDx], 0.0, 1e-6);
    // -wL²/8 on both sides of the pier, +5625 kN·m at 15 m
    EXPECT_NEAR(result.elements[1].right.force[kFrameSolverTestMy], -11250e3, 1e-3);
    EXPECT_NEAR(result.elements[2].left.force[kFrameSolverTestMy], -11250e3, 1e-3);
    EXPECT_NEAR(result.elements[0].right.force[kFrameSolverTestMy], 5625e3, 1e-3);
    EXPECT_NEAR(result.elements[1].left.force[kFrameSolverTestMy], 5625e3, 1e-3);
    EXPECT_NEAR(result.elements[0].left.force[kFrameSolverTestMy], 0.0, 1e-3);
    // Qz = dMy/dx: the abutment reaction at the start, falling by wL
    EXPECT_NEAR(result.elements[0].left.force[kFrameSolverTestQz], 1125e3, 1e-3);
    EXPECT_NEAR(result.elements[1].right.force[kFrameSolverTestQz], -1875e3, 1e-3);
    EXPECT_NEAR(result.elements[2].left.force[kFrameSolverTestQz], 1875e3, 1e-3);
    // wL⁴/192EI at 15 m, on the ends of both elements that meet there
    EXPECT_NEAR(result.elements[0].right.displacement[kFrameSolverTestDz], -0.0421875, 1e-9);
    EXPECT_NEAR(result.elements[1].left.displacement[kFrameSolverTestDz], -0.0421875, 1e-9);
    EXPECT_NEAR(result.supports[1].displacement[kFrameSolverTestDz], 0.0, 1e-12);
}

// A 4 m cantilever clamped at its first node, along a direction, with a
// load at its free end.
FrameModel Cantilever(const std::array<double, 3>& direction, const solver::Six& tipLoad) {
    const double length = 4.0;
    const double norm = std::hypot(direction[0], direction[1], direction[2]);
    FrameModel model;
    model.nodes.push_back({1, 0.0, 0.0, 0.0});
    model.nodes.push_back({2, length * direction[0] / norm, length * direction[1] / norm, length * direction[2] / norm});
    model.elements.push_back({1, 1, 2, kGirder});
    model.supports.push_back({1, kClamped});
    model.loadCases.push_back({"tip", {{2, tipLoad}}, {}});
    return model;
}

TEST(FrameSolver, CantileverTipLoadsMatchHandFormulas) {
    const double L = 4.0, P = 1e4, T = 5e3;
    struct Row {
        const char* what;
        std::array<double, 3> direction;
        solver::Six load;
        int component;
        double expected;
    };
    const Row rows[] = {
        {"bending along X, PL³/3EI", {1, 0, 0}, {0, 0, -P, 0, 0, 0}, kFrameSolverTestDz, -P * L * L * L / (3 * kGirder.EIy)},
        {"bending along Y", {0, 1, 0}, {0, 0, -P, 0, 0, 0}, kFrameSolverTestDz, -P * L * L * L / (3 * kGirder.EIy)},
        {"bending on a skew", {1, 1, 0}, {0, 0, -P, 0, 0, 0}, kFrameSolverTestDz, -P * L * L * L / (3 * kGirder.EIy)},
        {"torsion, TL/GJ", {1, 0, 0}, {0, 0, 0, T, 0, 0}, kRx, T * L / kGirder.GJ},
        {"axial bar, PL/EA", {1, 0, 0}, {P, 0, 0, 0, 0, 0}, kDx, P * L / kGirder.EA},
        {"vertical column, PL/EA", {0, 0, 1}, {0, 0, -P, 0, 0, 0}, kFrameSolverTestDz, -P * L / kGirder.EA},
        {"vertical column sideways", {0, 0, 1}, {P, 0, 0, 0, 0, 0}, kDx, P * L * L * L / (3 * kGirder.EIy)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const LoadCaseResult result = SolveOne(Cantilever(row.direction, row.load));
        ASSERT_EQ(result.elements.size(), 1u);
        EXPECT_NEAR(result.elements[0].right.displacement[row.component], row.expected,
                    1e-9 * std::abs(row.expected));
        // The clamp carries the whole load.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(result.supports[0].force[c], -row.load[c], 1e-6);
    }
}

TEST(FrameSolver, CantileverSectionForcesFollowTheSignConvention) {
    const double L = 4.0, P = 1e4, T = 5e3;
    const LoadCaseResult result = SolveOne(Cantilever({1, 0, 0}, {P, 0, -P, T, 0, 0}));
    const solver::Six& root = result.elements[0].left.force;
    const solver::Six& tip = result.elements[0].right.force;
    EXPECT_NEAR(root[kN], -P, 1e-6);  // pulled: tension is negative
    EXPECT_NEAR(root[kT], T, 1e-6);
    EXPECT_NEAR(root[kFrameSolverTestMy], -P * L, 1e-6);  // hogging
    EXPECT_NEAR(root[kFrameSolverTestQz], P, 1e-6);       // dMy/dx: from -PL up to 0
    EXPECT_NEAR(tip[kFrameSolverTestMy], 0.0, 1e-6);
    EXPECT_NEAR(result.supports[0].force[kFrameSolverTestMy], -P * L, 1e-6);  // the clamp holds the moment back
}

TEST(FrameSolver, UniformLoadsOnACantileverMatchHandFormulas) {
    // Two elements, so that the fixed-end forces meet at an inner node.
    const double L = 6.0, w = 2e4;
    struct Row {
        const char* what;
        std::array<double, 3> perLength;
        int component;
        double tip;
        int rootComponent;
        double root;
    };
    const Row rows[] = {
        {"vertical, wL⁴/8EIy", {0, 0, -w}, kFrameSolverTestDz, -w * L * L * L * L / (8 * kGirder.EIy), kFrameSolverTestMy, -w * L * L / 2},
        {"sideways, wL⁴/8EIz", {0, w, 0}, 1, w * L * L * L * L / (8 * kGirder.EIz), 5, w * L * L / 2},
        {"along the bar, wL²/2EA", {w, 0, 0}, kDx, w * L * L / (2 * kGirder.EA), kN, -w * L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FrameModel model;
        for (int i = 0; i < 3; ++i) model.nodes.push_back({i + 1, L / 2 * i, 0.0, 0.0});
        model.elements.push_back({1, 1, 2, kGirder});
        model.elements.push_back({2, 2, 3, kGirder});
        model.supports.push_back({1, kClamped});
        model.loadCases.push_back({"w", {}, {{1, row.perLength}, {2, row.perLength}}});
        const LoadCaseResult result = SolveOne(model);
        ASSERT_EQ(result.elements.size(), 2u);
        EXPECT_NEAR(result.elements[1].right.displacement[row.component], row.tip, 1e-9 * std::abs(row.tip));
        EXPECT_NEAR(result.elements[0].left.force[row.rootComponent], row.root, 1e-6 * std::abs(row.root));
    }
}

// A 30 m span in two elements, held at its start through a seat 0.8 m
// below the axis that follows the girder rigidly (Dx, Dy, Dz, Rx) and at
// its end on the axis (Dy, Dz, Rx), pulled along by 100 kN at the end.
FrameModel SeatedSpan() {
    FrameModel model;
    for (int i = 0; i < 3; ++i) model.nodes.push_back({i + 1, 15.0 * i, 0.0, 0.0});
    model.nodes.push_back({9, 0.0, 0.0, -0.8});
    model.elements.push_back({1, 1, 2, kGirder});
    model.elements.push_back({2, 2, 3, kGirder});
    model.restraints.push_back({1, 9, kClamped});
    model.supports.push_back({9, {true, true, true, true, false, false}});
    model.supports.push_back({3, {false, true, true, true, false, false}});
    model.loadCases.push_back({"pull", {{3, {1e5, 0, 0, 0, 0, 0}}}, {}});
    return model;
}

TEST(FrameSolver, ASupportOnASeatHoldsTheGirderThroughTheOffset) {
    const LoadCaseResult result = SolveOne(SeatedSpan());
    ASSERT_EQ(result.supports.size(), 2u);
    // The seat's pull 0.8 m below the axis bends the span by 80 kN·m at its
    // start, balanced by the vertical pair 80 / 30 kN.
    EXPECT_NEAR(result.supports[0].force[kDx], -1e5, 1e-3);
    EXPECT_NEAR(result.supports[0].force[kFrameSolverTestDz], -8e4 / 30, 1e-3);
    EXPECT_NEAR(result.supports[1].force[kFrameSolverTestDz], 8e4 / 30, 1e-3);
    for (const solver::ElementResult& element : result.elements) {
        EXPECT_NEAR(element.left.force[kN], -1e5, 1e-3);
        EXPECT_NEAR(element.right.force[kN], -1e5, 1e-3);
    }
    EXPECT_NEAR(result.elements[0].left.force[kFrameSolverTestMy], 8e4, 1e-3);
    EXPECT_NEAR(result.elements[0].right.force[kFrameSolverTestMy], 4e4, 1e-3);
    EXPECT_NEAR(result.elements[1].right.force[kFrameSolverTestMy], 0.0, 1e-3);
    // The seat stays where it is held; the girder's end above it moves by
    // the rotation times the offset.
    EXPECT_NEAR(result.supports[0].displacement[kDx], 0.0, 1e-12);
    const double rotation = result.elements[0].left.displacement[4];
    EXPECT_NEAR(result.elements[0].left.displacement[kDx], 0.8 * rotation, 1e-12);
    EXPECT_GT(std::abs(rotation), 0.0);
}

TEST(FrameSolver, TwoBarTrussCarriesItsLoadInAxialForceOnly) {
    // Bars of 2.5 m from the pins at 0 and 4 m to the apex 1.5 m above:
    // each takes P / (2 × 0.6) in compression, and the apex sinks by
    // Σ N² L / (EA P).
    const double P = 1e4, EA = 1e8;
    FrameModel model;
    model.nodes = {{1, 0, 0, 0}, {2, 4, 0, 0}, {3, 2, 0, 1.5}};
    solver::FrameElement bar{1, 1, 3, {EA, 0, 0, 0}};
    bar.axialOnly = true;
    model.elements.push_back(bar);
    bar.id = 2;
    bar.leftNode = 2;
    model.elements.push_back(bar);
    model.supports = {{1, {true, true, true, false, false, false}},
                      {2, {true, true, true, false, false, false}},
                      {3, {false, true, false, false, false, false}}};
    model.loadCases.push_back({"P", {{3, {0, 0, -P, 0, 0, 0}}}, {}});
    const LoadCaseResult result = SolveOne(model);
    ASSERT_EQ(result.elements.size(), 2u);
    for (const solver::ElementResult& element : result.elements) {
        EXPECT_NEAR(element.left.force[kN], P / 1.2, 1e-6);
        EXPECT_NEAR(element.right.force[kN], P / 1.2, 1e-6);
        EXPECT_NEAR(element.left.force[kFrameSolverTestMy], 0.0, 1e-9);
    }
    EXPECT_NEAR(result.elements[0].right.displacement[kFrameSolverTestDz], -2 * (P / 1.2) * (P / 1.2) * 2.5 / (EA * P), 1e-12);
    EXPECT_NEAR(result.supports[0].force[kFrameSolverTestDz], P / 2, 1e-6);
}

TEST(FrameSolver, ABarHandsItsOwnLoadToItsEndsAsAHingedSpan) {
    // A 3 m bar from the tip of the 4 m cantilever to a pin: under w, or
    // under P at a third of it, the tip takes wL/2 or 2P/3 down; a moment M
    // about Y at its middle turns on the pin (M + L F = 0 about it), so the
    // tip holds the bar down and is pushed up by M/L. The root carries only
    // that force's moment, the bar none.
    const double w = 1e4, P = 3e4, M = 6e3, Lb = 3.0, Lc = 4.0;
    struct Row {
        const char* what;
        bool uniform;
        solver::ElementLoad load;
        double tip;
    };
    const Row rows[] = {
        {"its weight", true, {}, -w * Lb / 2},
        {"a point load", false, {2, false, 1.0 / 3, 1.0 / 3, {0, 0, -P}, {}}, -2 * P / 3},
        {"a moment", false, {2, false, 0.5, 0.5, {0, 0, 0, 0, M, 0}, {}}, M / Lb},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FrameModel model = Cantilever({1, 0, 0}, {});
        model.nodes.push_back({3, Lc + Lb, 0, 0});
        solver::FrameElement bar{2, 2, 3, {kGirder.EA, 0, 0, 0}};
        bar.axialOnly = true;
        model.elements.push_back(bar);
        model.supports.push_back({3, {true, true, true, false, false, false}});
        model.loadCases[0].nodalLoads.clear();
        if (row.uniform) {
            model.loadCases[0].uniformLoads.push_back({2, {0, 0, -w}});
        } else {
            model.loadCases[0].elementLoads.push_back(row.load);
        }
        const LoadCaseResult result = SolveOne(model);
        ASSERT_EQ(result.elements.size(), 2u);
        EXPECT_NEAR(result.elements[0].left.force[kFrameSolverTestMy], row.tip * Lc, 1e-6);
        EXPECT_NEAR(result.elements[1].left.force[kFrameSolverTestMy], 0.0, 1e-9);
        EXPECT_NEAR(result.elements[1].right.force[kFrameSolverTestMy], 0.0, 1e-9);
    }
}

TEST(FrameSolver, SpringsShareTheLoadWithTheBeam) {
    // A 4 m cantilever whose tip rests on a spring as stiff as the tip
    // itself (3EI/L³): the spring takes half of the tip load.
    const double P = 1e4, L = 4.0;
    const double k = 3 * kGirder.EIy / (L * L * L);
    struct Row {
        const char* what;
        int other;
    };
    for (const Row& row : {Row{"against the ground", 0}, Row{"to a clamped node", 3}}) {
        SCOPED_TRACE(row.what);
        FrameModel model = Cantilever({1, 0, 0}, {0, 0, -P, 0, 0, 0});
        model.springs.push_back({2, row.other, {0, 0, k, 0, 0, 0}});
        if (row.other == 0) {
            model.supports.push_back({2, {}});
        } else {
            model.nodes.push_back({3, L, 0, -1});
            model.supports.push_back({3, kClamped});
        }
        const LoadCaseResult result = SolveOne(model);
        ASSERT_EQ(result.supports.size(), 2u);
        EXPECT_NEAR(result.supports[0].force[kFrameSolverTestDz], P / 2, 1e-6);
        EXPECT_NEAR(result.supports[1].force[kFrameSolverTestDz], P / 2, 1e-6);
        EXPECT_NEAR(result.elements[0].right.displacement[kFrameSolverTestDz], -P / (2 * k), 1e-12);
    }
}

TEST(FrameSolver, LoadsOnPartOfACantileverMatchHandFormulas) {
    const double L = 4.0, P = 1e4, q = 1e4, t = 2e3;
    const double EI = kGirder.EIy;
    struct Row {
        const char* what;
        solver::ElementLoad load;
        int component;
        double tip;
        int rootComponent;
        double root;
    };
    const Row rows[] = {
        {"point load at 1 m, Pa²(3L - a)/6EI", {1, false, 0.25, 0.25, {0, 0, -P, 0}, {}}, kFrameSolverTestDz,
         -P * (3 * L - 1) / (6 * EI), kFrameSolverTestMy, -P * 1},
        {"uniform over the outer half, q(3L⁴ - 4a³L + a⁴)/24EI", {1, false, 0.5, 1.0, {0, 0, -q, 0}, {0, 0, -q, 0}}, kFrameSolverTestDz,
         -q * (3 * 256 - 4 * 8 * 4 + 16) / (24 * EI), kFrameSolverTestMy, -q * 2 * 3},
        {"triangle rising to the tip, 11qL⁴/120EI", {1, false, 0.0, 1.0, {}, {0, 0, -q, 0}}, kFrameSolverTestDz,
         -11 * q * L * L * L * L / (120 * EI), kFrameSolverTestMy, -q * L * L / 3},
        {"torque in local axes, tL²/2GJ", {1, true, 0.0, 1.0, {0, 0, 0, t}, {0, 0, 0, t}}, kRx,
         t * L * L / (2 * kGirder.GJ), kT, t * L},
        // Turning the part beyond a = 2 m by Ma/EI: -Ma²/2EI - Ma(L - a)/EI,
        // and a hogging moment M between the root and the load.
        {"moment about Y at 2 m, Ma(L - a/2)/EI", {1, false, 0.5, 0.5, {0, 0, 0, 0, t, 0}, {}}, kFrameSolverTestDz,
         -t * 2 * (L - 1) / EI, kFrameSolverTestMy, -t},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FrameModel model = Cantilever({1, 0, 0}, {});
        model.loadCases[0].nodalLoads.clear();
        model.loadCases[0].elementLoads.push_back(row.load);
        const LoadCaseResult result = SolveOne(model);
        ASSERT_EQ(result.elements.size(), 1u);
        EXPECT_NEAR(result.elements[0].right.displacement[row.component], row.tip, 1e-9 * std::abs(row.tip));
        EXPECT_NEAR(result.elements[0].left.force[row.rootComponent], row.root, 1e-6 * std::abs(row.root));
    }
}

TEST(FrameSolver, ASupportMovedByAForcedDisplacementBendsTheBeamItHolds) {
    // The 4 m cantilever propped at its tip, the prop lowered by δ: the
    // prop pulls with 3EIδ/L³ and the root takes 3EIδ/L². On a spring of
    // k = 3EI/L³ whose ground end is lowered by δ, the tip goes half way
    // and the spring pulls with kδ/2. A prop 1 m below the tip on a seat
    // tied to it rigidly holds the tip as the prop does.
    const double L = 4.0, delta = 0.01, EI = kGirder.EIy;
    const double k = 3 * EI / (L * L * L);
    enum class Prop { kFixed, kSpring, kSeat };
    struct Row {
        const char* what;
        Prop prop;
        double tip, pull;
    };
    const Row rows[] = {
        {"fixed prop", Prop::kFixed, -delta, -k * delta},
        {"spring", Prop::kSpring, -delta / 2, -k * delta / 2},
        {"prop on a seat", Prop::kSeat, -delta, -k * delta},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FrameModel model = Cantilever({1, 0, 0}, {});
        model.loadCases[0].nodalLoads.clear();
        int propped = 2;
        if (row.prop == Prop::kSeat) {
            propped = 3;
            model.nodes.push_back({3, L, 0, -1});
            model.restraints.push_back({2, 3, kClamped});
        }
        if (row.prop == Prop::kSpring) {
            model.springs.push_back({2, 0, {0, 0, k, 0, 0, 0}});
            model.supports.push_back({2, {}});
        } else {
            model.supports.push_back({propped, {false, false, true, false, false, false}});
        }
        model.loadCases[0].supportDisplacements.push_back({propped, {0, 0, -delta, 0, 0, 0}});
        const LoadCaseResult result = SolveOne(model);
        ASSERT_EQ(result.supports.size(), 2u);
        EXPECT_NEAR(result.elements[0].right.displacement[kFrameSolverTestDz], row.tip, 1e-12);
        EXPECT_NEAR(result.supports[1].force[kFrameSolverTestDz], row.pull, 1e-6);
        EXPECT_NEAR(result.supports[0].force[kFrameSolverTestDz], -row.pull, 1e-6);
        // The root hogs by the pull times the span.
        EXPECT_NEAR(result.elements[0].left.force[kFrameSolverTestMy], row.pull * L, 1e-6);
    }
}

TEST(FrameSolver, APointLoadOnABeamBuiltInAtBothEndsGivesItsFixedEndForces) {
    // P at a = 1 m of L = 4 m: Pb²(3a + b)/L³ and Pab²/L² at the near end,
    // Pa²(a + 3b)/L³ and Pa²b/L² at the far end.
    const double P = 1e4, a = 1.0, b = 3.0, L = 4.0;
    FrameModel model = Cantilever({1, 0, 0}, {});
    model.supports.push_back({2, kClamped});
    model.loadCases[0].nodalLoads.clear();
    model.loadCases[0].elementLoads.push_back({1, false, a / L, a / L, {0, 0, -P, 0}, {}});
    const LoadCaseResult result = SolveOne(model);
    EXPECT_NEAR(result.supports[0].force[kFrameSolverTestDz], P * b * b * (3 * a + b) / (L * L * L), 1e-6);
    EXPECT_NEAR(result.supports[1].force[kFrameSolverTestDz], P * a * a * (a + 3 * b) / (L * L * L), 1e-6);
    EXPECT_NEAR(result.elements[0].left.force[kFrameSolverTestMy], -P * a * b * b / (L * L), 1e-6);
    EXPECT_NEAR(result.elements[0].right.force[kFrameSolverTestMy], -P * a * a * b / (L * L), 1e-6);
}

TEST(FrameSolver, AWarmedBarPushesOnItsSupportsOrGrowsFreely) {
    // 4 m, α 1e-5 /°C, 20 °C warmer: held at both ends it is compressed by
    // EAαΔT; held at one end only it grows by αΔT L and carries nothing.
    const double strain = 1e-5 * 20, L = 4.0;
    for (bool heldAtBothEnds : {true, false}) {
        SCOPED_TRACE(heldAtBothEnds);
        FrameModel model = Cantilever({1, 0, 0}, {});
        if (heldAtBothEnds) model.supports.push_back({2, kClamped});
        model.loadCases[0].nodalLoads.clear();
        model.loadCases[0].thermalStrains.push_back({1, strain});
        const LoadCaseResult result = SolveOne(model);
        const double N = heldAtBothEnds ? kGirder.EA * strain : 0.0;
        EXPECT_NEAR(result.elements[0].left.force[kN], N, 1e-6);
        EXPECT_NEAR(result.elements[0].right.force[kN], N, 1e-6);
        // The near support pushes the bar back along +x.
        EXPECT_NEAR(result.supports[0].force[kDx], N, 1e-6);
        EXPECT_NEAR(result.elements[0].right.displacement[kDx], heldAtBothEnds ? 0.0 : strain * L, 1e-12);
    }
}

// The two-span girder with its weight replaced by a free curvature κ of
// every element (a top warmer than the bottom), and, when asked, the pier
// taken away: one simple span of 60 m.
FrameModel CurvedGirder(double curvature, bool pier) {
    FrameModel model = TwoSpanGirder();
    if (!pier) model.supports.erase(model.supports.begin() + 1);
    model.loadCases[0] = {"梯度温度", {}, {}};
    for (const solver::FrameElement& element : model.elements)
        model.loadCases[0].thermalStrains.push_back({element.id, 0.0, curvature});
    return model;
}

TEST(FrameSolver, AFreeCurvatureLiftsASimpleSpanWithoutForces) {
    // Statically determinate: no reaction, no moment; the span bows up by
    // κL²/8 = 1e-4 × 60² / 8 = 0.045 m at mid-span.
    const double kappa = 1e-4, L = 60.0;
    const LoadCaseResult result = SolveOne(CurvedGirder(kappa, false));
    for (const solver::SupportResult& support : result.supports)
        EXPECT_NEAR(support.force[kFrameSolverTestDz], 0.0, 1e-6) << support.node;
    for (const solver::ElementResult& element : result.elements) {
        EXPECT_NEAR(element.left.force[kFrameSolverTestMy], 0.0, 1e-6) << element.element;
        EXPECT_NEAR(element.right.force[kFrameSolverTestMy], 0.0, 1e-6) << element.element;
    }
    EXPECT_NEAR(result.elements[1].right.displacement[kFrameSolverTestDz], kappa * L * L / 8.0, 1e-9);
    // At the quarter point x = 15 m: κx(L − x)/2 = 0.03375 m.
    EXPECT_NEAR(result.elements[0].right.displacement[kFrameSolverTestDz], kappa * 15.0 * 45.0 / 2.0, 1e-9);
}

TEST(FrameSolver, AHeldFreeCurvatureGivesTheRestraintMomentsByHand) {
    const double kappa = 1e-4, EI = kGirder.EIy, L = 30.0;
    {
        SCOPED_TRACE("two spans: the pier pulls the rising girder down");
        // Without the pier the mid-point rises κ(2L)²/8; the pier force X
        // that takes it back, X(2L)³/48EI, is X = 3EIκ/L down, and the
        // moment over the pier X·2L/4 = 3/2·EIκ, sagging.
        const LoadCaseResult result = SolveOne(CurvedGirder(kappa, true));
        const double X = 3.0 * EI * kappa / L;
        EXPECT_NEAR(result.supports[1].force[kFrameSolverTestDz], -X, 1e-3);
        EXPECT_NEAR(result.supports[0].force[kFrameSolverTestDz], X / 2.0, 1e-3);
        EXPECT_NEAR(result.supports[2].force[kFrameSolverTestDz], X / 2.0, 1e-3);
        EXPECT_NEAR(result.elements[1].right.force[kFrameSolverTestMy], 1.5 * EI * kappa, 1e-3);
        EXPECT_NEAR(result.elements[2].left.force[kFrameSolverTestMy], 1.5 * EI * kappa, 1e-3);
        EXPECT_NEAR(result.elements[0].right.force[kFrameSolverTestMy], 0.75 * EI * kappa, 1e-3);
        EXPECT_NEAR(result.elements[0].left.force[kFrameSolverTestMy], 0.0, 1e-3);
        EXPECT_NEAR(result.supports[1].displacement[kFrameSolverTestDz], 0.0, 1e-12);
    }
    {
        SCOPED_TRACE("built in at both ends: EA·ε of compression and EI·κ of sagging throughout");
        const double strain = 2e-4;
        FrameModel model = Cantilever({1, 0, 0}, {});
        model.supports.push_back({2, kClamped});
        model.loadCases[0].nodalLoads.clear();
        model.loadCases[0].thermalStrains.push_back({1, strain, kappa});
        const LoadCaseResult result = SolveOne(model);
        for (const solver::ElementEnd* end : {&result.elements[0].left, &result.elements[0].right}) {
            EXPECT_NEAR(end->force[kN], kGirder.EA * strain, 1e-3);
            EXPECT_NEAR(end->force[kFrameSolverTestMy], EI * kappa, 1e-6);
            EXPECT_NEAR(end->force[kFrameSolverTestQz], 0.0, 1e-6);
        }
        // The near support bends the end down against its rise: My = −EIκ
        // about global Y on the structure.
        EXPECT_NEAR(result.supports[0].force[4], EI * kappa, 1e-6);
    }
}

TEST(FrameSolver, EveryLoadCaseIsSolvedOnTheOneStiffness) {
    FrameModel model = TwoSpanGirder();
    solver::LoadCase doubled = model.loadCases[0];
    doubled.name = "二期恒载";
    for (solver::UniformLoad& load : doubled.uniformLoads) load.perLength[2] *= 2.0;
    doubled.nodalLoads.push_back({2, {0, 0, -1e5, 0, 0, 0}});
    model.loadCases.push_back(doubled);
    std::vector<LoadCaseResult> results;
    ASSERT_TRUE(solver::SolveFrame(model, results));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].name, "二期恒载");
    EXPECT_NEAR(results[0].supports[1].force[kFrameSolverTestDz], 3750e3, 1e-3);
    // Twice the gravity and a point load of 100 kN at 15 m: 13P/32 on the
    // near abutment, 11P/16 on the pier, -3P/32 on the far abutment.
    EXPECT_NEAR(results[1].supports[0].force[kFrameSolverTestDz], 2 * 1125e3 + 1e5 * 13.0 / 32.0, 1e-3);
    EXPECT_NEAR(results[1].supports[1].force[kFrameSolverTestDz], 2 * 3750e3 + 1e5 * 11.0 / 16.0, 1e-3);
    EXPECT_NEAR(results[1].supports[2].force[kFrameSolverTestDz], 2 * 1125e3 - 1e5 * 3.0 / 32.0, 1e-3);
}

// A 40 m span, the longest of the benchmark girder, on a pin (node 1) and
// a roller (the last node), divided into 4000 elements of 10 mm and carrying
// 10 kN/m downward; EI = 1e10 N·m².
FrameModel FrameSolverTestFineSpan() {
    constexpr int kElements = 4000;
    constexpr double kSpan = 40.0;  // m
    FrameModel model;
    for (int node = 0; node <= kElements; ++node) model.nodes.push_back({node + 1, kSpan * node / kElements, 0.0, 0.0});
    solver::LoadCase load{"结构重力", {}, {}};
    for (int element = 1; element <= kElements; ++element) {
        model.elements.push_back({element, element, element + 1, kGirder});
        load.uniformLoads.push_back({element, {0.0, 0.0, -1e4}});
    }
    model.loadCases.push_back(load);
    model.supports.push_back({1, {true, true, true, true, false, false}});
    model.supports.push_back({kElements + 1, {false, true, true, false, false, false}});
    return model;
}

TEST(FrameSolver, AFinelyDividedSpanSolvesToTheHandDeflection) {
    const LoadCaseResult result = SolveOne(FrameSolverTestFineSpan());
    ASSERT_EQ(result.elements.size(), 4000u);
    // 5qL⁴/384EI = 5 · 1e4 N/m · 40⁴ m⁴ / (384 · 1e10 N·m²)
    //            = 1.28e11 / 3.84e12 = 1/30 m down at 20 m, the right end of
    // element 2000. The elements' cubic shape is exact at the nodes, so the
    // figure is missed only by rounding.
    const double expected = -1.0 / 30.0;
    EXPECT_NEAR(result.elements[1999].right.displacement[kFrameSolverTestDz], expected, 1e-7 * std::fabs(expected));
    // wL²/8 = 1e4 · 1600 / 8 = 2e6 N·m of sagging at mid-span.
    EXPECT_NEAR(result.elements[1999].right.force[kFrameSolverTestMy], 2e6, 1e-6 * 2e6);
}

// A structure that can move is refused, and the message names a node and a
// direction it moves in.
TEST(FrameSolver, AMechanismIsRefusedNamingItsFreeNode) {
    const std::string head = "结构刚度矩阵奇异: 支座不足, 结构可自由运动 (节点 ";
    struct Row {
        const char* what;
        FrameModel (*model)();
        void (*spoil)(FrameModel&);
        // The texts the message may end with; any node when empty.
        std::vector<std::string> endings;
    };
    const Row rows[] = {
        {"no supports", TwoSpanGirder, [](FrameModel& m) { m.supports.clear(); }, {}},
        // Every node slides along the girder alike: any node's Dx.
        {"free along the girder", TwoSpanGirder, [](FrameModel& m) { m.supports[0].fixed[0] = false; }, {"的 Dx 方向)"}},
        {"finely divided, free along the span", FrameSolverTestFineSpan,
         [](FrameModel& m) { m.supports[0].fixed[0] = false; }, {"的 Dx 方向)"}},
        // A bar at mid-span (element 2001, nodes 2001 and 2002) carries no
        // shear: the halves turn about their supports, up and down or
        // sideways, and the bar's ends move furthest. The roller holds the
        // twist that the bar no longer passes on.
        {"finely divided, a hinge too many", FrameSolverTestFineSpan,
         [](FrameModel& m) {
             m.elements[2000].axialOnly = true;
             m.supports[1].fixed[3] = true;
         },
         {"2001 的 Dz 方向)", "2002 的 Dz 方向)", "2001 的 Dy 方向)", "2002 的 Dy 方向)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CapturingSink sink;
        FrameModel model = row.model();
        row.spoil(model);
        std::vector<LoadCaseResult> results(1);
        EXPECT_FALSE(solver::SolveFrame(model, results));
        EXPECT_TRUE(results.empty());
        const std::vector<CString> errors = sink.Texts(hostlink::kMessageDataError);
        ASSERT_EQ(errors.size(), 1u);
        const std::string text = errors.front().GetString();
        EXPECT_EQ(text.rfind(head, 0), 0u) << text;
        if (row.endings.empty()) continue;
        EXPECT_TRUE(std::any_of(row.endings.begin(), row.endings.end(),
                                [&](const std::string& end) { return text.ends_with(end); }))
            << text;
    }
}

TEST(FrameSolver, BadModelsAreReportedNeverSolved) {
    struct Row {
        const char* what;
        void (*spoil)(FrameModel&);
        const char* message;
    };
    const Row rows[] = {
        {"zero length", [](FrameModel& m) { m.nodes[1].x = m.nodes[0].x; }, "单元 1 的长度为零"},
        {"unknown node", [](FrameModel& m) { m.elements[3].rightNode = 9; }, "单元 4 的节点 9 不存在"},
        {"node outside the frame", [](FrameModel& m) { m.nodes.push_back({7, 0, 5, 0}); },
         "节点 7 的 Dx 方向没有刚度也没有约束, 结构可自由运动"},
        {"no stiffness", [](FrameModel& m) { m.elements[0].stiffness.EIy = 0.0; }, "单元 1 的截面刚度必须为正数"},
        {"not a number", [](FrameModel& m) { m.elements[0].stiffness.EA = std::nan(""); }, "单元 1 的截面刚度必须为正数"},
        {"unknown loaded element", [](FrameModel& m) { m.loadCases[0].uniformLoads[0].element = 8; },
         "荷载工况 结构重力 的均布荷载无效: 单元 8"},
        {"unknown support node", [](FrameModel& m) { m.supports[0].node = 6; }, "支座的节点 6 不存在"},
        {"load beyond the element", [](FrameModel& m) { m.loadCases[0].elementLoads.push_back({2, false, 0.5, 1.5}); },
         "荷载工况 结构重力 的单元荷载无效: 单元 2"},
        {"spring on an unknown node", [](FrameModel& m) { m.springs.push_back({7, 0, {1, 0, 0, 0, 0, 0}}); },
         "节点 7 的弹簧无效"},
        {"negative spring", [](FrameModel& m) { m.springs.push_back({2, 0, {-1, 0, 0, 0, 0, 0}}); },
         "节点 2 的弹簧无效"},
        {"restraint to an unknown node", [](FrameModel& m) { m.restraints.push_back({1, 8, kClamped}); },
         "主从约束的节点 1 或 8 不存在或相同"},
        {"slave of two masters", [](FrameModel& m) {
             m.restraints.push_back({1, 2, kClamped});
             m.restraints.push_back({3, 2, kClamped});
         }, "节点 2 的 Dx 方向重复作为从节点或成环"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CapturingSink sink;
        FrameModel model = TwoSpanGirder();
        row.spoil(model);
        std::vector<LoadCaseResult> results(1);
        EXPECT_FALSE(solver::SolveFrame(model, results));
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(sink.Contains(hostlink::kMessageDataError, row.message));
    }
}

TEST(FrameSolver, OfManyLoadsOnElementsTheFirstBadOneIsNamedAlone) {
    // Two hundred point loads at the middles of the four elements in turn
    // (load i on element i % 4 + 1), some of them running past their
    // element's end, far apart in the list: the case fails naming the
    // first bad one, and only it, however the loads are shared out to be
    // made.
    struct Row {
        const char* what;
        std::vector<size_t> bad;
        const char* message;
    };
    const Row rows[] = {{"early on element 3, late on 2", {10, 149}, "荷载工况 结构重力 的单元荷载无效: 单元 3"},
                        {"early on element 2, late on 3", {9, 150}, "荷载工况 结构重力 的单元荷载无效: 单元 2"},
                        {"the last, on element 4", {199}, "荷载工况 结构重力 的单元荷载无效: 单元 4"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FrameModel model = TwoSpanGirder();
        std::vector<solver::ElementLoad>& loads = model.loadCases[0].elementLoads;
        const solver::Six down{0.0, 0.0, -1e3, 0.0, 0.0, 0.0};
        for (size_t i = 0; i < 200; ++i) loads.push_back({static_cast<int>(i % 4) + 1, false, 0.5, 0.5, down, down});
        for (const size_t bad : row.bad) loads[bad].end = 1.5;
        CapturingSink sink;
        std::vector<LoadCaseResult> results(1);
        EXPECT_FALSE(solver::SolveFrame(model, results));
        const std::vector<CString> errors = sink.Texts(hostlink::kMessageDataError);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(std::string(errors.front().GetString()), row.message);
    }
}

}  // namespace
