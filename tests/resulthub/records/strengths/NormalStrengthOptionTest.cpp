// The normal-strength option's own operations: the safety factor of a
// design value against two resistances, which forces vary, the masonry
// factor alpha, the slenderness and the variable-section test.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "resulthub/records/strengths/NormalStrength.h"
#include "resulthub/records/strengths/NormalStrengthOption.h"

namespace {

TEST(NormalStrengthOption, RangeSafeFactor) {
    const struct {
        double a, b, c, factor;
    } rows[] = {
        {1000, -800, 500, 2.0},   // zero inside the range: to the nearer end
        {1000, -800, -400, 2.0},  // on the side of the design value
        {1000, -800, 0, 100},     // no design value: the cap
        {200, 1000, 600, 1.5},    // one sign: min(1 + 400 / 800, 1 + 400 / 800)
        {200, 1000, 1000, 2},     // at the upper end
        {200, 1000, 1200, 0.75},  // beyond it
        {800, 800, 400, 2},       // equal resistances: their ratio
        {800, 800, -400, 0},      // on the other side nothing resists
        {800, 800, 1, 100},       // capped
        {733.8, 0, 500, 1.4676},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(VnData::NormalStrengthOption::CalcRangeSafeFactor(row.a, row.b, row.c), row.factor, 1e-12)
            << row.a << " " << row.b << " " << row.c;
    }
}

TEST(NormalStrengthOption, SafeFactorsByPlaneAndForm) {
    VnData::NormalStrengthOption option;
    option.m_dDesignMy = 500;
    VnData::NormalStrength strength;
    strength.m_My1 = 733.8;
    strength.m_Mz1 = 10;
    option.CalcSafeFactor(strength);
    EXPECT_NEAR(strength.m_dSafetyX, 1.4676, 1e-12);
    EXPECT_EQ(strength.m_dSafetyY, 100.0) << "no design moment about z";

    // In axial form both planes take the axial force; without one only x
    // is set.
    option.m_bMomentForm = 0;
    option.m_dDesignN = 400;
    strength.m_N1 = 1000;
    strength.m_N2 = -800;
    strength.m_N1_90 = 800;
    strength.m_N2_90 = -800;
    option.CalcSafeFactor(strength, true);
    EXPECT_DOUBLE_EQ(strength.m_dSafetyX, 2.5);
    EXPECT_DOUBLE_EQ(strength.m_dSafetyY, 2.0);
    option.m_dDesignN = 0;
    strength.m_dSafetyY = 7;
    option.CalcSafeFactor(strength, false);
    EXPECT_EQ(strength.m_dSafetyX, 100.0);
    EXPECT_EQ(strength.m_dSafetyY, 7.0);
}

// A slender column's resistance is compared with its amplified moment, the
// one the check's verdict rests on: 300/400 = 0.75 where the design moment
// alone gave 300/250 = 1.2 and a pass beside a failure. Without amplified
// moment the design moment stands; a column without moment takes its least
// eccentricity on the weaker side, −100/−50 = 2 (it read 100).
TEST(NormalStrengthOption, MomentSafeFactorTakesTheAmplifiedMoment) {
    const struct {
        double design, magnified, factor;
    } rows[] = {{250e3, 400e3, 0.75}, {250e3, 0.0, 1.2}, {0.0, 50e3, 2.0}, {0.0, 0.0, 100.0}};
    for (const auto& row : rows) {
        VnData::NormalStrengthOption option;
        option.m_dDesignMz = row.design;
        VnData::NormalStrength strength;
        strength.m_Mz1 = 300e3;
        strength.m_Mz2 = -100e3;
        strength.m_MzMagnified = row.magnified;
        option.CalcSafeFactor(strength, false);
        EXPECT_NEAR(strength.m_dSafetyY, row.factor, 1e-12) << row.design << " " << row.magnified;
    }
}

TEST(NormalStrengthOption, SmallOperations) {
    VnData::NormalStrengthOption option;
    EXPECT_EQ(option.GetOption(), 7u);
    option.m_nSwitch[0] = 1;
    EXPECT_EQ(option.GetOption(), 6u);

    const struct {
        double mortar, alpha;
    } alphas[] = {{0, 0.013}, {1, 0.0108}, {2.5, 0.0075}, {5, 0.002}, {7, 0.002}};
    for (const auto& row : alphas) {
        option.m_dAlphaInput = row.mortar;
        EXPECT_NEAR(option.GetAlpha(), row.alpha, 1e-15) << row.mortar;
    }

    option.m_dSpan = 12;
    option.m_dSectionHeight = 1500;
    EXPECT_EQ(option.GetSlenderRation(), 0.0);
    option.m_bSlenderness = 1;
    EXPECT_DOUBLE_EQ(option.GetSlenderRation(), 8.0);

    EXPECT_FALSE(option.IsVarySection(0.001));
    option.m_dEndValue[1] = 1.008;  // the first key position's inertia
    EXPECT_TRUE(option.IsVarySection(0.001));
    EXPECT_FALSE(option.IsVarySection(0.01));
}

TEST(NormalStrengthOption, SurplusFactorIsTheMarginInsideTheResistances) {
    VnData::NormalStrengthOption option;
    VnData::NormalStrength strength;
    strength.m_My1 = 1000;
    strength.m_My2 = -800;
    option.m_dDesignMy = 500;
    option.CalcSurplusFactor(strength, true);
    // min(500 + 800, 1000 - 500) / 1800
    EXPECT_NEAR(strength.m_dSafetyX, 0.277778, 1e-6);
    EXPECT_EQ(strength.m_dSafetyY, 100.0);
    option.CalcSurplusFactor(strength, false);  // no Mz
    EXPECT_EQ(strength.m_dSafetyY, 100.0);

    option.m_bMomentForm = 0;
    option.m_dDesignN = -300;
    strength.m_N1_90 = 200;
    strength.m_N2_90 = -1000;
    option.CalcSurplusFactor(strength, false);
    EXPECT_NEAR(strength.m_dSafetyY, 500.0 / 1200.0, 1e-12);
}

TEST(NormalStrengthOption, ShapeMasonryAndFixedFlagTables) {
    VnData::NormalStrengthOption option;
    const std::pair<int, double> shapes[] = {{3, 3.5}, {4, 3.5}, {6, 2.5}, {0, 8.0}, {5, 8.0}, {11, 8.0}};
    for (const auto& [shape, factor] : shapes) {
        option.SetShapeFactor(shape);
        EXPECT_EQ(option.m_dShapeFactor, factor) << shape;
    }
    option.SetgamaBeta(7);
    EXPECT_EQ(option.m_dGammaBeta, 1.0);
    const std::pair<int, double> kinds[] = {{0, 1.1}, {1, 1.3}, {2, 1.3}, {5, 1.3}, {3, 1.0}, {4, 1.0}};
    for (const auto& [kind, factor] : kinds) {
        option.SetgamaBeta(kind);
        EXPECT_EQ(option.m_dGammaBeta, factor) << kind;
    }

    const struct {
        int mode, n, my, mz;
    } modes[] = {{0, 1, 0, 0}, {1, 0, 0, 0}, {2, 0, 1, 1}, {3, 1, 1, 1}, {-1, 1, 1, 1}};
    for (const auto& row : modes) {
        int n = 9, my = 9, mz = 9;
        VnData::NormalStrengthOption::FillFixedFlag(row.mode, n, my, mz);
        EXPECT_EQ(std::vector<int>({n, my, mz}), std::vector<int>({row.n, row.my, row.mz})) << row.mode;
    }
    option.FillFixedFlag(true);
    EXPECT_EQ(option.GetOption(), 6u);
    option.FillFixedFlag(false);
    EXPECT_EQ(option.GetOption(), 7u);
}

}  // namespace
