// The properties of a folded plate: the two-cell steel box against its
// united outline, the thin-walled values and the two-cell Bredt-Batho
// torsion constant; the parts' sums without merge mode; the mesh cache;
// the stress points kept on the plates; the thin-walled centroid that the
// section instance takes for a single folded plate.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/subsection/SubSectionEngineRoute.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/sections/FoldedPlateFixture.h"

namespace {

using folded_plate_fixture::FoldedPlateSection;
using folded_plate_fixture::Options;
using folded_plate_fixture::TwoCellBox;

// The box's dimensions, mid line to mid line.
constexpr double kDeckWidth = 6000, kDeckT = 16, kDeckY = 2000;
constexpr double kBottomWidth = 5000, kBottomT = 14;
constexpr double kWebT = 12, kWebHeight = 2000, kCellWidth = 2500;

struct ThinWalled {
    double area = 0, yc = 0, ix = 0;
};

// Each plate as its mid line times its thickness: A = sum b t, yc =
// sum b t y / A, Ix = sum (own b t^3 / 12 or t h^3 / 12 + b t (y - yc)^2).
ThinWalled ThinWalledBox() {
    const double deck = kDeckWidth * kDeckT, bottom = kBottomWidth * kBottomT, web = kWebHeight * kWebT;
    ThinWalled box;
    box.area = deck + bottom + 3 * web;
    box.yc = (deck * kDeckY + 3 * web * kWebHeight / 2) / box.area;
    const auto square = [](double v) { return v * v; };
    box.ix = kDeckWidth * std::pow(kDeckT, 3) / 12 + deck * square(kDeckY - box.yc) +
             kBottomWidth * std::pow(kBottomT, 3) / 12 + bottom * square(box.yc) +
             3 * (kWebT * std::pow(kWebHeight, 3) / 12 + web * square(kWebHeight / 2 - box.yc));
    return box;
}

// Bredt-Batho for two cells sharing the middle web: with the shear flows
// q1, q2 and delta_ij = the integral of ds / t round cell i (i = j) or
// along the shared wall (i != j),
//   q1 delta_11 - q2 delta_12 = 2 A1 G theta,
//   q2 delta_22 - q1 delta_12 = 2 A2 G theta,
// and J = T / (G theta) = 2 (A1 q1 + A2 q2) / (G theta).
double BredtBathoTwoCells() {
    const double cellArea = kCellWidth * kWebHeight;
    const double own = kCellWidth / kDeckT + kCellWidth / kBottomT + 2 * kWebHeight / kWebT;
    const double shared = kWebHeight / kWebT;
    // Per unit G theta: [own, -shared; -shared, own] q = 2 A.
    const double determinant = own * own - shared * shared;
    const double q1 = 2 * cellArea * (own + shared) / determinant;
    const double q2 = q1;
    return 2 * (cellArea * q1 + cellArea * q2);
}

double Relative(double value, double reference) { return std::fabs(value - reference) / std::fabs(reference); }

TEST(FoldedPlateProperties, TheMergedTwoCellBoxIsItsUnitedOutline) {
    CapturingSink sink;
    FoldedPlateSection box(TwoCellBox());
    box.Instance(true);
    ASSERT_TRUE(box.Properties(true));
    const CVND_SubSection_FoldedPlate& plate = box.plate();

    int solids = 0, holes = 0;
    for (const CVnPolygon2D& polygon : plate.get_polygons()) ++(polygon.m_bSolid ? solids : holes);
    EXPECT_EQ(solids, 1);
    EXPECT_EQ(holes, 2);
    EXPECT_EQ(plate.spc_mothed(), 0);

    // The section engine's mesh integrates the united outline exactly.
    double sums[8] = {};
    ASSERT_TRUE(SubSectionEngineRoute::PolygonSums(plate.get_polygons(), sums));
    EXPECT_LT(Relative(plate.m_fArea, sums[0]), 1e-6);
    EXPECT_LT(Relative(plate.m_fyC, sums[2]), 1e-6);
    EXPECT_LT(std::fabs(plate.m_fxC), 1e-6);
    EXPECT_LT(Relative(plate.m_fIy, sums[5] - sums[0] * sums[2] * sums[2]), 1e-6);
    // Deck, bottom plate and the three webs between their faces, and the
    // outer webs' outer halves beside the bottom plate's ends.
    EXPECT_NEAR(sums[0], 96000 + 70000 + 3 * 12 * (2000 - 8 - 7) + 2 * 6 * 7, 1e-6);

    const ThinWalled thin = ThinWalledBox();
    EXPECT_LT(Relative(plate.m_fArea, thin.area), 0.005);
    EXPECT_LT(Relative(plate.m_fyC, thin.yc), 0.005);
    EXPECT_LT(Relative(plate.m_fIy, thin.ix), 0.005);
    EXPECT_LT(Relative(plate.m_fJ, BredtBathoTwoCells()), 0.05);
    EXPECT_EQ(sink.ErrorCount(), 0);
}

TEST(FoldedPlateProperties, WithoutMergeThePolygonRouteSumsTheParts) {
    CapturingSink sink;
    FoldedPlateSection box(TwoCellBox());
    box.model().m_SynModelGeneral.m_General.m_bCheck = 1;
    // Fine meshes, so that each thin part's torsion constant is near its own.
    box.plate().m_nTriangleNum = 5000;
    box.Instance(false);
    CVND_SubSection_FoldedPlate& plate = box.plate();
    CVND_SectionStressPoint point;
    point.m_strName = "P";
    point.m_X.SetValue(0.0);
    point.m_Y.SetValue(2000.0);
    plate.m_StressPointList = {point};
    ASSERT_TRUE(box.Properties(false));

    EXPECT_EQ(plate.spc_mothed(), 1);
    EXPECT_EQ(plate.get_polygons().size(), 5u);
    // Every web reaches from the bottom plate's mid line to the deck's.
    const ThinWalled thin = ThinWalledBox();
    EXPECT_NEAR(plate.m_fArea, thin.area, 1e-6);
    EXPECT_NEAR(plate.m_fyC, thin.yc, 1e-6);
    EXPECT_LT(Relative(plate.m_fIy, thin.ix), 1e-9);
    // Open plates: J near the sum of b t^3 / 3, far below the closed box.
    const double open = (kDeckWidth * std::pow(kDeckT, 3) + kBottomWidth * std::pow(kBottomT, 3) +
                         3 * kWebHeight * std::pow(kWebT, 3)) /
                        3;
    EXPECT_LT(Relative(plate.m_fJ, open), 0.1);
    EXPECT_EQ(plate.m_fxs, 0);
    EXPECT_EQ(plate.m_fys, 0);
    EXPECT_TRUE(plate.m_vecTorsionShearFactor.empty());
    EXPECT_EQ(sink.ErrorCount(), 0);
}

TEST(FoldedPlateProperties, AutomaticSteelPointsSitOnEveryWeb) {
    CapturingSink sink;
    FoldedPlateSection box(TwoCellBox());
    box.model().m_SynModelGeneral.m_General.m_bCheck = 1;
    box.Instance(true);
    CVND_SubSection_FoldedPlate& plate = box.plate();
    plate.m_nAutoStressPoint = 1;
    plate.AutoStressPoints();
    ASSERT_EQ(plate.m_StressPointList.back().m_strName, "中性轴");
    const size_t outline = plate.m_StressPointList.size() - 1;
    ASSERT_TRUE(box.Properties(true));

    std::vector<CString> names;
    for (size_t i = outline; i < plate.m_StressPointList.size(); ++i) names.push_back(plate.m_StressPointList[i].m_strName);
    // In the byte order of the names' GBK text.
    const std::vector<CString> expected = {"腹板上_腹板1", "腹板上_腹板2", "腹板上_腹板3", "腹板下_腹板1", "腹板下_腹板2",
                                           "腹板下_腹板3", "中性轴_腹板1", "中性轴_腹板2", "中性轴_腹板3"};
    EXPECT_EQ(names, expected);
    for (size_t i = outline; i < plate.m_StressPointList.size(); ++i) {
        const CVND_SectionStressPoint& point = plate.m_StressPointList[i];
        const CString web = point.m_strName.Mid(point.m_strName.Find('_') + 1);
        const double x = web == "腹板1" ? -2500 : web == "腹板2" ? 0 : 2500;
        const double y = point.m_strName.Find("中性轴") == 0 ? plate.m_fyCOrg
                         : point.m_strName.Find("腹板上") == 0 ? 2000
                                                                  : 0;
        EXPECT_NEAR(point.m_X.GetValue(), x, 1e-6) << point.m_strName;
        EXPECT_NEAR(point.m_Y.GetValue(), y, 1e-6) << point.m_strName;
        EXPECT_EQ(point.m_nPointFlag, 1);
    }
    // Every point found a plate, and every point has its stresses.
    for (const CVND_SectionStressPoint& point : plate.m_StressPointList) EXPECT_FALSE(point.m_strWebWidth.IsEmpty());
    EXPECT_EQ(plate.m_vecTorsionShearFactor.size(), plate.m_StressPointList.size());
}

TEST(FoldedPlateProperties, AUserPointOffEveryPlateIsReportedOnceAndDropped) {
    CapturingSink sink;
    FoldedPlateSection box(TwoCellBox(), "S1");
    box.model().m_SynModelGeneral.m_General.m_bCheck = 1;
    box.Instance(true);
    CVND_SubSection_FoldedPlate& plate = box.plate();
    const auto point = [](const char* name, double x, double y) {
        CVND_SectionStressPoint stress;
        stress.m_strName = name;
        stress.m_X.SetValue(x);
        stress.m_Y.SetValue(y);
        return stress;
    };
    // The middle one lies inside the first cell, on no plate; the first
    // stands on the deck above the centroid.
    plate.m_StressPointList = {point("A", -1000, 2000), point("B", -1250, 1000), point("C", 1000, 0)};
    plate.m_StressPointList[0].m_X = SectionCoorValue("scx");
    ASSERT_TRUE(box.Properties(true));
    EXPECT_TRUE(plate.m_StressPointList[0].m_X.IsNumber());
    EXPECT_DOUBLE_EQ(plate.m_StressPointList[0].m_X.GetValue(), plate.m_fxC);

    ASSERT_EQ(plate.m_StressPointList.size(), 2u);
    EXPECT_EQ(plate.m_StressPointList[0].m_strName, "A");
    EXPECT_EQ(plate.m_StressPointList[0].m_strWebWidth, "顶板");
    EXPECT_EQ(plate.m_StressPointList[1].m_strName, "C");
    EXPECT_EQ(plate.m_StressPointList[1].m_strWebWidth, "底板");
    EXPECT_EQ(plate.m_vecTorsionShearFactor.size(), 2u);
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning),
              std::vector<CString>{"截面[S1]中的应力点[B]不在板件上, 应力点坐标为(-1250, 1000)"});
}

