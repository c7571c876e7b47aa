#include "curveworks/section/CSectionProperties.h"
#include "SectionTestMeshes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

CSectionProperties StressEngine(const section_test::Mesh& mesh, double nu = 0.0)
{
    CSectionProperties engine;
    EXPECT_TRUE(engine.Set_Pryz(nu));
    EXPECT_TRUE(engine.Set_Section(mesh.nodes, mesh.elements));
    return engine;
}

}  // namespace

TEST(SectionStress, FlexuralShearIsOneAndAHalfTimesTheMeanAtTheNeutralAxis)
{
    // 100 wide (y) and 200 deep (z), shifted away from the origin.
    const double width = 100, depth = 200;
    CSectionProperties engine =
        StressEngine(section_test::Placed(section_test::Rectangle(width, depth, 20, 40), 0.0, 1.0, 300.0, -50.0));
    const double areaM2 = width * depth * 1e-6;
    const double shear = 1000.0;
    double taoxy = 0.0, taoxz = 0.0;
    ASSERT_TRUE(engine.Shear_Taoxy_Taoxz(301.0, -50.0, 0.0, shear, taoxy, taoxz));
    EXPECT_NEAR(taoxz / (1.5 * shear / areaM2), 1.0, 0.01);
    EXPECT_NEAR(taoxy, 0.0, 1e-6 * shear / areaM2);
    // Near the top fibre the stress dies away.
    ASSERT_TRUE(engine.Shear_Taoxy_Taoxz(301.0, 48.0, 0.0, shear, taoxy, taoxz));
    EXPECT_LT(std::abs(taoxz), 0.1 * shear / areaM2);
}

TEST(SectionStress, TorsionalShearVanishesAtTheCentreAndPeaksMidSide)
{
    const double width = 200, depth = 100;
    CSectionProperties engine = StressEngine(section_test::Rectangle(width, depth, 32, 16));
    double j = 0.0;
    ASSERT_TRUE(engine.Torsion(j));
    // Middle of the long side, for a unit torque: tau_max = T / (alpha a b^2)
    // with the series factor alpha = 0.246 of a 2:1 rectangle (a = 0.2 m, b = 0.1 m).
    const double expected = 1.0 / (0.246 * 0.2 * 0.1 * 0.1);
    double taoxy = 0.0, taoxz = 0.0;
    // At the centre the stress vanishes, up to the constant gradient of the
    // element that holds the point.
    ASSERT_TRUE(engine.Taoxy_Taoxz(0.0, 0.0, j, taoxy, taoxz));
    EXPECT_LT(std::hypot(taoxy, taoxz), 0.06 * expected);
    ASSERT_TRUE(engine.Taoxy_Taoxz(1.0, -49.5, j, taoxy, taoxz));
    EXPECT_NEAR(std::abs(taoxy) / expected, 1.0, 0.03);
    EXPECT_NEAR(taoxz, 0.0, 0.05 * expected);
}

TEST(SectionStress, APointOutsideTheMeshIsReportedNotGivenZeroStresses)
{
    CSectionProperties engine = StressEngine(section_test::ISection(200, 100, 5, 5, 2, 5.0));
    double j = 0.0, ys = 0.0, zs = 0.0, iww = 0.0, wi = 0.0;
    ASSERT_TRUE(engine.Torsion(j));
    ASSERT_TRUE(engine.Warp_Ys_Zs_Iww_wI_(ys, zs, iww, wi));
    // Beside the web, between the flanges: no element holds it.
    const double y = 30.0, z = 20.0;
    double a = 1.0, b = 1.0, c = 1.0, d = 1.0;
    EXPECT_FALSE(engine.Taoxy_Taoxz(y, z, j, a, b));
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
    a = b = 1.0;
    EXPECT_FALSE(engine.Shear_Taoxy_Taoxz(y, z, 0.0, 1.0, a, b));
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
    a = 1.0;
    EXPECT_FALSE(engine.w_yz(y, z, ys, zs, wi, a));
    EXPECT_EQ(a, 0.0);
    a = b = 1.0;
    EXPECT_FALSE(engine.Warp_Taoxy_Taoxz(y, z, ys, zs, wi, a, b, c, d));
    EXPECT_EQ(a + b + c + d, 0.0);
    // The same call inside the web succeeds; a point on the outline counts as inside.
    EXPECT_TRUE(engine.Taoxy_Taoxz(0.0, 20.0, j, a, b));
    EXPECT_TRUE(engine.Taoxy_Taoxz(2.5, 20.0, j, a, b));
    // A torsion constant of zero would give infinite stresses.
    EXPECT_FALSE(engine.Taoxy_Taoxz(0.0, 20.0, 0.0, a, b));
}

