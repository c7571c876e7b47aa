#include "curveworks/curves/CCableTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

constexpr double kDeg = 180.0 / std::numbers::pi;

// The elastic catenary from end 1 with horizontal tension H, upward support
// force V1, weight w per unstressed length and stiffness EA, at unstressed
// arc length s: plan distance and height above end 1.
struct Catenary
{
    double H, V1, w, EA;

    double X(double s) const
    {
        return H * s / EA + H / w * (std::asinh((w * s - V1) / H) + std::asinh(V1 / H));
    }
    double Z(double s) const
    {
        return (w * s * s / 2 - V1 * s) / EA + (std::hypot(H, w * s - V1) - std::hypot(H, V1)) / w;
    }
    // Stretched length of the first s, by Simpson's rule.
    double StressedLength(double s) const
    {
        const int n = 2000;
        double sum = 0.0;
        for (int i = 0; i <= n; ++i)
        {
            const double t = s * i / n;
            const double f = 1.0 + std::hypot(H, w * t - V1) / EA;
            sum += f * (i == 0 || i == n ? 1 : (i % 2 == 1 ? 4 : 2));
        }
        return sum * s / (3.0 * n);
    }
    // Unstressed arc length at which the plan distance is x.
    double ArcAt(double x, double sMax) const
    {
        double lo = 0.0, hi = sMax;
        for (int i = 0; i < 200; ++i)
        {
            const double mid = (lo + hi) / 2;
            (X(mid) < x ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }
};

struct Solution
{
    bool ok;
    double H1, V1, ang1, az1, H2, V2, T2, ang2, az2, sag, S0, Ls;
};

Solution Solve(double E, double A, double w, double T1, const double* P1, const double* P2)
{
    Solution r{};
    r.ok = CCableTool::CalcParam_2(E, A, w, T1, P1, P2, r.H1, r.V1, r.ang1, r.az1, r.H2, r.V2, r.T2, r.ang2, r.az2,
                                   r.sag, r.S0, r.Ls);
    return r;
}

}  // namespace

TEST(CableTool, SolvedCableMatchesTheClosedFormCatenary)
{
    struct Case
    {
        double H, V1, w, S0, E, A, planAngle;
    };
    const Case cases[] = {
        {1000, 400, 10, 100, 2e5, 5, 30},      // inclined, V1 < wS0: low point inside the span
        {1000, -150, 10, 100, 2e5, 5, -120},   // end 2 well above end 1: low point beyond end 1
        {5e4, 2e3, 8, 400, 1.95e8, 0.01, 0},   // a stiff, taut stay
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.V1);
        const Catenary cat{c.H, c.V1, c.w, c.E * c.A};
        const double x = cat.X(c.S0);
        const double t = c.planAngle / kDeg;
        const double P1[3] = {10.0, -20.0, 5.0};
        const double P2[3] = {P1[0] + x * std::cos(t), P1[1] + x * std::sin(t), P1[2] + cat.Z(c.S0)};
        const double T1 = std::hypot(c.H, c.V1);

        const Solution r = Solve(c.E, c.A, c.w, T1, P1, P2);
        ASSERT_TRUE(r.ok);
        EXPECT_NEAR(r.S0, c.S0, 1e-6 * c.S0);
        EXPECT_NEAR(r.H1, -c.H, 1e-6 * c.H);
        EXPECT_NEAR(r.H2, c.H, 1e-6 * c.H);
        EXPECT_NEAR(r.V1, c.V1, 1e-6 * T1);
        EXPECT_NEAR(r.V1 + r.V2, c.w * r.S0, 1e-9 * T1);
        EXPECT_NEAR(r.T2, std::hypot(c.H, c.w * c.S0 - c.V1), 1e-6 * T1);
        EXPECT_NEAR(r.ang1, std::atan2(c.V1, -c.H) * kDeg, 1e-6);
        EXPECT_NEAR(r.ang2, std::atan2(c.w * c.S0 - c.V1, c.H) * kDeg, 1e-6);
        EXPECT_NEAR(r.Ls, cat.StressedLength(c.S0), 1e-7 * c.S0);
        EXPECT_NEAR(r.az2, c.planAngle, 1e-9);
        EXPECT_NEAR(std::abs(std::remainder(r.az1 - r.az2, 360.0)), 180.0, 1e-9);

        // The sag is that of the inextensible catenary of the same
        // horizontal pull: it differs from the stretched cable's by about
        // the strain.
        const double s = cat.ArcAt(x / 2, c.S0);
        const double trueSag = cat.Z(c.S0) / 2 - cat.Z(s);
        EXPECT_NEAR(r.sag, trueSag, 2 * T1 / (c.E * c.A) * std::abs(trueSag));

        // The closed forms from the solved end forces give the same results.
        double ang1, az1, ang2, az2, sag, Ls;
        CCableTool::CalcMainCable_2(c.E, c.A, c.w, r.H1, r.V1, P1, r.H2, r.V2, P2, r.S0, ang1, az1, ang2, az2, sag, Ls);
        EXPECT_DOUBLE_EQ(Ls, r.Ls);
        EXPECT_DOUBLE_EQ(sag, r.sag);
        EXPECT_DOUBLE_EQ(ang1, r.ang1);
        EXPECT_DOUBLE_EQ(az1, r.az1);
    }
}

