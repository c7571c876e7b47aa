#include "curveworks/section/HingeFitTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using HingeFitTool::HingeFitParam;

namespace
{

using HingePoints = std::vector<std::pair<double, double>>;

// Points of the cubic through (-P0, 0), (0, M0), (Pt, 0) with the given C3,
// every 50 in P (so only P = 0 lies near zero axial force).
HingePoints CubicCurve(double P0, double Pt, double M0, double C3)
{
    const double b = Pt / P0;
    HingePoints points;
    for (double P = -P0; P <= Pt + 1e-9; P += 50.0)
    {
        const double p = P / P0;
        const double m = (1 + p) * (b - p) / b + C3 * p * (1 + p) * (p - b);
        points.emplace_back(P, M0 * m);
    }
    return points;
}

// The whole curve (|M2|/Ma)^alpha + (|M3|/Mb)^beta = 1, in all four quadrants.
HingePoints MomentCurve(double Ma, double Mb, double alpha, double beta)
{
    HingePoints points;
    for (int i = 0; i <= 40; ++i)
    {
        const double x = static_cast<double>(i) / 40;
        const double y = std::pow(1 - std::pow(x, alpha), 1 / beta);
        for (double sy : {1.0, -1.0})
            for (double sz : {1.0, -1.0})
                points.emplace_back(sy * Ma * x, sz * Mb * y);
    }
    return points;
}

void ExpectCubic(double C1, double C2, double C3, double b, double expectedC3)
{
    EXPECT_NEAR(C3, expectedC3, 1e-9);
    EXPECT_NEAR(C1, (1 - b + expectedC3 * b * b) / -b, 1e-9);
    EXPECT_NEAR(C2, -1 / b + expectedC3 * (1 - b), 1e-9);
}

}  // namespace

TEST(HingeFit, SampledSurfaceGivesItsParametersBack)
{
    for (auto type : {HingeFitTool::HINGE_P_M2_M3, HingeFitTool::HINGE_P})
    {
        HingeFitParam fit(type);
        fit.m_vecPM2 = CubicCurve(1000, 500, 200, 0.3);
        fit.m_vecPM3 = CubicCurve(1000, 500, 300, -0.5);
        fit.m_vecM2M3 = MomentCurve(200, 300, 1.5, 2.5);
        ASSERT_TRUE(fit.DoFitParam());
        EXPECT_EQ(fit.m_eHingeType, type);
        EXPECT_DOUBLE_EQ(fit.m_dP0, 1000.0);
        EXPECT_DOUBLE_EQ(fit.m_dPt, 500.0);
        EXPECT_NEAR(fit.m_dM20, 200.0, 1e-9);
        EXPECT_NEAR(fit.m_dM30, 300.0, 1e-9);
        ExpectCubic(fit.m_dM2C1, fit.m_dM2C2, fit.m_dM2C3, 0.5, 0.3);
        ExpectCubic(fit.m_dM3C1, fit.m_dM3C2, fit.m_dM3C3, 0.5, -0.5);
        EXPECT_NEAR(fit.m_dM2Exp, 1.5, 1e-6);
        EXPECT_NEAR(fit.m_dM3Exp, 2.5, 1e-6);
    }
}

TEST(HingeFit, CubicBeyondItsBoundIsClamped)
{
    HingeFitParam fit;
    fit.m_vecPM2 = CubicCurve(1000, 500, 200, 2.0);
    ASSERT_TRUE(fit.P_M2());
    ExpectCubic(fit.m_dM2C1, fit.m_dM2C2, fit.m_dM2C3, 0.5, 1.0 / (0.5 + 2 * 0.25));
    EXPECT_EQ(fit.m_dM2Exp, 2.0);
}

TEST(HingeFit, CapacityNearZeroAxialWidensItsBand)
{
    // min(P0, Pt) = 500: the nearest points at |P| = 75 lie in the 0.2 band.
    HingeFitParam fit;
    fit.m_vecPM2 = {{-1000, 0}, {-75, 180}, {75, 220}, {500, 0}};
    ASSERT_TRUE(fit.P_M2());
    EXPECT_DOUBLE_EQ(fit.m_dM20, 200.0);
    // With none inside 0.2 of it the fit fails.
    fit.m_vecPM2 = {{-1000, 0}, {-150, 180}, {150, 220}, {500, 0}};
    EXPECT_FALSE(fit.P_M2());
    EXPECT_EQ(fit.m_dM20, 0.0);
}

TEST(HingeFit, EllipseConvergesAtOnce)
{
    HingeFitParam fit;
    fit.m_vecM2M3 = MomentCurve(120, 80, 2, 2);
    ASSERT_TRUE(fit.M2_M3());
    EXPECT_DOUBLE_EQ(fit.m_dM20, 120.0);
    EXPECT_DOUBLE_EQ(fit.m_dM30, 80.0);
    EXPECT_NEAR(fit.m_dM2Exp, 2.0, 1e-9);
    EXPECT_NEAR(fit.m_dM3Exp, 2.0, 1e-9);
}

TEST(HingeFit, ConcaveMomentCurveFallsBackToTheEllipse)
{
    HingeFitParam fit;
    fit.m_vecM2M3 = MomentCurve(100, 100, 0.7, 0.7);
    ASSERT_TRUE(fit.M2_M3());
    EXPECT_EQ(fit.m_dM2Exp, 2.0);
    EXPECT_EQ(fit.m_dM3Exp, 2.0);
}

TEST(HingeFit, MissingDataFails)
{
    struct Case
    {
        const char* name;
        HingePoints pm2, pm3, mm;
    };
    const HingePoints pm = CubicCurve(1000, 500, 200, 0.3);
    const HingePoints mm = MomentCurve(200, 300, 2, 2);
    const Case cases[] = {
        {"empty P-M2", {}, pm, mm},
        {"empty M-M", pm, pm, {}},
        {"no compression", {{0, 200}, {500, 0}}, pm, mm},
        {"no tension", {{-1000, 0}, {0, 200}}, pm, mm},
        {"moments all zero", pm, pm, {{0, 0}, {0, 0}}},
        {"no moment point inside the capacity", pm, pm, {{200, 0}, {-200, 0}, {0, 300}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HingeFitParam fit;
        fit.m_vecPM2 = c.pm2;
        fit.m_vecPM3 = c.pm3;
        fit.m_vecM2M3 = c.mm;
        EXPECT_FALSE(fit.DoFitParam());
        EXPECT_EQ(fit.m_vecM2M3.size(), c.mm.size());
    }
}