TEST(SectionStress, SectorialCoordinateOfAnIFollowsTheFlangeTips)
{
    const double height = 200, width = 100, t = 5;
    CSectionProperties engine = StressEngine(section_test::ISection(height, width, t, t, 4, 2.5));
    double ys = 0.0, zs = 0.0, iww = 0.0, wi = 0.0;
    ASSERT_TRUE(engine.Warp_Ys_Zs_Iww_wI_(ys, zs, iww, wi));
    // Thin-walled sectorial coordinate at a flange tip: b h / 4 (in m^2),
    // antisymmetric from tip to tip and zero on the web.
    const double expected = 0.1 * 0.195 / 4;
    double tipRight = 0.0, tipLeft = 0.0, web = 0.0;
    ASSERT_TRUE(engine.w_yz(49.0, 97.5, ys, zs, wi, tipRight));
    ASSERT_TRUE(engine.w_yz(-49.0, 97.5, ys, zs, wi, tipLeft));
    ASSERT_TRUE(engine.w_yz(0.0, 50.0, ys, zs, wi, web));
    EXPECT_NEAR(std::abs(tipRight) / expected, 1.0, 0.03);
    EXPECT_NEAR(tipLeft, -tipRight, 1e-9);
    EXPECT_NEAR(web, 0.0, 1e-3 * expected);

    // The warping stress factors: the first call fixes the secondary function;
    // a later call with other values reuses it.
    double t1 = 0.0, t2 = 0.0, t3 = 0.0, t4 = 0.0;
    ASSERT_TRUE(engine.Warp_Taoxy_Taoxz(25.0, 97.5, ys, zs, wi, t1, t2, t3, t4));
    double u1 = 0.0, u2 = 0.0, u3 = 0.0, u4 = 0.0;
    ASSERT_TRUE(engine.Warp_Taoxy_Taoxz(25.0, 97.5, ys + 10, zs, wi + 1, u1, u2, u3, u4));
    EXPECT_EQ(t2, u2);
    EXPECT_EQ(t4, u4);
    EXPECT_NE(t2, 0.0);
    // t1, t3: the Saint-Venant pair for a unit twist, as Taoxy_Taoxz times J.
    double j = 0.0, taoxy = 0.0, taoxz = 0.0;
    ASSERT_TRUE(engine.Torsion(j));
    ASSERT_TRUE(engine.Taoxy_Taoxz(25.0, 97.5, j, taoxy, taoxz));
    EXPECT_NEAR(t1, taoxy * j * 1e-12, 1e-12);
    EXPECT_NEAR(t3, taoxz * j * 1e-12, 1e-12);
}

TEST(SectionStress, ZeroNodesOfTheFlangeShearLieAtTheWeb)
{
    CSectionProperties engine = StressEngine(section_test::ISection(200, 100, 5, 5, 4, 2.5));
    std::vector<std::pair<double, double>> zeros;
    // Along the top flange, from beyond one tip to beyond the other: samples
    // outside the section are no zero points.
    ASSERT_TRUE(engine.Shear_Taoxy_Zero_Nodes({{-73.0, 97.5}, {77.0, 97.5}}, zeros));
    ASSERT_FALSE(zeros.empty());
    for (const auto& point : zeros)
    {
        EXPECT_NEAR(point.first, 0.0, 5.0);
        EXPECT_NEAR(point.second, 97.5, 1e-9);
    }

    EXPECT_FALSE(engine.Shear_Taoxy_Zero_Nodes({{0.0, 97.5}}, zeros));
    EXPECT_TRUE(zeros.empty());
    // A segment shorter than the sample spacing is sampled at its end only.
    ASSERT_TRUE(engine.Shear_Taoxy_Zero_Nodes({{20.0, 97.5}, {25.0, 97.5}}, zeros));
    EXPECT_TRUE(zeros.empty());
}

TEST(SectionStress, ZeroNodesAreFoundAlongTheOutlineItself)
{
    // The automatic grillage cut samples on the slab's outline: a point on
    // the boundary of the mesh is inside it, or no sample would count.
    CSectionProperties engine = StressEngine(section_test::ISection(200, 100, 5, 5, 4, 2.5));
    std::vector<std::pair<double, double>> zeros;
    ASSERT_TRUE(engine.Shear_Taoxy_Zero_Nodes({{-50.0, 100.0}, {50.0, 100.0}}, zeros));
    ASSERT_FALSE(zeros.empty());
    for (const auto& point : zeros)
        EXPECT_NEAR(point.first, 0.0, 5.0);
    // A corner of the outline is inside; half a millimetre beyond is not.
    double taoxy = 0.0, taoxz = 0.0;
    EXPECT_TRUE(engine.Shear_Taoxy_Taoxz(-50.0, 100.0, 0.0, 1.0, taoxy, taoxz));
    EXPECT_FALSE(engine.Shear_Taoxy_Taoxz(-50.0, 100.5, 0.0, 1.0, taoxy, taoxz));
}
