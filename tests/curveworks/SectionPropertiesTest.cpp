#include "curveworks/section/CSectionProperties.h"
#include "SectionTestMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using section_test::Mesh;
using section_test::RelativeError;

namespace
{

constexpr double kSectionPropertiesPi = std::numbers::pi;

CSectionProperties Engine(const Mesh& mesh, double nu = 0.0)
{
    CSectionProperties engine;
    EXPECT_TRUE(engine.Set_Pryz(nu));
    EXPECT_TRUE(engine.Set_Section(mesh.nodes, mesh.elements));
    return engine;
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
    const double alpha = 2 * kSectionPropertiesPi / sides;
    const double polygonPolar = sides * std::pow(radius, 4) * std::sin(alpha) * (2 + std::cos(alpha)) / 12;
    EXPECT_NEAR((iyy + izz) / polygonPolar, 1.0, 1e-12);
    EXPECT_LT(RelativeError(polygonPolar, kSectionPropertiesPi * std::pow(radius, 4) / 2), 0.001);
    double j = 0.0;
    ASSERT_TRUE(engine.Torsion(j));
    EXPECT_LT(RelativeError(j, polygonPolar), 0.002) << j / polygonPolar;
}

// ---------------------------------------------------------------------------
// Shear areas

namespace
{

double CowperRectangle(double nu)
{
    return 10 * (1 + nu) / (12 + 11 * nu);
}

double CowperCircle(double nu)
{
    return 6 * (1 + nu) / (7 + 6 * nu);
}

}  // namespace

TEST(SectionShearArea, PrincipalAxisCoefficientsFollowCowper)
{
    struct Case
    {
        const char* name;
        Mesh mesh;
        double (*cowper)(double);
    };
    const Case cases[] = {{"rectangle 2 x 1", section_test::Rectangle(200, 100, 32, 16), CowperRectangle},
                          {"rectangle 1 x 2", section_test::Rectangle(100, 200, 16, 32), CowperRectangle},
                          {"circle", section_test::Disk(100, 16), CowperCircle}};
    for (const Case& c : cases)
    {
        for (double nu : {0.0, 0.3})
        {
            SCOPED_TRACE(testing::Message() << c.name << ", nu " << nu);
            CSectionProperties engine = Engine(c.mesh, nu);
            double area = 0.0;
            double asy = 0.0;
            double asz = 0.0;
            engine.Area(area);
            ASSERT_TRUE(engine.Shear_Area_AsY(asy));
            ASSERT_TRUE(engine.Shear_Area_AsZ(asz));
            EXPECT_LT(RelativeError(asy / area, c.cowper(nu)), 0.005) << asy / area;
            EXPECT_LT(RelativeError(asz / area, c.cowper(nu)), 0.005) << asz / area;
        }
    }
}

TEST(SectionShearArea, UnrotatedAreasFollowTheEnergyCoefficients)
{
    // At nu = 0 the energy coefficients are Cowper's. For nu > 0 this
    // formulation has, for a circle, the closed form
    // 6 (1 + nu)^2 / (7 + 14 nu + 8 nu^2), worked out from its shear function
    // (a rho^3 + b rho) cos(theta); it differs from Cowper's.
    struct Case
    {
        const char* name;
        Mesh mesh;
        double nu;
        double coefficient;
    };
    const Case cases[] = {
        {"rectangle", section_test::Rectangle(200, 100, 32, 16), 0.0, 5.0 / 6.0},
        {"circle", section_test::Disk(100, 16), 0.0, 6.0 / 7.0},
        {"circle", section_test::Disk(100, 16), 0.3, 6 * 1.3 * 1.3 / (7 + 14 * 0.3 + 8 * 0.09)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name << ", nu " << c.nu);
        CSectionProperties engine = Engine(c.mesh, c.nu);
        double area = 0.0;
        engine.Area(area);
        double asy = 0.0;
        double asz = 0.0;
        double asyz = 0.0;
        ASSERT_TRUE(engine.Shear_Area_AsY_AsZ_AsYZ_NoRota(asy, asz, asyz));
        EXPECT_LT(RelativeError(asy / area, c.coefficient), 0.005) << asy / area;
        EXPECT_LT(RelativeError(asz / area, c.coefficient), 0.005) << asz / area;
        EXPECT_GT(std::abs(asyz), 1e6 * area);  // symmetric: no coupling
    }
}

TEST(SectionShearArea, ANewPoissonRatioIsSolvedOnTheSameStiffness)
{
    CSectionProperties engine = Engine(section_test::Rectangle(200, 100, 16, 8), 0.0);
    double first = 0.0;
    double again = 0.0;
    double changed = 0.0;
    ASSERT_TRUE(engine.Shear_Area_AsY(first));
    ASSERT_TRUE(engine.Shear_Area_AsY(again));
    EXPECT_EQ(first, again);
    ASSERT_TRUE(engine.Set_Pryz(0.3));
    ASSERT_TRUE(engine.Shear_Area_AsY(changed));
    EXPECT_GT(changed, first);
    // nu = -1 is accepted but leaves no shear area; the torsion constant stays.
    ASSERT_TRUE(engine.Set_Pryz(-1.0));
    EXPECT_FALSE(engine.Shear_Area_AsY(changed));
    EXPECT_FALSE(engine.Shear_Area_AsZ(changed));
    double j = 0.0;
    EXPECT_TRUE(engine.Torsion(j));
}

// ---------------------------------------------------------------------------
// Shear centre and warping constant of thin-walled sections

TEST(SectionShearCentre, ThinChannelMatchesTheThinWalledFormulas)
{
    const double height = 200, width = 100, t = 5;
    CSectionProperties engine = Engine(section_test::Channel(height, width, t, t, 4, 2.5));
    // Centre-line dimensions; the shear centre lies behind the web.
    const double h = height - t;
    const double b = width - t / 2;
    const double eccentricity = 3 * b * b * t / (6 * b * t + h * t);
    const double warping = t * std::pow(b, 3) * h * h / 12 * (3 * b * t + 2 * h * t) / (6 * b * t + h * t);
    double yc = 0.0;
    double zc = 0.0;
    engine.Cent_Coor(yc, zc);
    const double expectedYs = t / 2 - eccentricity - yc;

    double ys = 0.0, zs = 0.0, iww = 0.0, wi = 0.0;
    ASSERT_TRUE(engine.Warp_Ys_Zs_Iww_wI_(ys, zs, iww, wi));
    EXPECT_LT(RelativeError(ys, expectedYs), 0.02) << ys << " against " << expectedYs;
    EXPECT_NEAR(zs, 0.0, 1e-9 * height);
    EXPECT_LT(RelativeError(iww, warping), 0.02) << iww << " against " << warping;

    double ys1 = 0.0, zs1 = 0.0, ys2 = 0.0, zs2 = 0.0;
    ASSERT_TRUE(engine.Shear_Cent(ys1, zs1));
    ASSERT_TRUE(engine.Shear_Cent2(ys2, zs2));
    EXPECT_LT(RelativeError(ys1, expectedYs), 0.02) << ys1;
    EXPECT_LT(RelativeError(ys2, expectedYs), 0.02) << ys2;
    EXPECT_NEAR(zs1, 0.0, 1e-9 * height);
    EXPECT_NEAR(zs2, 0.0, 1e-9 * height);
}

TEST(SectionShearCentre, DoublySymmetricIMatchesTheThinWalledFormulas)
{
    const double height = 200, width = 100, t = 5;
    CSectionProperties engine = Engine(section_test::ISection(height, width, t, t, 4, 2.5));
    const double h = height - t;
    const double warping = t * std::pow(width, 3) * h * h / 24;
    double ys = 0.0, zs = 0.0, iww = 0.0, wi = 0.0;
    ASSERT_TRUE(engine.Warp_Ys_Zs_Iww_wI_(ys, zs, iww, wi));
    EXPECT_NEAR(ys, 0.0, 1e-9 * height);
    EXPECT_NEAR(zs, 0.0, 1e-9 * height);
    EXPECT_LT(RelativeError(iww, warping), 0.02) << iww << " against " << warping;
    for (auto centre : {&CSectionProperties::Shear_Cent, &CSectionProperties::Shear_Cent2})
    {
        ASSERT_TRUE((engine.*centre)(ys, zs));
        EXPECT_NEAR(ys, 0.0, 1e-9 * height);
        EXPECT_NEAR(zs, 0.0, 1e-9 * height);
    }
}

// The triangulator keeps a repeated outline point listed but gives it no
// triangle: such a node must not cost the section its torsion and warping.
TEST(SectionTorsion, NodesThatNoTriangleUsesChangeNothing)
{
    for (const int cells : {8, 24})  // the dense and the sparse solver
    {
        SCOPED_TRACE(cells);
        const Mesh plain = section_test::Rectangle(200, 100, cells, cells);
        Mesh repeated = plain;
        CSectionProperties::node extra = repeated.nodes.back();
        extra.id = static_cast<int>(repeated.nodes.size()) + 1;
        repeated.nodes.push_back(extra);
        double jPlain = 0.0;
        double jRepeated = 0.0;
        CSectionProperties plainEngine = Engine(plain);
        CSectionProperties repeatedEngine = Engine(repeated);
        ASSERT_TRUE(plainEngine.Torsion(jPlain));
        ASSERT_TRUE(repeatedEngine.Torsion(jRepeated));
        EXPECT_NEAR(jRepeated, jPlain, 1e-9 * jPlain);
        double asyPlain = 0.0;
        double asyRepeated = 0.0;
        ASSERT_TRUE(plainEngine.Shear_Area_AsY(asyPlain));
        ASSERT_TRUE(repeatedEngine.Shear_Area_AsY(asyRepeated));
        EXPECT_NEAR(asyRepeated, asyPlain, 1e-9 * asyPlain);
    }
}
