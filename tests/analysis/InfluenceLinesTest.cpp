#include "analysis/InfluenceLines.h"
#include "analysis/LaneLoading.h"
#include "analysis/FrameSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "codes/rules/CGuiFanP0.h"
#include "codes/rules/CVLGuiFanRule.h"

namespace influence_lines_test {

using solver::DeckLoadPoint;
using solver::FrameModel;
using solver::InfluenceLane;

constexpr int kInfluenceLinesTestQz = 2, kInfluenceLinesTestMy = 4, kInfluenceLinesTestFz = 2, kInfluenceLinesTestDz = 2;
// C50 (Ec 3.45e4 MPa) 1000 × 2000 mm: I = 1 × 2³ / 12 m⁴.
constexpr double kInfluenceLinesTestE = 3.45e10;
constexpr double kInfluenceLinesTestI = 2.0 / 3.0;
constexpr double kQk = 10500.0;   // N/m
constexpr double kPk = 320000.0;  // N, 2 × (30 + 130) kN

// A girder along x of the given spans, six 5 m elements a span, held
// vertically at each span end and along x at the first.
FrameModel Girder(int spans) {
    FrameModel frame;
    const int elements = 6 * spans;
    for (int i = 0; i <= elements; ++i) frame.nodes.push_back({i + 1, 5.0 * i, 0.0, 0.0});
    for (int i = 0; i < elements; ++i) {
        solver::FrameElement element;
        element.id = i + 1;
        element.leftNode = i + 1;
        element.rightNode = i + 2;
        element.stiffness = {kInfluenceLinesTestE * 2.0, 0.4 * kInfluenceLinesTestE * 0.4, kInfluenceLinesTestE * kInfluenceLinesTestI, kInfluenceLinesTestE * 2.0 / 12.0};
        frame.elements.push_back(element);
    }
    for (int span = 0; span <= spans; ++span)
        frame.supports.push_back({6 * span + 1, {span == 0, true, true, true, false, false}});
    return frame;
}

std::vector<int> DeckOf(const FrameModel& frame) {
    std::vector<int> ids;
    for (const auto& element : frame.elements) ids.push_back(element.id);
    return ids;
}

struct GirderLines {
    std::vector<DeckLoadPoint> points;
    InfluenceLane lane;
};

GirderLines Solve(int spans) {
    const FrameModel frame = Girder(spans);
    GirderLines lines;
    std::vector<InfluenceLane> lanes;
    EXPECT_TRUE(solver::MakeDeckLoadPoints(frame, DeckOf(frame), 0.0, lines.points));
    EXPECT_TRUE(solver::SolveInfluenceLines(frame, lines.points, {0.0}, lanes));
    EXPECT_EQ(lanes.size(), 1u);
    if (!lanes.empty()) lines.lane = lanes.front();
    return lines;
}

// The line of an end force of an element (index from 0) over the positions.
std::vector<double> ForceLine(const InfluenceLane& lane, size_t element, bool right, int component) {
    std::vector<double> line;
    for (const auto& result : lane.positions) {
        const auto& end = right ? result.elements[element].right : result.elements[element].left;
        line.push_back(end.force[component]);
    }
    return line;
}

std::vector<double> Distances(const std::vector<DeckLoadPoint>& points) {
    std::vector<double> distances;
    for (const auto& point : points) distances.push_back(point.distance);
    return distances;
}

TEST(InfluenceLines, SimpleSpanLinesJumpAtTheLoadedEnd) {
    const GirderLines lines = Solve(1);
    ASSERT_EQ(lines.points.size(), 12u);
    // Element 3's right end and element 4's left end both stand at 15 m.
    EXPECT_DOUBLE_EQ(lines.points[5].distance, 15.0);
    EXPECT_EQ(lines.points[5].element, 3);
    EXPECT_TRUE(lines.points[5].rightEnd);
    EXPECT_DOUBLE_EQ(lines.points[6].distance, 15.0);
    EXPECT_EQ(lines.points[6].element, 4);
    const auto moment = ForceLine(lines.lane, 2, true, kInfluenceLinesTestMy);
    const auto shear = ForceLine(lines.lane, 2, true, kInfluenceLinesTestQz);
    // M at mid-span for a unit load at a ≤ L/2: a/2 (per N: m).
    EXPECT_NEAR(moment[5], 7.5, 1e-9);
    EXPECT_NEAR(moment[6], 7.5, 1e-9);
    EXPECT_NEAR(moment[2], 5.0 * 15.0 / 30.0, 1e-9);  // a = 5 m
    // Qz = dM/dx at 15 m: −a/L with the load on the element, (L − a)/L beyond.
    EXPECT_NEAR(shear[5], -0.5, 1e-9);
    EXPECT_NEAR(shear[6], 0.5, 1e-9);
    EXPECT_NEAR(shear[2], -5.0 / 30.0, 1e-9);
    // Element 1's own load at its left end is all its shear there, and the
    // support's reaction.
    EXPECT_NEAR(ForceLine(lines.lane, 0, false, kInfluenceLinesTestQz)[0], 1.0, 1e-9);
    EXPECT_NEAR(lines.lane.positions[0].supports[0].force[kInfluenceLinesTestFz], 1.0, 1e-9);
    EXPECT_NEAR(lines.lane.positions[4].supports[0].force[kInfluenceLinesTestFz], 2.0 / 3.0, 1e-9);
    // −L³/48EI at mid-span under the load there.
    EXPECT_NEAR(lines.lane.positions[6].elements[2].right.displacement[kInfluenceLinesTestDz], -27000.0 / (48.0 * kInfluenceLinesTestE * kInfluenceLinesTestI), 1e-13);
    EXPECT_NEAR(-27000.0 / (48.0 * kInfluenceLinesTestE * kInfluenceLinesTestI), -2.4457e-8, 1e-12);
}

TEST(InfluenceLines, SimpleSpanExtremesKeepTheirConcurrentForces) {
    const GirderLines lines = Solve(1);
    const auto distances = Distances(lines.points);
    const std::vector<double> ones(distances.size(), 1.0);
    const auto moment = ForceLine(lines.lane, 2, true, kInfluenceLinesTestMy);
    const auto shear = ForceLine(lines.lane, 2, true, kInfluenceLinesTestQz);

    // 320 × 7.5 + 10.5 × 112.5 kN·m, with the concentrated load on element 3.
    const auto maxMoment = solver::PlaceLaneLoad(distances, ones, moment, 1, kQk, kPk);
    EXPECT_NEAR(maxMoment.Effect(moment), 3581.25e3, 1e-3);
    EXPECT_NEAR(maxMoment.Effect(shear), -160e3, 1e-3);
    EXPECT_NEAR(solver::PlaceLaneLoad(distances, ones, moment, -1, kQk, kPk).Effect(moment), 0.0, 1e-6);

    // 1.2 × 320 × 0.5 + 10.5 × 3.75 kN, and its moment 2880 + 590.625 kN·m.
    const auto maxShear = solver::PlaceLaneLoad(distances, ones, shear, 1, kQk, 1.2 * kPk);
    EXPECT_NEAR(maxShear.Effect(shear), 231.375e3, 1e-3);
    EXPECT_NEAR(maxShear.Effect(moment), 3470.625e3, 1e-3);

    // 1.2 × 320 + 10.5 × 15 kN at the start, in element 1 and in the support.
    const auto startShear = ForceLine(lines.lane, 0, false, kInfluenceLinesTestQz);
    EXPECT_NEAR(solver::PlaceLaneLoad(distances, ones, startShear, 1, kQk, 1.2 * kPk).Effect(startShear), 541.5e3,
                1e-3);
    std::vector<double> reaction;
    for (const auto& result : lines.lane.positions) reaction.push_back(result.supports[0].force[kInfluenceLinesTestFz]);
    EXPECT_NEAR(solver::PlaceLaneLoad(distances, ones, reaction, 1, kQk, 1.2 * kPk).Effect(reaction), 541.5e3, 1e-3);
}

TEST(InfluenceLines, TwoSpanPierMomentLine) {
    const GirderLines lines = Solve(2);
    ASSERT_EQ(lines.points.size(), 24u);
    const auto pier = ForceLine(lines.lane, 5, true, kInfluenceLinesTestMy);
    // −a(L² − a²)/4L² at a = 5 … 25 m, mirrored in the second span.
    const double expected[] = {-1.215278, -2.222222, -2.8125, -2.777778, -1.909722};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(pier[2 * k + 1], expected[k], 1e-6) << k;
        EXPECT_NEAR(pier[22 - 2 * k - 1], expected[k], 1e-6) << k;
    }
    const auto distances = Distances(lines.points);
    const std::vector<double> ones(distances.size(), 1.0);
    // The uniform load on both spans (10.5 × 109.375 between the positions)
    // and the concentrated load at 15 m.
    EXPECT_NEAR(solver::PlaceLaneLoad(distances, ones, pier, -1, kQk, kPk).Effect(pier), -2048.4375e3, 1e-3);
    EXPECT_NEAR(solver::PlaceLaneLoad(distances, ones, pier, 1, kQk, kPk).Effect(pier), 0.0, 1e-6);
}

