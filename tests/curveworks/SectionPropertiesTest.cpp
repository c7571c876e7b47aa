#include "curveworks/section/CSectionProperties.h"
#include "SectionTestMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using section_test::Mesh;

namespace
{

constexpr double kPi = std::numbers::pi;

CSectionProperties Engine(const Mesh& mesh, double nu = 0.0)
{
    CSectionProperties engine;
    EXPECT_TRUE(engine.Set_Pryz(nu));
    EXPECT_TRUE(engine.Set_Section(mesh.nodes, mesh.elements));
    return engine;
}

double RelativeError(double value, double expected)
{
    return std::abs(value - expected) / std::abs(expected);
}

}  // namespace

// ---------------------------------------------------------------------------
// Torsion

TEST(SectionTorsion, RectanglesMatchTheSeriesSolution)
{
    struct Case
    {
        double width, height;
        int nWidth, nHeight;
    };
    for (const Case& c : {Case{100, 100, 32, 32}, Case{200, 100, 64, 32}, Case{500, 100, 160, 32}})
    {
        SCOPED_TRACE(c.width / c.height);
        CSectionProperties engine = Engine(section_test::Rectangle(c.width, c.height, c.nWidth, c.nHeight));
        double j = 0.0;
        ASSERT_TRUE(engine.Torsion(j));
        const double expected = section_test::RectangleTorsionSeries(c.width, c.height);
        EXPECT_LT(RelativeError(j, expected), 0.005) << j << " against " << expected;
        EXPECT_GT(j, expected);  // linear triangles are too stiff, never too soft
    }
}

TEST(SectionTorsion, CircleGivesItsPolarMoment)
{
    const double radius = 500.0;
    const int rings = 24;
    CSectionProperties engine = Engine(section_test::Disk(radius, rings));
    double iyy = 0.0;
    double izz = 0.0;
    engine.Iner_Moment_IYY(iyy);
    engine.Iner_Moment_IZZ(izz);
    // The outline is a regular polygon: its polar moment is exact.
    const int sides = 6 * rings;
    const double alpha = 2 * kPi / sides;
    const double polygonPolar = sides * std::pow(radius, 4) * std::sin(alpha) * (2 + std::cos(alpha)) / 12;
    EXPECT_NEAR((iyy + izz) / polygonPolar, 1.0, 1e-12);
    EXPECT_LT(RelativeError(polygonPolar, kPi * std::pow(radius, 4) / 2), 0.001);
    double j = 0.0;
    ASSERT_TRUE(engine.Torsion(j));
    EXPECT_LT(RelativeError(j, polygonPolar), 0.002) << j / polygonPolar;
}
