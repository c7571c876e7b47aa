#include "analysis/StageCreepShrinkage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/FrameSolver.h"

namespace {

using solver::CreepConcrete;
using solver::CreepLaws;
using solver::FrameModel;
using solver::LoadCaseResult;
using solver::StageCreepShrinkage;

constexpr int kCreepTestN = 0, kCreepTestMy = 4;
constexpr int kCreepTestDx = 0, kCreepTestDz = 2;
const solver::SectionStiffness kCreepTestGirder{1e11, 5e9, 1e10, 2e10};
constexpr double kCreepTestLoad = 1e5;  // N/m

// A girder along x from `first` node on, of n elements of length L/n,
// element ids from `firstElement`.
void CreepTestSpan(FrameModel& frame, int firstNode, int firstElement, double x0, double length, int n) {
    for (int i = 0; i <= n; ++i) frame.nodes.push_back({firstNode + i, x0 + length * i / n, 0.0, 0.0});
    for (int i = 0; i < n; ++i)
        frame.elements.push_back({firstElement + i, firstNode + i, firstNode + i + 1, kCreepTestGirder});
}

// Held at the left end in x, y, z and twist, at the right in y, z and twist
// (both ends in x when clamped, with their rotations).
FrameModel CreepTestBeam(double length, int n, bool clamped) {
    FrameModel frame;
    CreepTestSpan(frame, 1, 1, 0.0, length, n);
    if (clamped) {
        frame.supports.push_back({1, {true, true, true, true, true, true}});
        frame.supports.push_back({n + 1, {true, true, true, true, true, true}});
    } else {
        frame.supports.push_back({1, {true, true, true, true, false, false}});
        frame.supports.push_back({n + 1, {false, true, true, true, false, false}});
    }
    return frame;
}

solver::LoadCase CreepTestWeight(const FrameModel& frame) {
    solver::LoadCase weight;
    weight.name = "结构重力";
    for (const solver::FrameElement& element : frame.elements)
        weight.uniformLoads.push_back({element.id, {0.0, 0.0, -kCreepTestLoad}});
    return weight;
}

LoadCaseResult CreepTestSolve(FrameModel frame, const solver::LoadCase& loads) {
    frame.loadCases = {loads};
    std::vector<LoadCaseResult> results;
    EXPECT_TRUE(solver::SolveFrame(frame, results));
    return results.empty() ? LoadCaseResult{} : results.front();
}

// C50 (fcu,k = 50 MPa) of notional thickness 300 mm at 80 % humidity, cast
// 28 days before the clock starts, drying from 3 days.
CreepConcrete CreepTestConcrete() {
    CreepConcrete concrete;
    concrete.castDay = -28.0;
    concrete.shrinkAge = 3.0;
    concrete.gradeStrength = 50.0;
    concrete.thicknessMm = 300.0;
    concrete.humidity = 0.8;
    return concrete;
}

void CreepTestAllConcrete(StageCreepShrinkage& creep, const FrameModel& frame, const CreepConcrete& concrete) {
    for (const solver::FrameElement& element : frame.elements) creep.SetConcrete(element.id, concrete);
}

TEST(StageCreepShrinkage, ASimpleSpanUnderItsSustainedWeightOnlySagsMoreByTheCodesCreepCoefficient) {
    // 30 m in 20 elements, loaded at 28 days and left for 3650 days. Annex C
    // of the highway concrete code with fcm = 0.8·50 + 8 = 48 MPa, h/h0 = 3,
    // RH = 0.8: φRH = 1 + 0.2/(0.46·3^(1/3)) = 1.301461, β(fcm) =
    // 5.3/√4.8 = 2.419108, β(t0) = 1/(0.1 + 28^0.2) = 0.488450, βH =
    // 150·(1 + 0.96^18)·3 + 250 = 915.82, βc = (3650/(915.82 + 3650))^0.3 =
    // 0.935044; φ = 1.437932. A determinate span takes no creep forces; it
    // deflects by φ times the elastic 5wL⁴/384EI, less what the mean
    // curvature per element leaves out of a parabolic moment: ΣM'·h³/12
    // against the unit moment's slope ±1/2, a share 0.8/n² = 0.002.
    const double L = 30.0, phi = 1.437932;
    const int n = 20;
    const FrameModel frame = CreepTestBeam(L, n, false);
    StageCreepShrinkage creep(solver::CodeCreepLaws());
    CreepTestAllConcrete(creep, frame, CreepTestConcrete());
    creep.AddSustained(frame, CreepTestSolve(frame, CreepTestWeight(frame)), 0.0);
    LoadCaseResult shrinkage, creepIncrement;
    ASSERT_TRUE(creep.Solve(frame, 0.0, 3650.0, false, true, shrinkage, creepIncrement));
    const double elastic = 5.0 * kCreepTestLoad * std::pow(L, 4) / (384.0 * kCreepTestGirder.EIy);
    EXPECT_NEAR(creepIncrement.elements[n / 2 - 1].right.displacement[kCreepTestDz],
                -phi * elastic * (1.0 - 0.8 / (n * n)), 1e-6 * elastic);
    for (const solver::ElementResult& element : creepIncrement.elements) {
        EXPECT_NEAR(element.left.force[kCreepTestMy], 0.0, 1e-3);
        EXPECT_NEAR(element.left.force[kCreepTestN], 0.0, 1e-3);
    }
    for (const solver::SupportResult& support : creepIncrement.supports)
        EXPECT_NEAR(support.force[kCreepTestDz], 0.0, 1e-3);
    // With shrinkage off its case is zero.
    EXPECT_NEAR(shrinkage.elements[n - 1].right.displacement[kCreepTestDx], 0.0, 1e-15);
}

TEST(StageCreepShrinkage, ShrinkageShortensAFreeSpanAndPullsOnAClampedOne) {
    // The same concrete from 28 to 3678 days: εcs0 = (160 + 10·5·(9 − 4.8))
    // ·1e-6 · 1.55·(1 − 0.8³) = 279.868e-6, βs = √((t − 3)/(350·9 + t − 3)) =
    // 0.733799 at 3678 and 0.088736 at 28 days; Δεcs = 180.5327e-6. A free
    // span shortens by Δεcs·L and carries nothing; a clamped one is held at
    // its length and carries the tension N = −EA·Δεcs (compression
    // positive).
    const double L = 30.0, strain = 180.5327e-6;
    struct Row {
        bool clamped;
        double shortening;
        double force;
    };
    for (const Row row : {Row{false, strain * L, 0.0}, Row{true, 0.0, -kCreepTestGirder.EA * strain}}) {
        SCOPED_TRACE(row.clamped ? "clamped" : "simple");
        const FrameModel frame = CreepTestBeam(L, 4, row.clamped);
        StageCreepShrinkage creep(solver::CodeCreepLaws());
        CreepTestAllConcrete(creep, frame, CreepTestConcrete());
        LoadCaseResult shrinkage, creepIncrement;
        ASSERT_TRUE(creep.Solve(frame, 0.0, 3650.0, true, false, shrinkage, creepIncrement));
        EXPECT_NEAR(shrinkage.elements[3].right.displacement[kCreepTestDx], -row.shortening, 1e-9);
        for (const solver::ElementResult& element : shrinkage.elements) {
            EXPECT_NEAR(element.left.force[kCreepTestN], row.force, 1e-4 * std::abs(row.force) + 1e-3);
            EXPECT_NEAR(element.right.force[kCreepTestMy], 0.0, 1e-3);
        }
    }
}

// Dischinger's rate-of-creep law: one curve for every age, φ(t, τ) =
// Φ(t) − Φ(τ) with Φ(t) = φ∞·(1 − e^(−t/T)) (the shape φ∞·(e^(−βτ) −
// e^(−βt)), β = 1/T), and a shrinkage of the same shape, εsh(t) =
// εs∞·(1 − e^(−t/T)): the method's closed forms then hold. φ∞ = 2.5 and
// T = 300 days give φ(3650, 28) = 2.5·(e^(−28/300) − e^(−3650/300)) = 2.28, a
// realistic member's.
constexpr double kCreepTestPhi = 2.5, kCreepTestDays = 300.0, kCreepTestShrink = 300e-6;

double CreepTestPhi(double age) { return kCreepTestPhi * (1.0 - std::exp(-age / kCreepTestDays)); }

CreepLaws CreepTestRateOfCreep() {
    CreepLaws laws;
    laws.creep = [](const CreepConcrete&, double t, double tau) {
        return t > tau ? CreepTestPhi(t) - CreepTestPhi(tau) : 0.0;
    };
    laws.shrinkage = [](const CreepConcrete&, double t) { return kCreepTestShrink * CreepTestPhi(t) / kCreepTestPhi; };
    return laws;
}

// Two simple spans of 30 m in n elements each, and the same made
// continuous over the middle support: the second span's first element
// takes the first span's end node, its own first node goes.
struct CreepTestTwoSpans {
    FrameModel simple;
    FrameModel continuous;
};

CreepTestTwoSpans CreepTestSpans(double L, int n) {
    CreepTestTwoSpans spans;
    FrameModel& simple = spans.simple;
    CreepTestSpan(simple, 1, 1, 0.0, L, n);
    CreepTestSpan(simple, n + 2, n + 1, L, L, n);
    simple.supports.push_back({1, {true, true, true, true, false, false}});
    simple.supports.push_back({n + 1, {false, true, true, true, false, false}});
    simple.supports.push_back({n + 2, {true, true, true, true, false, false}});
    simple.supports.push_back({2 * n + 2, {false, true, true, true, false, false}});
    spans.continuous = simple;
    spans.continuous.elements[n].leftNode = n + 1;
    spans.continuous.nodes.erase(spans.continuous.nodes.begin() + n + 1);
    spans.continuous.supports.erase(spans.continuous.supports.begin() + 2);
    return spans;
}

// The primary moment of a straight tendon at a constant eccentricity below
// the axis, −P·e (N·m, hogging) over each simple span: a couple at each
// span end, +M about global Y on the left end making a moment M.
solver::LoadCase CreepTestPrestress(int n, double primary) {
    solver::LoadCase prestress;
    prestress.name = "预应力";
    for (const int node : {1, n + 2}) prestress.nodalLoads.push_back({node, {0.0, 0.0, 0.0, 0.0, primary, 0.0}});
    for (const int node : {n + 1, 2 * n + 2}) prestress.nodalLoads.push_back({node, {0.0, 0.0, 0.0, 0.0, -primary, 0.0}});
    return prestress;
}

// The elements of a span of the two: the mean curvature per element leaves
// a share of order 1/n² of the redundant's rotation out, near 0.05 % here.
constexpr int kCreepTestSpanElements = 40;

// The pier moment (N·m) that creep gives to two spans loaded at the age
// of 28 days, made continuous at 60 days and seen at 3650 days.
double CreepTestPierMoment(const CreepLaws& laws, const CreepConcrete& concrete, const solver::LoadCase& load,
                           int subSteps) {
    const int n = kCreepTestSpanElements;
    const CreepTestTwoSpans spans = CreepTestSpans(30.0, n);
    CreepConcrete cast = concrete;
    cast.castDay = -28.0;
    StageCreepShrinkage creep(laws, subSteps);
    CreepTestAllConcrete(creep, spans.simple, cast);
    creep.AddSustained(spans.simple, CreepTestSolve(spans.simple, load), 0.0);
    LoadCaseResult shrinkage, before, after;
    EXPECT_TRUE(creep.Solve(spans.simple, 0.0, 32.0, false, true, shrinkage, before));
    // Determinate until the joint: no creep forces.
    EXPECT_NEAR(before.elements[n - 1].right.force[kCreepTestMy], 0.0, 1e-3);
    EXPECT_TRUE(creep.Solve(spans.continuous, 32.0, 3622.0, false, true, shrinkage, after));
    if (after.elements.size() <= static_cast<size_t>(n)) return 0.0;
    // The joint's two sides carry one moment; the creep forces are
    // self-equilibrated, the reactions add to nothing.
    EXPECT_NEAR(after.elements[n].left.force[kCreepTestMy], after.elements[n - 1].right.force[kCreepTestMy],
                1e-6 * std::abs(after.elements[n - 1].right.force[kCreepTestMy]));
    double vertical = 0.0;
    for (const solver::SupportResult& support : after.supports) vertical += support.force[kCreepTestDz];
    EXPECT_NEAR(vertical, 0.0, 1e-3);
    return after.elements[n - 1].right.force[kCreepTestMy];
}

TEST(StageCreepShrinkage, TwoSpansMadeContinuousReachDischingersPierMoment) {
    // After the joint the relative rotation there stays as it was: the
    // free creep of the simple spans' moments, θ0·dΦ, and the redundant's,
    // f·(dX + X·dΦ) with f = 2L/3EI, add to nothing, so dX/dΦ = Xc − X with
    // Xc = −θ0/f the continuous beam's pier moment, and X = Xc·(1 −
    // e^(−ΔΦ)), ΔΦ = Φ(3650) − Φ(60) = 2.5·(e^(−0.2) − e^(−12.1667)) =
    // 2.5·(0.818731 − 0.000005) = 2.046814, 1 − e^(−ΔΦ) = 0.870854.
    // Self-weight w: θ0 = 2·wL³/24EI, Xc = −wL²/8 = −11250 kN·m for w = 100
    // kN/m. A straight tendon's primary moment M0 = −P·e = −20000 kN·m on both
    // spans: θ0 = 2·M0·L/2EI, Xc = −1.5·M0 = +30000 kN·m (the continuous
    // beam's secondary moment). The steps reach it within 0.2 %.
    const double L = 30.0, reached = 0.870854, primary = -2e7;
    const CreepTestTwoSpans spans = CreepTestSpans(L, kCreepTestSpanElements);
    struct Row {
        const char* name;
        solver::LoadCase load;
        double continuous;  // N·m
    };
    const Row rows[] = {{"self-weight", CreepTestWeight(spans.simple), -kCreepTestLoad * L * L / 8.0},
                        {"prestress", CreepTestPrestress(kCreepTestSpanElements, primary), -1.5 * primary}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.load.nodalLoads.size()) {
            // The couples do make the primary moment.
            const LoadCaseResult elastic = CreepTestSolve(spans.simple, row.load);
            ASSERT_NEAR(elastic.elements[kCreepTestSpanElements / 2].right.force[kCreepTestMy], primary,
                        1e-6 * std::abs(primary));
        }
        const double expected = row.continuous * reached;
        const double pier =
            CreepTestPierMoment(CreepTestRateOfCreep(), CreepConcrete{}, row.load, solver::kCreepSubStepsPerStage);
        EXPECT_NEAR(pier, expected, 0.002 * std::abs(expected));
    }
}