TEST(InfluenceLines, OffsetLaneTwistsTheGirderOnly) {
    const FrameModel frame = Girder(1);
    std::vector<DeckLoadPoint> points;
    std::vector<InfluenceLane> lanes;
    ASSERT_TRUE(solver::MakeDeckLoadPoints(frame, DeckOf(frame), 0.0, points));
    ASSERT_TRUE(solver::SolveInfluenceLines(frame, points, {1.875, 5.625}, lanes));
    ASSERT_EQ(lanes.size(), 2u);
    // A load 1.875 m left of the axis at 15 m: the same bending, a torsion
    // of 1.875 N·m taken half by each support (−e·t about x).
    const auto& result = lanes[0].positions[6];
    EXPECT_NEAR(result.elements[2].right.force[kInfluenceLinesTestMy], 7.5, 1e-9);
    EXPECT_NEAR(std::abs(result.elements[2].right.force[3]), 1.875 / 2.0, 1e-9);
    EXPECT_NEAR(std::abs(lanes[1].positions[6].elements[2].right.force[3]), 5.625 / 2.0, 1e-9);
    EXPECT_NEAR(lanes[1].positions[6].elements[2].right.force[kInfluenceLinesTestMy], 7.5, 1e-9);
}

// Two 30 m spans whose middle node hangs rigidly from a 7 m pier fixed at
// its foot, whose far end rests through a rigid link on a bearing node held
// in every direction, and whose node at 15 m stands on a vertical spring of
// 5e7 N/m under a support that fixes nothing: every way a line reaches a
// reaction (a fixed node, a coupled one, a grounded spring).
FrameModel InfluenceLinesTestPierFrame() {
    FrameModel frame = Girder(2);
    frame.supports = {{1, {true, true, true, true, false, false}}};
    frame.nodes.push_back({100, 30.0, 0.0, -1.0});
    frame.nodes.push_back({101, 30.0, 0.0, -8.0});
    frame.nodes.push_back({200, 60.0, 0.0, -0.5});
    solver::FrameElement pier = frame.elements.front();
    pier.id = 50;
    pier.leftNode = 100;
    pier.rightNode = 101;
    frame.elements.push_back(pier);
    frame.restraints.push_back({100, 7, {true, true, true, true, true, true}});
    frame.restraints.push_back({200, 13, {false, true, true, true, false, false}});
    frame.supports.push_back({101, {true, true, true, true, true, true}});
    frame.supports.push_back({200, {true, true, true, true, true, true}});
    frame.supports.push_back({4, {}});
    frame.springs.push_back({4, 0, {0.0, 0.0, 5e7, 0.0, 0.0, 0.0}});
    return frame;
}

