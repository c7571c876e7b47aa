// The point-stress calculator on a 0.5 m × 1.0 m rectangle: A 0.5 m²,
// Iy = 0.5·1³/12 m⁴ (strong axis), Iz = 1·0.5³/12 m⁴, first moment of the
// upper half about the centroid Sy = 0.5·0.5·0.25 m³.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/outcomeplus/CPointStressCalcu.h"

namespace {

constexpr double PointStressCalcuTestIy = 0.5 / 12.0;
constexpr double PointStressCalcuTestIz = 0.125 / 12.0;
constexpr double PointStressCalcuTestE = 3.45e10;

CPointStressCalcu::SectionPara Rectangle(double y, double z) {
    CPointStressCalcu::SectionPara section;
    section.SecMatE = section.EleMatE = PointStressCalcuTestE;
    section.y = y;
    section.z = z;
    section.SecP.m_dArea = 0.5;
    section.SecP.m_dIy = PointStressCalcuTestIy;
    section.SecP.m_dIz = PointStressCalcuTestIz;
    return section;
}

struct PointStressCalcuTestRun {
    bool ok = false;
    CPointStressCalcu::PointStress result;
};

PointStressCalcuTestRun Calculate(const CPointStressCalcu::EleF& forces, const CPointStressCalcu::SectionPara& section,
                            int flag = 0, const CPointStressCalcu::Sigmacyz& kind1 = {}) {
    CPointStressCalcu calculator;
    PointStressCalcuTestRun run;
    run.ok = calculator.GetPointStress(forces, {}, kind1, section, run.result, flag, {}, {});
    return run;
}

TEST(PointStressCalcu, NormalStressFollowsTheSectionSignRule) {
    struct Row {
        const char* what;
        CPointStressCalcu::EleF forces;
        double y, z;
        double sigma;
    };
    // M·c/I: 6.5e5·0.5/(0.5/12) = 7.8e6; 1e5·0.25/(0.125/12) = 2.4e6.
    const Row rows[] = {
        {"compression at the centroid", {2.0e6, 0, 0, 0, 0, 0}, 0.0, 0.0, 4.0e6},
        {"sagging, top", {0, 0, 0, 0, 6.5e5, 0}, 0.0, 0.5, 7.8e6},
        {"sagging, bottom", {0, 0, 0, 0, 6.5e5, 0}, 0.0, -0.5, -7.8e6},
        {"lateral, right edge stretched", {0, 0, 0, 0, 0, 1.0e5}, -0.25, 0.0, -2.4e6},
        {"lateral, left edge pressed", {0, 0, 0, 0, 0, 1.0e5}, 0.25, 0.0, 2.4e6},
        {"compression and sagging, top", {2.0e6, 0, 0, 0, 6.5e5, 0}, 0.0, 0.5, 1.18e7},
    };
    for (const Row& row : rows) {
        const PointStressCalcuTestRun run = Calculate(row.forces, Rectangle(row.y, row.z));
        ASSERT_TRUE(run.ok) << row.what;
        EXPECT_NEAR(run.result.sigmaX, row.sigma, 1e-6 * std::abs(row.sigma)) << row.what;
    }
}

TEST(PointStressCalcu, ModulusRatioAndSelfStrainScaleTheNormalStress) {
    // A steel point (2e11) in a section of reference modulus 3.45e10 under
    // 3.45e5 N: 3.45e5/0.5 · 2e11/3.45e10 = 4.0e6; a strain of 1e-4 adds
    // 2e11·1e-4 = 2e7 and is the self stress.
    CPointStressCalcu::SectionPara section = Rectangle(0.0, 0.0);
    section.SecMatE = 2.0e11;
    section.SelfStrain = 1e-4;
    const PointStressCalcuTestRun run = Calculate({3.45e5, 0, 0, 0, 0, 0}, section);
    ASSERT_TRUE(run.ok);
    EXPECT_NEAR(run.result.selfSigmaX, 2.0e7, 1e-3);
    EXPECT_NEAR(run.result.sigmaX, 2.4e7, 1e-3);
}

TEST(PointStressCalcu, MainPointsTakeShearTorsionAndVerticalPrestress) {
    CPointStressCalcu::SectionPara section = Rectangle(0.0, 0.0);
    section.Sy = 0.0625;
    section.by = 0.5;
    section.Sz = 0.0625;
    section.bz = 1.0;
    section.Kty = 2.0;
    section.Ktz = -3.0;
    // The shear of FZ is taken over the moment SecP carries in m_dIz: the
    // strong axis's here, so 1.3e5·0.0625/(0.5/12·0.5) = 3.9e5.
    section.SecP.m_dIz = PointStressCalcuTestIy;
    CPointStressCalcu::Sigmacyz vertical;
    vertical.n = 2;
    vertical.sigmape = 5.0e8;
    vertical.Apy = 5.0e-4;
    vertical.b = 0.5;
    vertical.sv = 0.5;
    const PointStressCalcuTestRun run = Calculate({0, 1.0e5, 1.3e5, 1000.0, 0, 0}, section, 0, vertical);
    ASSERT_TRUE(run.ok);
    EXPECT_NEAR(run.result.tauz, 3.9e5, 1e-6);
    // 1e5·0.0625/(0.5/12·1.0) = 1.5e5.
    EXPECT_NEAR(run.result.tauy, 1.5e5, 1e-6);
    EXPECT_EQ(run.result.torsionTaux, 2000.0);
    EXPECT_EQ(run.result.torsionTauy, -3000.0);
    // 0.6·2·5e8·5e-4/(0.5·0.5) = 1.2e6.
    EXPECT_NEAR(run.result.sigmaZ, 1.2e6, 1e-6);
    EXPECT_EQ(run.result.warpSigmaX, 0.0);

    // Any other point gets its normal stress alone.
    const PointStressCalcuTestRun other = Calculate({0, 1.0e5, 1.3e5, 1000.0, 0, 0}, section, 1, vertical);
    ASSERT_TRUE(other.ok);
    EXPECT_EQ(other.result.tauz, 0.0);
    EXPECT_EQ(other.result.sigmaZ, 0.0);
    EXPECT_EQ(other.result.torsionTaux, 0.0);
}

// The warping record as the section checker fills it: the warping constant
// of the section in mm⁶ times 1e-18, the sectorial coordinate in m² as the
// section engine gives it, the element end's D, D1, D2, D3 with D the
// bimoment in N·m².
CPointStressCalcu::EleWarpPara Warping(double constantMm6, double omega, double bimoment) {
    CPointStressCalcu::EleWarpPara warping;
    warping.Iww = constantMm6 * 1e-18;
    warping.w = omega;
    warping.vecPara = {bimoment, 0.0, 0.0, 0.0};
    return warping;
}

TEST(PointStressCalcu, WarpingNormalStressIsBimomentTimesSectorialOverConstant) {
    struct Row {
        const char* what;
        double secMatE;
        double omega;     // m²
        double bimoment;  // N·m²
        double expected;  // Pa, compression positive
    };
    // Iω = 1e16 mm⁶ = 0.01 m⁶. σω = B·ω/Iω = 1000·0.5/0.01 = 5.0e4 Pa: a
    // constant left in mm⁶ would give 5e-14, one scaled twice 5e22.
    const Row rows[] = {
        {"B and ω of one sign compress", PointStressCalcuTestE, 0.5, 1000.0, 5.0e4},
        {"the other side of the sectorial diagram stretches", PointStressCalcuTestE, -0.5, 1000.0, -5.0e4},
        // A steel point in the concrete reference: 5e4·2e11/3.45e10 = 2.898551e5.
        {"the modulus ratio scales it as the bending share", 2.0e11, 0.5, 1000.0, 5.0e4 * 2.0e11 / 3.45e10},
    };
    for (const Row& row : rows) {
        CPointStressCalcu::SectionPara section = Rectangle(0.0, 0.0);
        section.SecMatE = row.secMatE;
        CPointStressCalcu calculator;
        CPointStressCalcu::PointStress result;
        ASSERT_TRUE(calculator.GetPointStress({}, {}, {}, section, result, 1, Warping(1e16, row.omega, row.bimoment), {}))
            << row.what;
        EXPECT_NEAR(result.warpSigmaX, row.expected, 1e-9 * std::abs(row.expected)) << row.what;
        // The readers add the warping share to σx themselves.
        EXPECT_EQ(result.sigmaX, 0.0) << row.what;
    }
    // A warping share without a warping constant is refused, not taken as 0.
    CPointStressCalcu calculator;
    CPointStressCalcu::PointStress result;
    EXPECT_FALSE(calculator.GetPointStress({}, {}, {}, Rectangle(0.0, 0.0), result, 1, Warping(0.0, 0.5, 1000.0), {}));
    // Without a bimoment there is nothing to divide.
    EXPECT_TRUE(calculator.GetPointStress({}, {}, {}, Rectangle(0.0, 0.0), result, 1, Warping(0.0, 0.5, 0.0), {}));
    EXPECT_EQ(result.warpSigmaX, 0.0);
}

TEST(PointStressCalcu, ASectionItCannotDivideByIsRefusedAndTheResultKept) {
    struct Row {
        const char* what;
        CPointStressCalcu::SectionPara section;
        CPointStressCalcu::EleF forces;
    };
    CPointStressCalcu::SectionPara noArea = Rectangle(0.0, 0.5);
    noArea.SecP.m_dArea = 0.0;
    CPointStressCalcu::SectionPara noModulus = Rectangle(0.0, 0.5);
    noModulus.EleMatE = 0.0;
    CPointStressCalcu::SectionPara noInertia = Rectangle(0.0, 0.5);
    noInertia.SecP.m_dIy = 0.0;
    const Row rows[] = {{"no area", noArea, {1.0, 0, 0, 0, 0, 0}},
                        {"no reference modulus", noModulus, {1.0, 0, 0, 0, 0, 0}},
                        {"a moment about an axis without inertia", noInertia, {0, 0, 0, 0, 1.0, 0}}};
    for (const Row& row : rows) {
        CPointStressCalcu calculator;
        CPointStressCalcu::PointStress result;
        result.sigmaX = -1.0;
        EXPECT_FALSE(calculator.GetPointStress(row.forces, {}, {}, row.section, result, 0, {}, {})) << row.what;
        EXPECT_EQ(result.sigmaX, -1.0) << row.what;
    }
    // The same section without that moment has nothing to divide.
    EXPECT_TRUE(Calculate({1.0, 0, 0, 0, 0, 0}, noInertia).ok);
}

}  // namespace
