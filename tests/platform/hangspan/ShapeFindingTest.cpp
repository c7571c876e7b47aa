#include <cmath>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "platform/hangspan/CShape_Finding_3D.h"

namespace {

struct Cable {
    Eigen::Vector3d start{0, 0, 0};
    Eigen::Vector3d end{100, 0, 0};
    double weight = -1e4;  // N per m, downwards
    double stiffness = 1e15;
    double horizontal = 1.25e6;
};

// One segment along x between points 0 and 1, as a single-span main cable
// hands it over; true with the unstressed length found.
bool Solve(const Cable& cable, double& length, CShape_Finding_3D& finder, const bool inextensible = false) {
    cable_info info;
    info.segments.emplace(1, CSegment_3D(span_direction_x, 1, cable.stiffness, cable.weight, 1.0, 0, 1));
    info.point_x = {{0, cable.start.x()}, {1, cable.end.x()}};
    info.start_anchor = {0, cable.start.y(), cable.start.z()};
    info.end_anchor = {1, cable.end.y(), cable.end.z()};
    std::map<int, node_yz_info> nodes;
    std::map<int, cable_result> results;
    std::map<int, sling_result> slings;
    const Eigen::Vector3d force(cable.horizontal, 0, 0);
    const Eigen::Vector3d up(0, 0, 1);
    const Eigen::Vector3d normal(0, -1, 0);
    if (!finder.Solve_side_anchor(info, span_direction_x, force, up, normal, nodes, results, slings, inextensible))
        return false;
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(results.at(1).status, 1);
    length = results.at(1).unstressed_length;
    return true;
}

bool Solve(const Cable& cable, double& length) {
    CShape_Finding_3D finder;
    EXPECT_TRUE(finder.set_eps(0.001));
    return Solve(cable, length, finder);
}

TEST(ShapeFindingTest, ALevelSpanHangsAsTheCatenary) {
    // 100 m, 10 kN/m and H = 1250 kN: the force of a 10 m sag by the
    // parabola, whose lengths (102.606 and 102.667 m) are not the catenary's.
    double length = 0;
    ASSERT_TRUE(Solve(Cable{}, length));
    EXPECT_NEAR(length, 102.688081, 1e-6);
    // Without the stretch of 0.13 µm it is the catenary's to the last digits.
    CShape_Finding_3D finder;
    ASSERT_TRUE(Solve(Cable{}, length, finder, true));
    EXPECT_NEAR(length, 2 * 1.25e6 / 1e4 * std::sinh(1e4 * 100 / (2 * 1.25e6)), 1e-9);
}

TEST(ShapeFindingTest, TheUnstressedLengthOfStiffAndElasticCablesOnLevelAndInclinedChords) {
    struct Case {
        const char* name;
        double endHeight;
        double stiffness;
        double length;
    };
    for (const Case& row : {Case{"level, elastic", 0, 2e10, 102.681144},
                            Case{"end 20 m higher, stiff", 20, 1e15, 104.617599},
                            Case{"end 20 m higher, elastic", 20, 2e10, 104.610398},
                            Case{"end 20 m lower, stiff", -20, 1e15, 104.617599}}) {
        Cable cable;
        cable.end.z() = row.endHeight;
        cable.stiffness = row.stiffness;
        double length = 0;
        ASSERT_TRUE(Solve(cable, length)) << row.name;
        EXPECT_NEAR(length, row.length, 1e-6) << row.name;
    }
    // The stiff cable up a 20 m rise: its sag keeps the level span's length
    // along the chord's slope.
    Cable cable;
    cable.end.z() = 20;
    double length = 0;
    ASSERT_TRUE(Solve(cable, length));
    EXPECT_NEAR(length, std::hypot(20.0, 102.688081), 1e-5);
}

TEST(ShapeFindingTest, ASteepTautCableIsFoundWhicheverEndIsHigher) {
    // 20 m across and 200 m up or down, 10 kN/m under 100 kN: the parabola's
    // start lies far off, and the full Newton step overshoots downhill.
    const double catenary = std::hypot(200.0, 2 * 1e5 / 1e4 * std::sinh(1e4 * 20 / (2 * 1e5)));
    for (double endHeight : {200.0, -200.0}) {
        Cable cable;
        cable.end = {20, 0, endHeight};
        cable.horizontal = 1e5;
        cable.stiffness = 1e11;
        double length = 0;
        ASSERT_TRUE(Solve(cable, length)) << endHeight;
        EXPECT_NEAR(length, 201.373699632, 1e-6) << endHeight;
        CShape_Finding_3D finder;
        ASSERT_TRUE(Solve(cable, length, finder, true)) << endHeight;
        EXPECT_NEAR(length, catenary, 1e-8) << endHeight;
    }
}

TEST(ShapeFindingTest, AWeightlessCableIsAStraightBarUnderTheChordForce) {
    Cable cable;
    cable.weight = 0;
    cable.end = {30, 40, 20};
    cable.stiffness = 2e9;
    const double chord = cable.end.norm();
    const double span = 50;
    double length = 0;
    ASSERT_TRUE(Solve(cable, length));
    EXPECT_NEAR(length, chord / (1 + cable.horizontal * chord / (span * cable.stiffness)), 1e-12);
}

TEST(ShapeFindingTest, ACableThatDoesNotStretchKeepsItsCatenaryLength) {
    Cable cable;
    cable.stiffness = 2e10;
    CShape_Finding_3D finder;
    double length = 0;
    ASSERT_TRUE(Solve(cable, length, finder, true));
    EXPECT_NEAR(length, 102.688081, 1e-6);
}

TEST(ShapeFindingTest, ACableWithoutAPlaneOrForceOrStiffnessIsNotFound) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Cable cable;
    };
    Cable vertical;
    vertical.end = {0, 0, 100};
    Cable noForce;
    noForce.horizontal = 0;
    Cable noStiffness;
    noStiffness.stiffness = 0;
    Cable notFinite;
    notFinite.end.z() = nan;
    Cable coincident;
    coincident.end = coincident.start;
    // A force so small that the closure overflows is no solution, though the
    // iterations never start.
    Cable overflowing;
    overflowing.horizontal = 1e-160;
    for (const Case& row : {Case{"vertical chord", vertical}, Case{"H = 0", noForce},
                            Case{"EA = 0", noStiffness}, Case{"not finite", notFinite},
                            Case{"no chord", coincident}, Case{"closure overflows", overflowing}}) {
        double length = -1;
        EXPECT_FALSE(Solve(row.cable, length)) << row.name;
    }
}