// By reciprocity each effect's line is the work of the unit load on the
// displacements of the effect's dual load (Maxwell–Betti): on any frame the
// lines must be, value for value, what the unit load gives solved as its own
// load case, here on two lanes, the second 1.5 m left of the axis.
TEST(InfluenceLines, ReciprocalLinesAreTheUnitLoadsOwnSolves) {
    const FrameModel frame = InfluenceLinesTestPierFrame();
    std::vector<int> deck = DeckOf(frame);
    deck.pop_back();  // the pier
    const std::vector<DeckLoadPoint> points = solver::WithThirdsOfElements([&] {
        std::vector<DeckLoadPoint> ends;
        EXPECT_TRUE(solver::MakeDeckLoadPoints(frame, deck, 0.0, ends));
        return ends;
    }());
    const std::vector<double> offsets{0.0, 1.5};
    std::vector<InfluenceLane> lanes;
    ASSERT_TRUE(solver::SolveInfluenceLines(frame, points, offsets, lanes));
    FrameModel direct = frame;
    for (const double offset : offsets) {
        for (const DeckLoadPoint& point : points) {
            solver::ElementLoad load;
            load.element = point.element;
            load.start = load.end = point.ratio;
            load.startValues[kInfluenceLinesTestFz] = -1.0;
            load.startValues[3] = -offset;  // −e·t about x, the deck along x
            load.endValues = load.startValues;
            direct.loadCases.push_back({});
            direct.loadCases.back().elementLoads.push_back(load);
        }
    }
    std::vector<solver::LoadCaseResult> solved;
    ASSERT_TRUE(solver::SolveFrame(direct, solved));
    ASSERT_EQ(lanes.size(), 2u);
    // Forces within 1e-9 N or N·m of a unit load, displacements within
    // 1e-9 of the largest.
    const auto near = [](const solver::Six& a, const solver::Six& b, double tolerance) {
        for (size_t k = 0; k < 6; ++k) {
            if (!(std::fabs(a[k] - b[k]) <= tolerance)) return false;
        }
        return true;
    };
    double largest = 0.0;
    for (const auto& result : solved) {
        for (const auto& element : result.elements) {
            for (double value : element.left.displacement) largest = std::max(largest, std::fabs(value));
        }
    }
    ASSERT_GT(largest, 0.0);
    for (size_t lane = 0; lane < 2; ++lane) {
        for (size_t p = 0; p < points.size(); ++p) {
            const auto& own = solved[lane * points.size() + p];
            const auto& line = lanes[lane].positions[p];
            for (size_t e = 0; e < own.elements.size(); ++e) {
                for (const bool left : {true, false}) {
                    const auto& a = left ? own.elements[e].left : own.elements[e].right;
                    const auto& b = left ? line.elements[e].left : line.elements[e].right;
                    EXPECT_TRUE(near(a.force, b.force, 1e-9)) << "lane " << lane << " position " << p << " element " << e;
                    EXPECT_TRUE(near(a.displacement, b.displacement, 1e-9 * largest)) << lane << " " << p << " " << e;
                }
            }
            for (size_t s = 0; s < own.supports.size(); ++s) {
                EXPECT_TRUE(near(own.supports[s].force, line.supports[s].force, 1e-9))
                    << "lane " << lane << " position " << p << " support " << s;
            }
        }
    }
    // The spring's force −k·u pushes the girder up under a load beside it
    // (13.3 m, its node at 15 m).
    EXPECT_GT(lanes[0].positions[10].supports[3].force[kInfluenceLinesTestFz], 0.0);
}