TEST(CableTool, LevelInextensibleCableHasTheClassicSag)
{
    // Very stiff: the classic catenary y = a cosh(x/a) with a = H/w.
    const double w = 20.0, L = 200.0, T1 = 6000.0;
    const double P1[3] = {0, 0, 0};
    const double P2[3] = {0, L, 0};
    const Solution r = Solve(1e12, 1.0, w, T1, P1, P2);
    ASSERT_TRUE(r.ok);
    const double a = -r.H1 / w;
    EXPECT_NEAR(r.V1, r.V2, 1e-9 * T1);
    EXPECT_NEAR(r.T2, T1, 1e-9 * T1);
    EXPECT_NEAR(r.S0, 2 * a * std::sinh(L / (2 * a)), 1e-5);
    EXPECT_NEAR(r.sag, a * (std::cosh(L / (2 * a)) - 1), 1e-5);
    EXPECT_NEAR(T1, w * a * std::cosh(L / (2 * a)), 1e-6 * T1);
    EXPECT_GT(r.sag, 0.0);
    EXPECT_NEAR(r.az2, 90.0, 1e-12);
    EXPECT_NEAR(r.az1, -90.0, 1e-12);
}

TEST(CableTool, VerticalChordHangsStraight)
{
    const double P1[3] = {0, 0, 0};
    const double P2[3] = {0.001, 0, 50};  // plan offset below 0.001 of the chord
    const Solution r = Solve(2e5, 5, 10, 3000, P1, P2);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(std::abs(r.V1), 3000.0);
    EXPECT_EQ(r.H1, 0.0);
    EXPECT_EQ(r.H2, 0.0);
    EXPECT_NEAR(std::abs(r.ang1), 90.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.Ls, std::sqrt(0.001 * 0.001 + 50.0 * 50.0));
    EXPECT_EQ(r.sag, 0.0);
    EXPECT_EQ(r.az1, 0.0);
    EXPECT_EQ(r.az2, 0.0);
    EXPECT_DOUBLE_EQ(r.V2, 10 * r.S0 - r.V1);
}

TEST(CableTool, BadInputFailsBeforeWritingAnything)
{
    const double P1[3] = {0, 0, 0};
    const double P2[3] = {100, 0, 10};
    const double Near[3] = {0.0005, 0, 0};
    struct Bad
    {
        const char* name;
        double E, A, w, T1;
        const double* P2;
    };
    const Bad cases[] = {
        {"coincident ends", 2e5, 5, 10, 3000, Near}, {"zero tension", 2e5, 5, 10, 0, P2},
        {"negative tension", 2e5, 5, 10, -5, P2},    {"zero modulus", 0, 5, 10, 3000, P2},
        {"zero area", 2e5, 0, 10, 3000, P2},         {"zero weight", 2e5, 5, 0, 3000, P2},
    };
    for (const Bad& bad : cases)
    {
        SCOPED_TRACE(bad.name);
        double out[12];
        std::fill(std::begin(out), std::end(out), 7.0);
        EXPECT_FALSE(CCableTool::CalcParam_2(bad.E, bad.A, bad.w, bad.T1, P1, bad.P2, out[0], out[1], out[2], out[3],
                                             out[4], out[5], out[6], out[7], out[8], out[9], out[10], out[11]));
        for (double v : out)
            EXPECT_EQ(v, 7.0);
    }
}

TEST(CableTool, TensionTooLowToSpanFails)
{
    // A 1000 m level span under 10 per metre cannot be held by 100.
    const double P1[3] = {0, 0, 0};
    const double P2[3] = {1000, 0, 0};
    const Solution r = Solve(2e5, 5, 10, 100, P1, P2);
    EXPECT_FALSE(r.ok);
}
