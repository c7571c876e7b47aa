// Friction, anchorage draw-in and elongation of post-tensioned tendons
// against hand calculations. Every case: 15.2 mm strands, σcon = 1395 MPa,
// Ep = 1.95e5 MPa, Ap = 10 × 139 mm², μ = 0.25, k = 0.0015 /m, Δl = 6 mm, so
// Δl·Ep = 0.006 × 1.95e11 = 1.17e9 Pa·m.
#include "host/solver/TendonLosses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"

namespace tendon_losses_test {

using solver::TendonFrictionInput;
using solver::TendonInstantLosses;
using solver::TendonLossPoint;
using solver::TendonTensionedEnds;

constexpr double kTendonLossesTestStress = 1395e6;
constexpr double kTendonLossesTestModulus = 1.95e11;
constexpr double kTendonLossesTestSlip = 0.006;
constexpr double kTendonLossesTestMpa = 1e6;
// Stresses compared to 1 kPa, lengths to 0.1 mm.
constexpr double kTendonLossesTestStressTolerance = 1e3;
constexpr double kTendonLossesTestLengthTolerance = 1e-4;

TendonFrictionInput Tendon(std::vector<TendonLossPoint> points, TendonTensionedEnds ends) {
    TendonFrictionInput input;
    input.points = std::move(points);
    input.area = 10 * 139e-6;
    input.modulus = kTendonLossesTestModulus;
    input.strength = 1860e6;
    input.controlStress = kTendonLossesTestStress;
    input.friction = 0.25;
    input.deviation = 0.0015;
    input.slipLeft = input.slipRight = kTendonLossesTestSlip;
    input.ends = ends;
    return input;
}

// A straight tendon every 10 m.
std::vector<TendonLossPoint> Straight(double length) {
    std::vector<TendonLossPoint> points;
    for (double x = 0.0; x <= length + 1e-9; x += 10.0) points.push_back({x, 0.0});
    return points;
}

void ExpectList(const std::vector<double>& actual, const std::vector<double>& expectedMpa, const char* what) {
    ASSERT_EQ(actual.size(), expectedMpa.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expectedMpa[i] * kTendonLossesTestMpa, kTendonLossesTestStressTolerance)
            << what << " at point " << i;
}

// 40 m straight, jacked at one end: σl1 = σcon(1 − e^−kx), at 40 m
// 1395·(1 − e^−0.06) = 81.2385 MPa; Δσd = 81.2385/40 = 2.030962 MPa/m;
// lf = √(1.17e9 / 2.030962e6) = 24.0017 m; σl2 = 2Δσd(lf − x): 97.4931 at the
// anchor, 56.8738 at 10 m, 16.2546 at 20 m, 0 beyond lf. ΔL = σcon·(1 −
// e^−0.06)/0.06 · 40 / Ep = 0.277738 m. Jacked at the right, the same lists
// run backwards.
TEST(TendonLosses, StraightTendonJackedAtOneEnd) {
    const std::vector<double> friction = {0.0, 20.768844, 41.228481, 61.383513, 81.238476};
    const std::vector<double> drawIn = {97.493085, 56.873847, 16.254609, 0.0, 0.0};

    TendonInstantLosses left;
    ASSERT_TRUE(solver::ComputeTendonInstantLosses(Tendon(Straight(40.0), TendonTensionedEnds::Left), left));
    ExpectList(left.friction, friction, "friction");
    ExpectList(left.anchorage, drawIn, "anchorage");
    EXPECT_EQ(left.distance, (std::vector<double>{0, 10, 20, 30, 40}));
    EXPECT_NEAR(left.anchored[1], (1395.0 - 20.768844 - 56.873847) * kTendonLossesTestMpa,
                kTendonLossesTestStressTolerance);
    EXPECT_NEAR(left.influenceLeft, 24.0017, kTendonLossesTestLengthTolerance);
    EXPECT_EQ(left.influenceRight, 0.0);
    EXPECT_NEAR(left.elongationLeft, 0.277738, 1e-6);
    EXPECT_EQ(left.elongationRight, 0.0);
    EXPECT_EQ(left.meeting, 40.0);

    TendonInstantLosses right;
    ASSERT_TRUE(solver::ComputeTendonInstantLosses(Tendon(Straight(40.0), TendonTensionedEnds::Right), right));
    ExpectList(right.friction, {friction.rbegin(), friction.rend()}, "friction from the right");
    ExpectList(right.anchorage, {drawIn.rbegin(), drawIn.rend()}, "anchorage from the right");
    EXPECT_NEAR(right.elongationRight, 0.277738, 1e-6);
    EXPECT_EQ(right.elongationLeft, 0.0);
    EXPECT_EQ(right.influenceLeft, 0.0);
    EXPECT_EQ(right.meeting, 0.0);
}

// 10 m straight then a 10 m arc turning 0.2 rad then 10 m straight, jacked
// at the left. μθ + kx at 0, 10, 15, 20, 30 m: 0, 0.015, 0.0475, 0.08,
// 0.095; σl1 = 1395(1 − e^−a): 0, 20.7688, 64.7134, 107.2527, 126.4248 MPa.
// Δσd = 126.4248/30 = 4.214159 MPa/m, lf = √(1.17e9/4.214159e6) = 16.6624 m,
// σl2 = 2Δσd(lf − x): 140.4360, 56.1528, 14.0112, 0, 0. Elongation by
// segments, P the start force, Pp = P(1 − e^−a)/a: 0.204782 m.
TEST(TendonLosses, TendonWithOneBend) {
    const std::vector<TendonLossPoint> points = {{0, 0}, {10, 0}, {15, 0.1}, {20, 0.2}, {30, 0.2}};
    TendonInstantLosses out;
    ASSERT_TRUE(solver::ComputeTendonInstantLosses(Tendon(points, TendonTensionedEnds::Left), out));
    ExpectList(out.friction, {0.0, 20.768844, 64.713390, 107.252697, 126.424756}, "friction");
    ExpectList(out.anchorage, {140.435971, 56.152800, 14.011215, 0.0, 0.0}, "anchorage");
    EXPECT_NEAR(out.influenceLeft, 16.6624, kTendonLossesTestLengthTolerance);
    EXPECT_NEAR(out.elongationLeft, 0.204782, 1e-6);
}

// When lf passes the tendon's length the loss is a trapezoid whose area is
// Δl·Ep: Δσ'w = Δl·Ep/l + Δσd·l at the anchor, Δσ'w − 2Δσd·x along.
// 10 m straight: σl1(10) = 1395(1 − e^−0.015) = 20.7688 MPa, Δσd = 2.076884
// MPa/m, lf = 23.7349 m > 10; Δσ'w = 117 + 20.7688 = 137.7688, 117.0 at 5 m,
// 96.2312 at 10 m. With no friction at all lf is infinite and the loss is
// Δl·Ep/l = 117 MPa everywhere.
TEST(TendonLosses, DrawInReachingTheFarEnd) {
    const std::vector<TendonLossPoint> points = {{0, 0}, {5, 0}, {10, 0}};
    TendonInstantLosses out;
    ASSERT_TRUE(solver::ComputeTendonInstantLosses(Tendon(points, TendonTensionedEnds::Left), out));
    EXPECT_NEAR(out.influenceLeft, 23.7349, kTendonLossesTestLengthTolerance);
    ExpectList(out.anchorage, {137.768844, 117.0, 96.231156}, "anchorage");

    TendonFrictionInput frictionless = Tendon(points, TendonTensionedEnds::Left);
    frictionless.friction = frictionless.deviation = 0.0;
    ASSERT_TRUE(solver::ComputeTendonInstantLosses(frictionless, out));
    EXPECT_TRUE(std::isinf(out.influenceLeft));
    ExpectList(out.friction, {0.0, 0.0, 0.0}, "friction without friction");
    ExpectList(out.anchorage, {117.0, 117.0, 117.0}, "anchorage without friction");
    // σcon·l/Ep = 1395e6 × 10 / 1.95e11.
    EXPECT_NEAR(out.elongationLeft, 0.0715385, 1e-7);
}

// A symmetric tendon jacked at both ends, angles 0, 0.1, 0.1, 0.1, 0.2 at
// 0 … 40 m: the ends meet at 20 m with a = 0.025 + 0.03 = 0.055, σl1 =
// 1395(1 − e^−0.055) = 74.6532 MPa; each half is a 20 m tendon: Δσd =
// 3.732661 MPa/m, lf = 17.7045 m, σl2 132.1698, 57.5166, 0; each end
// elongates 0.138347 m.
TEST(TendonLosses, BothEndsJackedSymmetrically) {
    const std::vector<TendonLossPoint> points = {{0, 0}, {10, 0.1}, {20, 0.1}, {30, 0.1}, {40, 0.2}};
    TendonInstantLosses out;
    ASSERT_TRUE(solver::ComputeTendonInstantLosses(Tendon(points, TendonTensionedEnds::Both), out));
    EXPECT_NEAR(out.meeting, 20.0, 1e-9);
    ExpectList(out.friction, {0.0, 54.698732, 74.653219, 54.698732, 0.0}, "friction");
    ExpectList(out.anchorage, {132.169789, 57.516571, 0.0, 57.516571, 132.169789}, "anchorage");
    EXPECT_NEAR(out.influenceLeft, 17.7045, kTendonLossesTestLengthTolerance);
    EXPECT_NEAR(out.influenceRight, 17.7045, kTendonLossesTestLengthTolerance);
    EXPECT_NEAR(out.elongationLeft, 0.138347, 1e-6);
    EXPECT_NEAR(out.elongationRight, 0.138347, 1e-6);
}

// A kink of 0.2 rad spread over the first 10 m of a 40 m tendon jacked at
// both ends: on [0, 10] θ = 0.02x, so μθ + kx from the left is 0.0065x and
// from the right 0.25(0.2 − 0.02x) + 0.0015(40 − x) = 0.11 − 0.0065x; they
// meet at x = 0.11/0.013 = 8.4615 m, where a = 0.055. The point at 10 m
// takes the right end's loss, 1395(1 − e^−0.045) = 61.3835 MPa.
TEST(TendonLosses, BothEndsMeetWhereTheirFrictionLossesAreEqual) {
    const std::vector<TendonLossPoint> points = {{0, 0}, {10, 0.2}, {40, 0.2}};
    TendonInstantLosses out;
    ASSERT_TRUE(solver::ComputeTendonInstantLosses(Tendon(points, TendonTensionedEnds::Both), out));
    EXPECT_NEAR(out.meeting, 0.11 / 0.013, 1e-9);
    ExpectList(out.friction, {0.0, 61.383513, 0.0}, "friction");
    // The left end's stretch: Δσd = 1395(1 − e^−0.055)/8.4615 = 8.822682 MPa/m,
    // lf = √(1.17e9/8.822682e6) = 11.5158 m > 8.4615: at the anchor Δl·Ep/l +
    // Δσd·l = 138.2727 + 74.6532 = 212.9259 MPa.
    EXPECT_NEAR(out.influenceLeft, 11.5158, kTendonLossesTestLengthTolerance);
    EXPECT_NEAR(out.anchorage[0], 212.9259 * kTendonLossesTestMpa, 1e2 * kTendonLossesTestStressTolerance);
}

TEST(TendonLosses, BadInputFailsNamingItsCause) {
    struct Row {
        const char* what;
        std::function<void(TendonFrictionInput&)> spoil;
        const char* message;
    };
    const std::vector<Row> rows = {
        {"one point", [](TendonFrictionInput& t) { t.points.resize(1); }, "钢束至少需要两个点"},
        {"distances decrease", [](TendonFrictionInput& t) { t.points[2].distance = 5.0; },
         "钢束点的距离必须自左端起递增"},
        {"not a number", [](TendonFrictionInput& t) { t.points[1].angle = std::nan(""); },
         "钢束点的距离或转角不是有效数值"},
        {"angles decrease", [](TendonFrictionInput& t) { t.points[1].angle = 0.3; },
         "钢束点的累计转角必须自左端起不减"},
        {"zero length", [](TendonFrictionInput& t) { for (auto& p : t.points) p.distance = 0.0; },
         "钢束长度为零"},
        {"no modulus", [](TendonFrictionInput& t) { t.modulus = 0.0; }, "钢束面积、弹性模量和张拉控制应力必须为正数"},
        {"negative friction", [](TendonFrictionInput& t) { t.friction = -0.1; }, "管道摩阻系数和局部偏差系数不能为负数"},
        {"negative slip", [](TendonFrictionInput& t) { t.slipRight = -0.001; }, "锚具回缩值不能为负数"},
        // 6 mm into a 2 m tendon is 585 MPa of draw-in loss on a 300 MPa stress.
        {"slack after anchoring",
         [](TendonFrictionInput& t) {
             t.points = {{0, 0}, {2, 0}};
             t.controlStress = 300e6;
         },
         "锚具回缩过大, 距左端 0.000 m 处锚固后的钢束应力不为正"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CapturingSink sink;
        TendonFrictionInput input = Tendon({{0, 0}, {10, 0.1}, {20, 0.2}}, TendonTensionedEnds::Both);
        row.spoil(input);
        TendonInstantLosses out;
        out.friction = {1.0};
        EXPECT_FALSE(solver::ComputeTendonInstantLosses(input, out));
        EXPECT_TRUE(out.distance.empty() && out.friction.empty() && out.anchorage.empty());
        EXPECT_TRUE(sink.Contains(hostlink::kMessageDataError, CString("钢束预应力损失: ") + row.message));
    }
}

}  // namespace tendon_losses_test