// A 40 m simple span in 4000 elements of 10 mm (EI = 1e10 N·m²): the lines
// of its mid-span node and section keep the hand values however finely the
// span is divided, where the plain solve of a stiffness this ill-conditioned
// misses them in the fourth digit.
TEST(InfluenceLines, AFinelyDividedSpansLinesKeepTheHandValues) {
    constexpr int kElements = 4000;
    constexpr double kSpan = 40.0;  // m
    constexpr double kEI = 1e10;    // N·m²
    FrameModel frame;
    for (int node = 0; node <= kElements; ++node) frame.nodes.push_back({node + 1, kSpan * node / kElements, 0.0, 0.0});
    for (int element = 1; element <= kElements; ++element) {
        solver::FrameElement beam;
        beam.id = element;
        beam.leftNode = element;
        beam.rightNode = element + 1;
        beam.stiffness = {1e11, 5e9, kEI, 2e10};
        frame.elements.push_back(beam);
    }
    frame.supports.push_back({1, {true, true, true, true, false, false}});
    frame.supports.push_back({kElements + 1, {false, true, true, false, false, false}});
    std::vector<DeckLoadPoint> points;
    ASSERT_TRUE(solver::MakeDeckLoadPoints(frame, DeckOf(frame), 0.0, points));
    solver::InfluenceLineSolver lines;
    ASSERT_TRUE(lines.Build(frame, points, {0.0}));
    std::vector<solver::Six> node;  // the one lane's
    std::vector<std::vector<solver::ElementResult>> section;
    ASSERT_TRUE(lines.NodeLines(kElements / 2 + 1, node));
    ASSERT_TRUE(lines.ElementForceLines(kElements / 2 - 1, section));
    // Positions 2(e − 1) and 2e − 1 are element e's ends: 3999 is the right
    // end of element 2000 at x = 20 m, 1999 that of element 1000 at a = 10 m.
    constexpr size_t kMiddle = 3999, kQuarter = 1999;
    ASSERT_DOUBLE_EQ(points[kMiddle].distance, 20.0);
    ASSERT_DOUBLE_EQ(points[kQuarter].distance, 10.0);
    // Deflection at mid-span under 1 N at mid-span: L³/48EI = 64000 / 4.8e11
    // = 1.33333e-7 m; under 1 N at a = 10 m, a(L − x)(2Lx − x² − a²)/6LEI
    // = 10 · 20 · (1600 − 400 − 100) / 2.4e12 = 220000 / 2.4e12 = 9.16667e-8 m.
    const double middle = kSpan * kSpan * kSpan / (48.0 * kEI);
    const double quarter = 10.0 * 20.0 * (1600.0 - 400.0 - 100.0) / (6.0 * kSpan * kEI);
    EXPECT_NEAR(node[kMiddle][kInfluenceLinesTestDz], -middle, 1e-7 * middle);
    EXPECT_NEAR(node[kQuarter][kInfluenceLinesTestDz], -quarter, 1e-7 * quarter);
    // Mid-span moment: PL/4 = 10 N·m per N under the load at mid-span,
    // a(L − x)/L = 10 · 20 / 40 = 5 N·m per N under the load at 10 m.
    EXPECT_NEAR(section[0][kMiddle].right.force[kInfluenceLinesTestMy], 10.0, 1e-7 * 10.0);
    EXPECT_NEAR(section[0][kQuarter].right.force[kInfluenceLinesTestMy], 5.0, 1e-7 * 5.0);
    // The same section's forces from its nodes' lines (nodes 2000 and 2001)
    // keep them too, and every force agrees with the dual solve's, the load
    // at mid-span standing on the element's own end (3999) or the next
    // one's (4000): the shears, which the element's stiffness would give as
    // the difference of terms ten million times their size, to a millionth
    // only, come from their own solves.
    std::vector<solver::Six> left;
    std::vector<std::vector<solver::ElementResult>> fromNodes;
    ASSERT_TRUE(lines.NodeLines(kElements / 2, left));
    ASSERT_TRUE(lines.ElementForceLinesFromNodes(kElements / 2 - 1, left, node, fromNodes));
    EXPECT_NEAR(fromNodes[0][kMiddle].right.force[kInfluenceLinesTestMy], 10.0, 1e-7 * 10.0);
    EXPECT_NEAR(fromNodes[0][kQuarter].right.force[kInfluenceLinesTestMy], 5.0, 1e-7 * 5.0);
    for (const size_t p : {kQuarter, kMiddle, kMiddle + 1}) {
        for (int k = 0; k < 6; ++k) {
            const double dual = section[0][p].right.force[static_cast<size_t>(k)];
            EXPECT_NEAR(fromNodes[0][p].right.force[static_cast<size_t>(k)], dual, 1e-7 * std::max(1.0, std::fabs(dual)))
                << p << " " << k;
        }
    }
}

