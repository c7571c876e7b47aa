// The stress-strain curves of concrete, bars and tendons handed to the
// section engines, against the points worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "modelkeeper/fem/material/CVnMaterialCurve.h"

namespace {

struct MaterialCurveExpected {
    double strain, stress;
};

void MaterialCurveExpect(const std::vector<matPropPoint>& actual, const std::vector<MaterialCurveExpected>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].m_dStrain, expected[i].strain, 1e-9) << what << " " << i;
        EXPECT_NEAR(actual[i].m_dStress, expected[i].stress, 1e-3) << what << " " << i;
        EXPECT_TRUE(actual[i].m_bFlag) << what << " " << i;
        EXPECT_EQ(actual[i].m_dParam1, 0.0) << what << " " << i;
    }
}

TEST(MaterialCurve, ConcreteUltimateBlockAndLimitStrain) {
    std::vector<matPropPoint> points(3);
    CVnMaterialCurve::GetConcreteCurve_Ult(0, 50, 22.4, points);
    MaterialCurveExpect(points, {{-0.0033, -22.4e6}, {-3.3e-5, -22.4e6}, {0, 0}, {1, 0.001}}, "C50");
    // The limit strain: 0.0033 - (grade - 50) * 1e-5, never above 0.0033;
    // 0.003 for the railway codes.
    struct Case {
        int railway;
        double grade, limit;
    } const cases[] = {{0, 80, 0.0030}, {0, 30, 0.0033}, {1, 30, 0.003}, {1, 80, 0.003}};
    for (const Case& c : cases) {
        CVnMaterialCurve::GetConcreteCurve_Ult(c.railway, c.grade, 20, points);
        ASSERT_EQ(points.size(), 4u);
        EXPECT_NEAR(points[0].m_dStrain, -c.limit, 1e-12) << c.railway << " C" << c.grade;
        EXPECT_NEAR(points[1].m_dStrain, -0.01 * c.limit, 1e-12) << c.railway << " C" << c.grade;
    }
    CVnMaterialCurve::GetConcreteCurve_Aseismic(1, 40, 18.4, points);
    MaterialCurveExpect(points, {{-0.003, -18.4e6}, {-3e-5, -18.4e6}, {0, 0}, {1, 0.001}}, "seismic");
}

TEST(MaterialCurve, ElasticAndServiceabilityCurves) {
    std::vector<matPropPoint> points;
    CVnMaterialCurve::GetConcreteCurve_CrackS(34500, points);
    MaterialCurveExpect(points, {{-1, -3.45e10}, {0, 0}, {1, 0.001}}, "concrete crack");
    CVnMaterialCurve::GetConcreteCurve_Ela(34500, points);
    MaterialCurveExpect(points, {{-1, -3.45e10}, {0, 0}, {1, 3.45e10}}, "concrete elastic");
    CVnMaterialCurve::GetSteelCurve_Ela(200000, points, 1);
    MaterialCurveExpect(points, {{-1, -2e11}, {0, 0}, {1, 2e11}}, "steel both ways");
    CVnMaterialCurve::GetSteelCurve_CrackS(200000, points, -1);
    MaterialCurveExpect(points, {{-1, -1}, {0, 0}, {1, 2e11}}, "steel without compression");
}

// Yield strain 330 / 200000 = 0.00165; the ends rise by the factor 1.001.
TEST(MaterialCurve, SteelUltimateCurve) {
    std::vector<matPropPoint> points;
    CVnMaterialCurve::GetSteelCurve_Ult(200000, 330, 330, points, 0.01);
    MaterialCurveExpect(points, {{-0.01, -330.33e6}, {-0.00165, -330e6}, {0, 0}, {0.00165, 330e6}, {0.01, 330.33e6}},
                "bar");
    EXPECT_EQ(points[1].m_dParam2, 2e11);
    EXPECT_EQ(points[0].m_dParam2, 0.0);
    EXPECT_EQ(points[3].m_dParam2, 0.0);

    points.resize(2);
    CVnMaterialCurve::GetSteelCurve_Ult(200000, 330, 330, points, 0.001);
    EXPECT_TRUE(points.empty()) << "yield beyond the ultimate strain";
    CVnMaterialCurve::GetSteelCurve_Ult(200000, 500, 330, points, 0.002);
    EXPECT_TRUE(points.empty()) << "compressive yield beyond the ultimate strain";

    // A strand: tension only, yield strain 1260 / 195000 = 0.006462.
    CVnMaterialCurve::GetSteelCurve_Ult(1.95e5, 1260, 1260, points, -0.035);
    MaterialCurveExpect(points, {{-0.035, -1}, {0, 0}, {1260.0 / 1.95e5, 1260e6}, {0.035, 1261.26e6}}, "strand");
    EXPECT_NEAR(points[2].m_dStrain, 0.006462, 1e-6);
    // A limit strain below the yield strain leaves the yield point out.
    CVnMaterialCurve::GetSteelCurve_Ult(1.95e5, 1260, 1260, points, -0.005);
    MaterialCurveExpect(points, {{-0.005, -1}, {0, 0}, {0.005, 1261.26e6}}, "short strand");
}

}  // namespace