// C40 (fcu,k = 40 MPa) of notional thickness 250 mm at 70 % humidity.
// JTG 3362-2018 C.2.1: fcm = 0.8·40 + 8 = 40 MPa, h/h0 = 2.5; φRH = 1 +
// (1 − 0.7)/(0.46·2.5^(1/3)) = 1.480526; β(fcm) = 5.3/√(40/10) = 2.65; βH =
// 150·(1 + (1.2·0.7)^18)·2.5 + 250 = 150·1.043395·2.5 + 250 = 641.26;
// φ(t, t0) = φRH·β(fcm)·β(t0)·βc(t − t0), β(t0) = 1/(0.1 + t0^0.2), βc =
// ((t − t0)/(βH + t − t0))^0.3. At t0 = 28: β(t0) = 0.488450, βc(3622) =
// 0.952274, φ(3650, 28) = 1.824919; βc(32) = 0.400950, φ(60, 28) =
// 0.768373. At t0 = 60: β(t0) = 0.422309, βc(3590) = 0.951892, φ(3650, 60)
// = 1.577175.
CreepConcrete CreepTestRealisticConcrete() {
    CreepConcrete concrete;
    concrete.gradeStrength = 40.0;
    concrete.thicknessMm = 250.0;
    concrete.humidity = 0.7;
    return concrete;
}