// A 6 m girder in 0.4 m elements, held at 0, 2 and 6 m: its lines are
// stored a metre apart at most, both ends of a node together, the deck's
// ends and the supports always: 0, then the first nodes 1 m on from the
// last kept (1.2, 3.2 after the support at 2.0, 4.4, 5.6) and 6.0.
TEST(InfluenceLines, StoredLinesKeepAMetreOfDeckHoweverFinelyDivided) {
    FrameModel frame;
    for (int i = 0; i <= 15; ++i) frame.nodes.push_back({i + 1, 0.4 * i, 0.0, 0.0});
    for (int i = 0; i < 15; ++i) {
        solver::FrameElement element;
        element.id = i + 1;
        element.leftNode = i + 1;
        element.rightNode = i + 2;
        element.stiffness = {1e10, 1e9, 1e9, 1e9};
        frame.elements.push_back(element);
    }
    frame.supports = {{1, {true, true, true, true, false, false}}, {6, {false, true, true, false, false, false}},
                      {16, {false, true, true, false, false, false}}};
    std::vector<DeckLoadPoint> ends;
    ASSERT_TRUE(solver::MakeDeckLoadPoints(frame, DeckOf(frame), 0.0, ends));
    const std::vector<DeckLoadPoint> points = solver::WithThirdsOfElements(ends);
    const std::vector<size_t> kept = solver::StoredLinePositions(frame, points, {1, 6, 16}, 1.0);
    const std::vector<double> expected{0.0, 1.2, 1.2, 2.0, 2.0, 3.2, 3.2, 4.4, 4.4, 5.6, 5.6, 6.0};
    ASSERT_EQ(kept.size(), expected.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_FALSE(points[kept[i]].interior) << i;
        EXPECT_NEAR(points[kept[i]].distance, expected[i], 1e-9) << i;
    }
    // The two positions of a node are the two elements' ends there.
    EXPECT_NE(points[kept[1]].element, points[kept[2]].element);
    // Elements longer than the spacing keep every end.
    EXPECT_EQ(solver::StoredLinePositions(frame, points, {}, 0.4).size(), 2u * 15u);
}