TEST(FoldedPlateProperties, ARepeatedSectionTakesItsMeshAndValuesFromTheCache) {
    CVND_SubSection_FoldedPlate::clear_foldedplate_meshes();
    CVND_SectionStressPoint point;
    point.m_strName = "P";
    point.m_X.SetValue(-1250.0);
    point.m_Y.SetValue(2000.0);
    FoldedPlateSection first(TwoCellBox());
    first.Instance(true);
    first.plate().m_StressPointList = {point};
    ASSERT_TRUE(first.Properties(true));
    // The same mesh and points: the stresses are the ones stored.
    FoldedPlateSection again(TwoCellBox());
    again.Instance(true);
    again.plate().m_StressPointList = {point};
    ASSERT_TRUE(again.Properties(true));
    ASSERT_EQ(first.plate().m_vecTorsionShearFactor.size(), 1u);
    EXPECT_NE(first.plate().m_vecTorsionShearFactor[0].first, 0);
    EXPECT_EQ(again.plate().m_vecTorsionShearFactor, first.plate().m_vecTorsionShearFactor);
    // Another point on the same mesh is computed for itself: in the bottom
    // plate the cell's shear flow runs the other way, and the stress is the
    // flow over the thinner plate.
    FoldedPlateSection other(TwoCellBox());
    other.Instance(true);
    point.m_Y.SetValue(0.0);
    other.plate().m_StressPointList = {point};
    ASSERT_TRUE(other.Properties(true));
    const double deck = first.plate().m_vecTorsionShearFactor[0].first;
    EXPECT_LT(Relative(other.plate().m_vecTorsionShearFactor[0].first, -deck * kDeckT / kBottomT), 0.05);
    FoldedPlateSection second(TwoCellBox());
    second.Instance(true);
    // A value the cache holds comes back even when the engine is not asked.
    VnSectionFeatureParameters key;
    second.plate().GetSectionFeatureParameters(key);
    VnSectionMeshEx cached;
    ASSERT_TRUE(CVND_SubSection_FoldedPlate::GetFoldedPlateMesh(key, cached));
    ASSERT_TRUE(second.Properties(true));
    EXPECT_EQ(second.plate().m_fArea, first.plate().m_fArea);
    EXPECT_EQ(second.plate().m_fJ, first.plate().m_fJ);
    EXPECT_EQ(second.plate().m_fIww, first.plate().m_fIww);
    CVND_SubSection_FoldedPlate::clear_foldedplate_meshes();
}

