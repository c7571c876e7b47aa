#include "host/solver/StageGradientTemperature.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using solver::GradientSectionPart;

constexpr double kAlpha = 1e-5;

// A solid rectangle of the width between the heights (mm).
GradientSectionPart GradientTestRectangle(double width, double bottom, double top, double modulusRatio = 1.0) {
    GradientSectionPart part;
    part.width = [=](double y) { return y >= bottom && y <= top ? width : 0.0; };
    part.levels = {bottom, top};
    part.modulusRatio = modulusRatio;
    part.alpha = kAlpha;
    return part;
}

// The highway code's positive gradient under cement concrete on a girder
// of 400 mm or more: 25 °C at the top, 6.7 °C 100 mm below, 0 at 300 mm.
const std::map<double, double> kPositive{{0, 25}, {100, 6.7}, {300, 0}};

TEST(GradientFreeStrain, ARectangleUnderTheCodesProfileTakesItsHandStrainAndCurvature) {
    // 1000 × 2000 mm, depth p from the top. ∫T dp = (25 + 6.7)/2·100 +
    // 6.7/2·200 = 1585 + 670 = 2255; ∫T·p dp = 64000 over the first 100 mm
    // (25·100²/2 − 0.183·100³/3) and 111666.67 below (6.7/200·(200·200²/2 −
    // 200³/3) + 100·670), so ∫T·(1000 − p) dp = 2255000 − 175666.67 =
    // 2079333.33. ε0 = α·1000·2255 / (1000·2000) = 1.1275e-5;
    // κ = α·1000·2079333.33 / (1000·2000³/12) = 3.119e-8 /mm.
    double strain = 0.0, curvature = 0.0;
    ASSERT_TRUE(solver::GradientFreeStrain({GradientTestRectangle(1000, 0, 2000)}, 2000, kPositive, strain, curvature));
    EXPECT_NEAR(strain, 1.1275e-5, 1e-12);
    EXPECT_NEAR(curvature, 3.119e-8, 1e-13);

    // The negative gradient, -0.5 times the profile, halves both and turns
    // them round.
    std::map<double, double> negative;
    for (const auto& [depth, temperature] : kPositive) negative[depth] = -0.5 * temperature;
    ASSERT_TRUE(solver::GradientFreeStrain({GradientTestRectangle(1000, 0, 2000)}, 2000, negative, strain, curvature));
    EXPECT_NEAR(strain, -0.5 * 1.1275e-5, 1e-12);
    EXPECT_NEAR(curvature, -0.5 * 3.119e-8, 1e-13);
}

TEST(GradientFreeStrain, AUniformTemperatureOnlyLengthensAnySection) {
    // A T of a 2000 × 200 flange on a 300 × 1300 web, the flange stiffer:
    // 20 °C everywhere lengthens it by 20α and bends nothing.
    const std::vector<GradientSectionPart> tee{GradientTestRectangle(300, 0, 1300),
                                                GradientTestRectangle(2000, 1300, 1500, 1.2)};
    double strain = 0.0, curvature = 0.0;
    ASSERT_TRUE(solver::GradientFreeStrain(tee, 1500, {{0, 20}}, strain, curvature));
    EXPECT_NEAR(strain, 20 * kAlpha, 1e-15);
    EXPECT_NEAR(curvature, 0.0, 1e-18);
}

TEST(GradientFreeStrain, ASectionWithoutAreaOrAProfileWithoutPointsGivesNothing) {
    double strain = 1.0, curvature = 1.0;
    EXPECT_FALSE(solver::GradientFreeStrain({}, 0, kPositive, strain, curvature));
    EXPECT_FALSE(solver::GradientFreeStrain({GradientTestRectangle(0, 0, 2000)}, 2000, kPositive, strain, curvature));
    EXPECT_FALSE(solver::GradientFreeStrain({GradientTestRectangle(1000, 0, 2000)}, 2000, {}, strain, curvature));
}

}  // namespace