TEST(InfluenceLines, UnknownDeckElementFails) {
    const FrameModel frame = Girder(1);
    std::vector<DeckLoadPoint> points;
    EXPECT_FALSE(solver::MakeDeckLoadPoints(frame, {1, 99}, 0.0, points));
}

TEST(InfluenceLines, DeckElementAgainstTheDeckDirectionStartsAtItsRightEnd) {
    FrameModel frame = Girder(1);
    std::swap(frame.elements[1].leftNode, frame.elements[1].rightNode);
    std::vector<DeckLoadPoint> points;
    ASSERT_TRUE(solver::MakeDeckLoadPoints(frame, DeckOf(frame), 0.0, points));
    EXPECT_TRUE(points[2].rightEnd);
    EXPECT_FALSE(points[3].rightEnd);
    EXPECT_DOUBLE_EQ(points[3].distance, 10.0);
    EXPECT_DOUBLE_EQ(points[2].tangent[0], 1.0);
}

TEST(LaneLoading, UniformLoadFollowsTheFactorAcrossASignChange) {
    // m = 2ξ, η = 2ξ − 1 over 10 m: ∫ m·η where positive = 10 × 5/12 m, and
    // the concentrated load at the end where m·η = 2.
    const auto placement = solver::PlaceLaneLoad({0.0, 10.0}, {0.0, 2.0}, {-1.0, 1.0}, 1, 1.0, 100.0);
    EXPECT_NEAR(placement.Effect({-1.0, 1.0}), 50.0 / 12.0 + 200.0, 1e-9);
    // The same placement on a constant line: ∫ over ξ > 1/2 of 2ξ·10 = 7.5.
    EXPECT_NEAR(placement.Effect({1.0, 1.0}), 7.5 + 200.0, 1e-9);
    // A line that never has the sign takes nothing.
    const auto none = solver::PlaceLaneLoad({0.0, 10.0}, {1.0, 1.0}, {-1.0, -2.0}, 1, 1.0, 100.0);
    EXPECT_DOUBLE_EQ(none.Effect({1.0, 1.0}), 0.0);
}