TEST(FoldedPlateProperties, AMeshOnlyEntryGivesNoValuesToALaterComputation) {
    CVND_SubSection_FoldedPlate::clear_foldedplate_meshes();
    FoldedPlateSection meshOnly(TwoCellBox());
    meshOnly.Instance(true);
    VnModelPreprocessingOptions options = Options(true);
    options.m_bStirrupRegionMesh = false;
    ASSERT_TRUE(meshOnly.plate().CalcProperties(options, CMesh_SubSection(), &meshOnly.model(), nullptr));
    FoldedPlateSection later(TwoCellBox());
    later.Instance(true);
    ASSERT_TRUE(later.Properties(true));
    EXPECT_LT(Relative(later.plate().m_fArea, ThinWalledBox().area), 0.005);
    CVND_SubSection_FoldedPlate::clear_foldedplate_meshes();
}

TEST(FoldedPlateProperties, FailuresAreReportedWithTheirLevel) {
    CapturingSink sink;
    FoldedPlateSection box(TwoCellBox());
    box.Instance(true);
    // Properties without a mesh: the engine has nothing to solve.
    VnModelPreprocessingOptions options = Options(true);
    options.m_bSectionMesh = false;
    EXPECT_FALSE(box.plate().CalcProperties(options, CMesh_SubSection(), &box.model(), nullptr));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "截面\"钢箱_钢箱梁\"三角形网格剖分失败，无法计算截面特性。"));

    // The outer outline's first point moved into a cell: its sides cross
    // the cell's, which the outline check refuses.
    sink.Clear();
    CVND_SubSection_FoldedPlate& plate = box.plate();
    plate.m_vecSectionCoor[0] = CVND_SectionCoor("1", -1250.0, 1000.0, 0);
    plate.ClearCache();
    EXPECT_FALSE(box.Properties(true));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, ",截面\"钢箱梁\"数据有误，无法计算截面特性。"));
}

