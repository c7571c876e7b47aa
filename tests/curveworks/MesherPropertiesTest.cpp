// Meshes from the section mesher fed to the section property engine.

#include "curveworks/section/CSectionMesh.h"
#include "curveworks/section/CSectionProperties.h"
#include "curveworks/section/SectionCalcProp.h"
#include "MesherTestSupport.h"
#include "SectionTestMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace mesher_test;
using section_test::RelativeError;

namespace
{

constexpr double kMesherPropertiesTestPi = std::numbers::pi;

struct Meshed
{
    std::vector<Node> nodes;
    std::vector<Element> elements;
};

Meshed MeshOf(Outline outline, int count, bool flag = false)
{
    Meshed mesh;
    mesh.nodes = outline.nodes;
    EXPECT_TRUE(CSectionMesh().Mesh(mesh.nodes, outline.boundary, outline.holes, count, mesh.elements, flag));
    return mesh;
}

bool LoadEngine(CSectionProperties& engine, const Meshed& mesh)
{
    return engine.Set_Pryz(0.0) && engine.Set_Section(mesh.nodes, mesh.elements);
}

Outline Rectangle(double width, double height)
{
    Outline outline;
    outline.boundary = AddRing(outline, {{-width / 2, -height / 2}, {width / 2, -height / 2}, {width / 2, height / 2},
                                         {-width / 2, height / 2}});
    outline.netArea = width * height;
    return outline;
}

Outline RegularPolygon(double radius, int sides)
{
    Outline outline;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < sides; ++i)
        points.emplace_back(radius * std::cos(2 * kMesherPropertiesTestPi * i / sides), radius * std::sin(2 * kMesherPropertiesTestPi * i / sides));
    outline.boundary = AddRing(outline, points);
    return outline;
}

std::vector<SectionCalcProp::Bound> BoundsOf(const Outline& outline)
{
    std::vector<SectionCalcProp::Bound> bounds;
    auto ring = [&](const std::vector<int>& list, bool solid) {
        SectionCalcProp::Bound bound;
        for (int k : list)
            bound.m_vecPoint.emplace_back(outline.nodes[k - 1].y, outline.nodes[k - 1].z);
        bound.m_vecPoint.push_back(bound.m_vecPoint.front());
        bound.m_bSolid = solid;
        bounds.push_back(bound);
    };
    ring(outline.boundary, true);
    for (const auto& hole : outline.holes)
        ring(hole, false);
    return bounds;
}

}  // namespace

TEST(MesherProperties, RectanglesMatchTheTorsionSeries)
{
    for (const auto& [width, height] : {std::pair{100.0, 100.0}, std::pair{200.0, 100.0}, std::pair{500.0, 100.0}})
    {
        SCOPED_TRACE(width / height);
        CSectionProperties engine;
        ASSERT_TRUE(LoadEngine(engine, MeshOf(Rectangle(width, height), static_cast<int>(width / 100 * 3000))));
        double area = 0.0;
        double iyy = 0.0;
        double izz = 0.0;
        engine.Area(area);
        engine.Iner_Moment_IYY(iyy);
        engine.Iner_Moment_IZZ(izz);
        EXPECT_NEAR(area, width * height, 1e-9 * width * height);
        const double iMajor = std::max(width, height) * std::pow(std::min(width, height), 3) / 12.0;
        const double iMinor = std::min(width, height) * std::pow(std::max(width, height), 3) / 12.0;
        EXPECT_NEAR(std::min(iyy, izz), iMajor, 1e-9 * iMajor);
        EXPECT_NEAR(std::max(iyy, izz), iMinor, 1e-9 * iMinor);
        double j = 0.0;
        ASSERT_TRUE(engine.Torsion(j));
        const double expected = section_test::RectangleTorsionSeries(width, height);
        EXPECT_LT(RelativeError(j, expected), 0.005) << j << " against " << expected;
        EXPECT_GT(j, expected);
    }
}