// One 8 m piece of four positions (t = 0, 1/3, 2/3, 1) on the cubic
// η = t³ − t/4, whose values there are 0, −5/108, 7/54 and 3/4; q = 1 N/m,
// P = 100 N. η > 0 for t > 1/2: 8 × ∫ (t³ − t/4) dt from 1/2 to 1 =
// 8 × 9/64 = 1.125, and P at t = 1 (3/4): 76.125. η < 0 below: 8 × (−1/64)
// = −0.125, and P where η′ = 3t² − 1/4 = 0, t = 1/√12 (2.3094 m), η =
// −1/(6√12) = −0.0481125: −4.93125. With the factor m = 2t the positive
// part is 16 × ∫ (t⁴ − t²/4) dt from 1/2 to 1 = 16 × 29/240 = 1.93333, and
// P·m·η at t = 1 is 150.
TEST(LaneLoading, CubicPieceTakesItsPeakAndSignChangeInside) {
    const std::vector<double> distances{0.0, 8.0 / 3.0, 16.0 / 3.0, 8.0};
    const std::vector<double> line{0.0, -5.0 / 108.0, 7.0 / 54.0, 0.75};
    const std::vector<double> ones(4, 1.0);
    const auto maximum = solver::PlaceLaneLoad(distances, ones, line, 1, 1.0, 100.0, 4);
    EXPECT_NEAR(maximum.Effect(line), 76.125, 1e-9);
    ASSERT_EQ(maximum.uniformParts.size(), 1u);
    EXPECT_NEAR(maximum.uniformParts[0].from, 4.0, 1e-9);
    EXPECT_DOUBLE_EQ(maximum.uniformParts[0].to, 8.0);
    EXPECT_DOUBLE_EQ(maximum.concentratedAt, 8.0);
    const auto minimum = solver::PlaceLaneLoad(distances, ones, line, -1, 1.0, 100.0, 4);
    EXPECT_NEAR(minimum.Effect(line), -0.125 - 100.0 / (6.0 * std::sqrt(12.0)), 1e-9);
    EXPECT_NEAR(minimum.concentratedAt, 8.0 / std::sqrt(12.0), 1e-9);
    const auto factored = solver::PlaceLaneLoad(distances, {0.0, 2.0 / 3.0, 4.0 / 3.0, 2.0}, line, 1, 1.0, 100.0, 4);
    EXPECT_NEAR(factored.Effect(line), 16.0 * 29.0 / 240.0 + 150.0, 1e-9);
}

const CGuiFanP0& Highway() {
    const CGuiFanP0* code = GetVLGuiFanRule()->GetGuiFan("2018公路规范");
    if (code == nullptr) {
        ADD_FAILURE() << "2018 highway code missing";
        static const CGuiFanP0 empty;
        return empty;
    }
    return *code;
}

TEST(LaneLoading, HighwayGradesAndSpans) {
    struct Case {
        const char* pattern;
        double span;
        double uniform;
        double concentrated;
        double longitudinal;
    };
    const Case cases[] = {
        {"公路-I级", 30.0, 10500.0, 320000.0, 1.0},   {"公路-I级", 4.0, 10500.0, 270000.0, 1.0},
        {"公路-I级", 60.0, 10500.0, 360000.0, 1.0},   {"公路-I级", 200.0, 10500.0, 360000.0, 0.97},
        {"公路-II级", 30.0, 7875.0, 240000.0, 1.0},  {"公路-I级", 1200.0, 10500.0, 360000.0, 0.93},
    };
    for (const Case& c : cases) {
        solver::LaneLoadValues values;
        ASSERT_TRUE(solver::GetLaneLoadValues(Highway(), c.pattern, c.span, values)) << c.pattern << c.span;
        EXPECT_NEAR(values.uniform, c.uniform, 1e-9) << c.pattern << c.span;
        EXPECT_NEAR(values.concentrated, c.concentrated, 1e-6) << c.pattern << c.span;
        EXPECT_DOUBLE_EQ(values.shearFactor, 1.2);
        EXPECT_DOUBLE_EQ(values.longitudinal, c.longitudinal) << c.span;
    }
    solver::LaneLoadValues values;
    EXPECT_FALSE(solver::GetLaneLoadValues(Highway(), "城-A级", 30.0, values));
}

TEST(LaneLoading, LaneFactorsByLaneCount) {
    const CString text = "1,1.2;2,1.0;3,0.78;4,0.67";
    EXPECT_DOUBLE_EQ(solver::GetLaneFactor(text, 1), 1.2);
    EXPECT_DOUBLE_EQ(solver::GetLaneFactor(text, 3), 0.78);
    EXPECT_DOUBLE_EQ(solver::GetLaneFactor(text, 5), 0.0);
}

}  // namespace influence_lines_test