TEST(ShapeFindingTest, MoreThanOneSegmentOrASlingIsNotSolvedAndTheOutputsComeBackEmpty) {
    cable_info info;
    info.segments.emplace(1, CSegment_3D(span_direction_x, 1, 2e11, -785, 0.01, 0, 1));
    info.point_x = {{0, 0}, {1, 100}};
    info.start_anchor = {0, 0, 0};
    info.end_anchor = {1, 0, 0};
    std::map<int, node_yz_info> nodes{{5, {}}};
    std::map<int, cable_result> results{{5, {}}};
    std::map<int, sling_result> slings{{5, {}}};
    CShape_Finding_3D finder;
    const Eigen::Vector3d force(1e6, 0, 0), up(0, 0, 1), normal(0, -1, 0);
    const bool elastic = false;
    ASSERT_TRUE(finder.Solve_side_anchor(info, span_direction_x, force, up, normal, nodes, results, slings, elastic));
    EXPECT_EQ(nodes.size(), 2u);
    EXPECT_TRUE(slings.empty());

    cable_info slung = info;
    slung.sling_loads[1] = 1000;
    EXPECT_FALSE(finder.Solve_side_anchor(slung, span_direction_x, force, up, normal, nodes, results, slings, elastic));
    EXPECT_TRUE(nodes.empty() && results.empty());

    cable_info twoSegments = info;
    twoSegments.segments.emplace(2, CSegment_3D(span_direction_x, 2, 2e11, -785, 0.01, 1, 2));
    EXPECT_FALSE(
        finder.Solve_side_anchor(twoSegments, span_direction_x, force, up, normal, nodes, results, slings, elastic));
}

TEST(ShapeFindingTest, TheToleranceTakesOnlyPositiveNumbersAndBoundsTheClosure) {
    CShape_Finding_3D finder;
    EXPECT_TRUE(finder.set_eps(0.001));
    EXPECT_FALSE(finder.set_eps(0));
    EXPECT_FALSE(finder.set_eps(-1));
    EXPECT_FALSE(finder.set_eps(std::numeric_limits<double>::infinity()));
    EXPECT_DOUBLE_EQ(finder.eps(), 0.001);
    // A slack cable, 2.4 times as long as its span, closes from the
    // parabola's start all the same.
    Cable slack;
    slack.horizontal = 2e5;
    double length = 0;
    ASSERT_TRUE(Solve(slack, length, finder, true));
    EXPECT_NEAR(length, 2 * 2e5 / 1e4 * std::sinh(1e4 * 100 / (2 * 2e5)), 1e-8);
}

}  // namespace