TEST(MesherProperties, CircleGivesItsPolarMoment)
{
    const double radius = 500.0;
    const int sides = 144;
    CSectionProperties engine;
    ASSERT_TRUE(LoadEngine(engine, MeshOf(RegularPolygon(radius, sides), 4000)));
    const double alpha = 2 * kMesherPropertiesTestPi / sides;
    const double polygonPolar = sides * std::pow(radius, 4) * std::sin(alpha) * (2 + std::cos(alpha)) / 12;
    double iyy = 0.0;
    double izz = 0.0;
    engine.Iner_Moment_IYY(iyy);
    engine.Iner_Moment_IZZ(izz);
    EXPECT_NEAR((iyy + izz) / polygonPolar, 1.0, 1e-9);
    double j = 0.0;
    ASSERT_TRUE(engine.Torsion(j));
    EXPECT_LT(RelativeError(j, polygonPolar), 0.003) << j / polygonPolar;
}

TEST(MesherProperties, BoxGirderMatchesItsGrossProperties)
{
    const Outline girder = BoxGirder();
    double area, yc, zc, my, mz, iz0, iy0, iyz0;
    ASSERT_TRUE(SectionCalcProp::CalculateGenerSecProps(BoundsOf(girder), area, yc, zc, my, mz, iz0, iy0, iyz0));
    EXPECT_NEAR(area, girder.netArea, 1e-6);

    CSectionProperties engine;
    ASSERT_TRUE(LoadEngine(engine, MeshOf(girder, 3000)));
    double engineArea = 0.0;
    double engineYc = 0.0;
    double engineZc = 0.0;
    double angle = 0.0;
    engine.Area(engineArea);
    engine.Old_New_Sect_Relat(engineYc, engineZc, angle);
    EXPECT_NEAR(engineArea, area, 1e-9 * area);
    EXPECT_NEAR(engineYc, yc, 1e-6);
    EXPECT_NEAR(engineZc, zc, 1e-6);
    double iyy = 0.0;
    double izz = 0.0;
    engine.Iner_Moment_IYY_NoRota(iyy);
    engine.Iner_Moment_IZZ_NoRota(izz);
    const double about = iz0 - zc * zc * area;  // about the horizontal centroidal axis
    const double across = iy0 - yc * yc * area;
    EXPECT_NEAR(iyy, about, 1e-9 * about);
    EXPECT_NEAR(izz, across, 1e-9 * across);
}