TEST(FoldedPlateProperties, WholeSectionPropertiesMoveTheSecondMoment) {
    FoldedPlateSection box(TwoCellBox());
    box.Instance(true);
    ASSERT_TRUE(box.Properties(true));
    const double area = box.plate().m_fArea, own = box.plate().m_fIy, yc = box.plate().m_fyC;
    CVND_SectionalProperties whole;
    whole.m_fyC = 1500;
    ASSERT_TRUE(box.plate().CalcProperties(Options(true), CMesh_SubSection(), &box.model(), &whole));
    EXPECT_DOUBLE_EQ(box.plate().m_fyC, 1500);
    EXPECT_NEAR(box.plate().m_fIy, own + area * (yc - 1500) * (yc - 1500), 1e-6 * own);
    EXPECT_DOUBLE_EQ(box.plate().m_fyCOrg, yc);
    // No effective items: the effective values are the gross ones.
    box.plate().CalcProperties_Valid(&box.model(), &whole);
    EXPECT_DOUBLE_EQ(box.plate().m_fValidArea, area);
    EXPECT_DOUBLE_EQ(box.plate().m_fValidyC, 1500);
}

TEST(FoldedPlateProperties, TheThinWalledCentroidCountsPlatesAndRibWalls) {
    FoldedPlateSection box(TwoCellBox());
    box.Instance(true);
    double x = 0, y = 0;
    box.plate().CalCentroid(x, y, 0);
    // The webs run between the flanges' mid lines after their refinement.
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, ThinWalledBox().yc, 1e-6);
    double gx = 0, gy = 0;
    ASSERT_TRUE(box.instance().CalcGrossSectionShapeCenter(gx, gy));
    EXPECT_DOUBLE_EQ(gx, x);
    EXPECT_DOUBLE_EQ(gy, y);

    CapturingSink sink;
    box.plate().CalCentroid(x, y, 1);
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning), std::vector<CString>{"折板面积为0"});
    EXPECT_EQ(x, 0);
}

}  // namespace