TEST(StageCreepShrinkage, TheCodesCreepRedistributesAMomentThatHalvingTheStepsKeepsWithinTwoPerMille) {
    // The two spans of the closed form above under self-weight, with the
    // code's coefficients, whose curves differ by age and have no closed
    // form. The step's error shows in halving the sub-steps (24 to 48): the
    // pier moment moves by less than 0.2 %. The age-adjusted effective
    // modulus method of Trost–Bažant bounds it: X = Xc·(φ(3650, 28) −
    // φ(60, 28))/(1 + χ·φ(3650, 60)) = −11250·(1.824919 − 0.768373)/(1 +
    // 0.8·1.577175) = −11250·1.056546/2.261740 = −11250·0.467139 = −5255.3
    // kN·m with χ = 0.8; the ageing coefficient that these ages take is a
    // little below 0.8 (about 0.77), so the step's value lies above it by
    // 1 % to 3 %.
    const CreepTestTwoSpans spans = CreepTestSpans(30.0, kCreepTestSpanElements);
    const solver::LoadCase weight = CreepTestWeight(spans.simple);
    const double steps24 = CreepTestPierMoment(solver::CodeCreepLaws(), CreepTestRealisticConcrete(), weight, 24);
    const double steps48 = CreepTestPierMoment(solver::CodeCreepLaws(), CreepTestRealisticConcrete(), weight, 48);
    EXPECT_NEAR(steps24, steps48, 0.002 * std::abs(steps48));
    const double trostBazant = -kCreepTestLoad * 30.0 * 30.0 / 8.0 * 0.467139;
    EXPECT_GT(steps48 / trostBazant, 1.01);
    EXPECT_LT(steps48 / trostBazant, 1.03);
}