// A thin-walled two-cell box of unequal cells (mm), every wall 20 mm thick.
// Wall centre lines: the rectangle 0 <= y <= 2000, 0 <= z <= 1000 and an inner
// web at y = 1200, so cell 1 is 1200 x 1000 and cell 2 is 800 x 1000.
//
// Second moments: the outer rectangle [-10, 2010] x [-10, 1010] less the cells
// [10, 1190] x [10, 990] and [1210, 1990] x [10, 990]:
//   area 2020*1020 - 1180*980 - 780*980 = 2060400 - 1156400 - 764400 = 139600,
//   z_c = 500 by symmetry, y_c = (2060400*1000 - 1156400*600 - 764400*1600)
//   / 139600 = 143520000 / 139600 = 1028.080...,
//   Iyy = (2020*1020^3 - 1180*980^3 - 780*980^3) / 12 = 2.4909e10,
//   Izz = the sum of b^3 h / 12 + A d^2 of the three rectangles about y_c
//   = 6.7351e10.
//
// Torsion (Bredt-Batho, shear flows q1 and q2 per unit G theta):
//   A1 = 1200*1000 = 1.2e6, A2 = 800*1000 = 0.8e6,
//   d11 = (1200 + 1000 + 1200 + 1000) / 20 = 220, d22 = 3600 / 20 = 180,
//   d12 = 1000 / 20 = 50 (the shared web);
//   q1 d11 - q2 d12 = 2 A1:  220 q1 - 50 q2 = 2.4e6,
//   -q1 d12 + q2 d22 = 2 A2: -50 q1 + 180 q2 = 1.6e6,
//   so q1 = 512e6 / 37100 = 13800.5, q2 = 472e6 / 37100 = 12722.4 and
//   J = 2 (A1 q1 + A2 q2) = 1984e12 / 37100 = 5.3477e10 mm^4.
// The open-wall part, 7000 * 20^3 / 3 = 1.9e7, is below 0.04 % of it; the
// mesh of 8,000 triangles gives 5.389e10, 0.8 % above the thin-wall value.
TEST(MesherProperties, ThinTwoCellBoxMatchesBredtBatho)
{
    Outline box;
    box.boundary = AddRing(box, {{-10, -10}, {2010, -10}, {2010, 1010}, {-10, 1010}});
    box.holes.push_back(AddRing(box, {{10, 10}, {10, 990}, {1190, 990}, {1190, 10}}));
    box.holes.push_back(AddRing(box, {{1210, 10}, {1210, 990}, {1990, 990}, {1990, 10}}));

    struct Part
    {
        double width, height, yCentre, sign;
    };
    const Part parts[] = {{2020, 1020, 1000, 1}, {1180, 980, 600, -1}, {780, 980, 1600, -1}};
    double area = 0.0;
    double firstMoment = 0.0;
    for (const Part& r : parts)
    {
        area += r.sign * r.width * r.height;
        firstMoment += r.sign * r.width * r.height * r.yCentre;
    }
    const double yc = firstMoment / area;
    double iyy = 0.0;
    double izz = 0.0;
    for (const Part& r : parts)
    {
        const double partArea = r.width * r.height;
        iyy += r.sign * r.width * std::pow(r.height, 3) / 12.0;
        izz += r.sign * (std::pow(r.width, 3) * r.height / 12.0 + partArea * std::pow(r.yCentre - yc, 2));
    }
    ASSERT_DOUBLE_EQ(area, 139600.0);

    CSectionProperties engine;
    ASSERT_TRUE(LoadEngine(engine, MeshOf(box, 8000)));
    double engineArea = 0.0;
    double engineYc = 0.0;
    double engineZc = 0.0;
    double engineIyy = 0.0;
    double engineIzz = 0.0;
    engine.Area(engineArea);
    engine.Cent_Coor(engineYc, engineZc);
    engine.Iner_Moment_IYY_NoRota(engineIyy);
    engine.Iner_Moment_IZZ_NoRota(engineIzz);
    EXPECT_NEAR(engineArea, area, 1e-9 * area);
    EXPECT_NEAR(engineYc, yc, 1e-6);
    EXPECT_NEAR(engineZc, 500.0, 1e-6);
    EXPECT_NEAR(engineIyy, iyy, 1e-9 * iyy);
    EXPECT_NEAR(engineIzz, izz, 1e-9 * izz);

    const double bredt = 1984e12 / 37100.0;
    double j = 0.0;
    ASSERT_TRUE(engine.Torsion(j));
    EXPECT_LT(RelativeError(j, bredt), 0.02) << j << " against " << bredt;
}

TEST(MesherProperties, SquareWithAHoleGrossAndMeshed)
{
    Outline outline = Square(2000.0);
    outline.holes.push_back(AddRing(outline, {{500, 500}, {1500, 500}, {1500, 1500}, {500, 1500}}));
    double area, yc, zc, my, mz, iz0, iy0, iyz0;
    ASSERT_TRUE(SectionCalcProp::CalculateGenerSecProps(BoundsOf(outline), area, yc, zc, my, mz, iz0, iy0, iyz0));
    EXPECT_DOUBLE_EQ(area, 3e6);
    EXPECT_DOUBLE_EQ(yc, 1000.0);
    EXPECT_DOUBLE_EQ(zc, 1000.0);
    EXPECT_DOUBLE_EQ(iz0, 4.25e12);

    CSectionProperties engine;
    ASSERT_TRUE(LoadEngine(engine, MeshOf(outline, 1500)));
    double engineArea = 0.0;
    double iyy = 0.0;
    engine.Area(engineArea);
    engine.Iner_Moment_IYY(iyy);
    EXPECT_NEAR(engineArea, 3e6, 1e-6);
    EXPECT_NEAR(iyy, (std::pow(2000.0, 4) - std::pow(1000.0, 4)) / 12.0, 1.0);
}

TEST(MesherProperties, DuplicateOutlinePointsKeepTheBasicProperties)
{
    // The duplicate stays in the node list, used by no triangle.
    Outline outline = DuplicatePoint();
    CSectionProperties engine;
    ASSERT_TRUE(LoadEngine(engine, MeshOf(outline, 400)));
    double area = 0.0;
    double iyy = 0.0;
    engine.Area(area);
    engine.Iner_Moment_IYY(iyy);
    EXPECT_NEAR(area, 1.0, 1e-12);
    EXPECT_NEAR(iyy, 1.0 / 12.0, 1e-12);
}