TEST(StageCreepShrinkage, ConcretesThatDifferInAnyOneFieldCreepEachByItsOwnLaw) {
    // Two simple spans of 30 m side by side, each on supports of its own,
    // under their sustained weight from the age of 28 days to 3650: one
    // concrete differs from the other in a single field, and the law lets
    // only the first creep. A determinate span deflects by ΔΦ times the
    // elastic 5wL⁴/384EI less the share 0.8/n² that the mean curvature per
    // element leaves out (as above), ΔΦ = 2.5·(e^(−28/300) − e^(−3650/300))
    // = 2.277212 (the rate-of-creep law above); the other does not move.
    const double L = 30.0, reached = 2.277212;
    const int n = 20;
    const FrameModel frame = CreepTestSpans(L, n).simple;
    struct Row {
        const char* field;
        double CreepConcrete::*member;
        double other;
    };
    const Row rows[] = {{"cast day", &CreepConcrete::castDay, -29.0},
                        {"drying age", &CreepConcrete::shrinkAge, 4.0},
                        {"grade", &CreepConcrete::gradeStrength, 40.0},
                        {"thickness", &CreepConcrete::thicknessMm, 301.0},
                        {"humidity", &CreepConcrete::humidity, 0.7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        const CreepConcrete creeping = CreepTestConcrete();
        CreepConcrete still = creeping;
        still.*row.member = row.other;
        CreepLaws laws = CreepTestRateOfCreep();
        const auto rate = laws.creep;
        laws.creep = [rate, row, creeping](const CreepConcrete& c, double t, double tau) {
            return c.*row.member == creeping.*row.member ? rate(c, t, tau) : 0.0;
        };
        StageCreepShrinkage creep(laws);
        for (const solver::FrameElement& element : frame.elements)
            creep.SetConcrete(element.id, element.id <= n ? creeping : still);
        creep.AddSustained(frame, CreepTestSolve(frame, CreepTestWeight(frame)), 0.0);
        LoadCaseResult shrinkage, creepIncrement;
        ASSERT_TRUE(creep.Solve(frame, 0.0, 3622.0, false, true, shrinkage, creepIncrement));
        const double elastic = 5.0 * kCreepTestLoad * std::pow(L, 4) / (384.0 * kCreepTestGirder.EIy);
        EXPECT_NEAR(creepIncrement.elements[n / 2 - 1].right.displacement[kCreepTestDz],
                    -reached * elastic * (1.0 - 0.8 / (n * n)), 1e-6 * elastic);
        EXPECT_NEAR(creepIncrement.elements[n + n / 2 - 1].right.displacement[kCreepTestDz], 0.0, 1e-12 * elastic);
    }
}

TEST(StageCreepShrinkage, ASteelBarBesideACreepingColumnTakesOverItsLoadAndDoesNotCreep) {
    // A concrete strut (EAc = 1e10 N) and a steel bar (EAs = 2.5e9 N) side
    // by side between the same two nodes, under P = 1000 kN from the age of
    // 28 days to 3650. Both shorten alike: dNc/EAc + Nc·dΦ/EAc = dNs/EAs =
    // −dNc/EAs, so dNc/dΦ = −Nc·EAs/(EAc + EAs) = −0.2·Nc and Nc = 0.8·P·
    // e^(−0.2·ΔΦ), ΔΦ = 2.5·(e^(−28/300) − e^(−3650/300)) = 2.5·(0.910890 −
    // 0.000005) = 2.277212, e^(−0.455442) = 0.634167: the creep case moves
    // 0.8·P·(0.634167 − 1) = −292.666 kN off the concrete onto the steel.
    // Only the concrete's modulus may take the creep's factor.
    FrameModel frame;
    frame.nodes = {{1, 0.0, 0.0, 0.0}, {2, 5.0, 0.0, 0.0}};
    frame.elements.push_back({1, 1, 2, {1e10, 1e9, 1e9, 1e9}});
    solver::FrameElement bar{2, 1, 2, {2.5e9, 0.0, 0.0, 0.0}};
    bar.axialOnly = true;
    frame.elements.push_back(bar);
    frame.supports.push_back({1, {true, true, true, true, true, true}});
    frame.supports.push_back({2, {false, true, true, true, true, true}});
    solver::LoadCase load;
    load.nodalLoads.push_back({2, {-1e6, 0.0, 0.0, 0.0, 0.0, 0.0}});
    CreepConcrete concrete;
    concrete.castDay = -28.0;
    StageCreepShrinkage creep(CreepTestRateOfCreep());
    creep.SetConcrete(1, concrete);
    creep.AddSustained(frame, CreepTestSolve(frame, load), 0.0);
    LoadCaseResult shrinkage, creepIncrement;
    ASSERT_TRUE(creep.Solve(frame, 0.0, 3622.0, false, true, shrinkage, creepIncrement));
    const double moved = -292.666e3;  // N
    EXPECT_NEAR(creepIncrement.elements[0].left.force[kCreepTestN], moved, 0.002 * std::abs(moved));
    EXPECT_NEAR(creepIncrement.elements[1].left.force[kCreepTestN], -moved, 0.002 * std::abs(moved));
}

TEST(StageCreepShrinkage, CreepRelaxesTheTensionThatShrinkageRaisesInAClampedSpan) {
    // Held at its length from the age of 10 days to 10000: ε/E + creep of
    // the stress so far balances εsh, dσ/dΦ = E·εs∞/φ∞ − σ, so σ =
    // E·εs∞/φ∞·(1 − e^(−ΔΦ)) with ΔΦ = 2.5·(e^(−10/300) − e^(−10000/300)) =
    // 2.418040, 1 − e^(−ΔΦ) = 0.910904: the total tension is
    // EA·120e-6·0.910904, the shrinkage case alone EA·Δεsh = EA·300e-6·
    // (e^(−10/300) − e^(−10000/300)) = EA·290.1648e-6, creep giving back
    // the difference (within 0.5 %).
    const FrameModel frame = CreepTestBeam(30.0, 4, true);
    CreepConcrete concrete;
    concrete.castDay = -10.0;
    StageCreepShrinkage creep(CreepTestRateOfCreep());
    CreepTestAllConcrete(creep, frame, concrete);
    LoadCaseResult shrinkage, creepIncrement;
    ASSERT_TRUE(creep.Solve(frame, 0.0, 9990.0, true, true, shrinkage, creepIncrement));
    const double EA = kCreepTestGirder.EA;
    const double total = -EA * 120e-6 * 0.910904;
    EXPECT_NEAR(shrinkage.elements[0].left.force[kCreepTestN], -EA * 290.1648e-6, 1e-5 * EA * 290.1648e-6);
    EXPECT_NEAR(shrinkage.elements[0].left.force[kCreepTestN] + creepIncrement.elements[0].left.force[kCreepTestN],
                total, 0.005 * std::abs(total));
}

}  // namespace
