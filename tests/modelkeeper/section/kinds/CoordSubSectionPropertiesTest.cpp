// The properties of coordinate sub-sections against closed-form values, the
// kind's mesh cache, the polygon route of several solid areas and the light
// sections it computes its constants with.
#include <cmath>
#include <memory>
#include <thread>

#include <gtest/gtest.h>
#include <json/value.h>

#include "curveworks/section/CMesh_SubSection.h"
#include "curveworks/section/CSectionProperties.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CoordEngineValueCache.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "modelkeeper/section/kinds/LiteCoordSection.h"
#include "modelkeeper/section/subsection/SubSectionEngineRoute.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"

namespace {

struct CoordPropertiesPoint {
    double x;
    double y;
};

constexpr double kUncomputed = SubSectionEngineRoute::kUncomputed;

// Points numbered from 1, one polygon edge per list, solid unless told.
CVND_SubSection_Coord Outline(const std::vector<CoordPropertiesPoint>& points, const std::vector<std::vector<unsigned>>& polygons,
                              const std::vector<bool>& solids = {}, int triangles = 2000) {
    CVND_SubSection_Coord coord;
    coord.m_strName = "腹板";
    coord.m_nTriangleNum = triangles;
    for (size_t i = 0; i < points.size(); ++i) coord.AddCoor(static_cast<int>(i + 1), points[i].x, points[i].y);
    for (size_t i = 0; i < polygons.size(); ++i) coord.AddArea(polygons[i], i < solids.size() ? solids[i] : true);
    return coord;
}

// A w × h rectangle with its lower left corner at (x, y).
CVND_SubSection_Coord Rectangle(double w, double h, double x = 0, double y = 0, int triangles = 2000) {
    return Outline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, {{1, 2, 3, 4}}, {}, triangles);
}

VnModelPreprocessingOptions Options(bool mesh, bool properties) {
    VnModelPreprocessingOptions options;
    options.m_bSectionMesh = mesh;
    options.m_bStirrupRegionMesh = properties;
    return options;
}

bool Calc(CVND_SubSection_Coord& coord, const VnModelPreprocessingOptions& options = Options(true, true)) {
    return coord.CalcProperties(options, CMesh_SubSection(), nullptr, nullptr);
}

void ExpectRelative(double actual, double expected, double relative) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << "expected " << expected;
}

class CoordProperties : public testing::Test {
protected:
    void SetUp() override {
        CVND_SubSection_Coord::clear_coord_meshes();
        ClearLiteSectionMeshes();
    }
    void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(CoordProperties, RectangleByCoordinatesMatchesTheClosedForms) {
    CVND_SubSection_Coord rect = Rectangle(200, 100, -100, 0);
    ASSERT_TRUE(Calc(rect));
    ExpectRelative(rect.m_fArea, 20000, 1e-9);
    EXPECT_EQ(rect.m_fAreaM, rect.m_fArea);
    ExpectRelative(rect.m_fIy, 200.0 * 1e6 / 12, 1e-9);
    ExpectRelative(rect.m_fIz, 100.0 * 8e6 / 12, 1e-9);
    ExpectRelative(rect.m_fJ, 4.574e7, 0.01);
    ExpectRelative(rect.m_fShearAreaY, 20000.0 * 5 / 6, 0.01);
    ExpectRelative(rect.m_fShearAreaZ, 20000.0 * 5 / 6, 0.01);
    EXPECT_NEAR(rect.m_fxC, 0, 1e-9);
    EXPECT_NEAR(rect.m_fyC, 50, 1e-9);
    // The shear centre is measured from the centroid.
    EXPECT_NEAR(rect.m_fxs, 0, 0.5);
    EXPECT_NEAR(rect.m_fys, 0, 0.5);
    EXPECT_GT(rect.m_fIww, 0);
    // Distances and core distances.
    EXPECT_NEAR(rect.m_fUpDistance, 50, 1e-9);
    EXPECT_NEAR(rect.m_fDownDistance, 50, 1e-9);
    EXPECT_NEAR(rect.m_fLeftDistance, 100, 1e-9);
    EXPECT_NEAR(rect.m_fRightDistance, 100, 1e-9);
    EXPECT_NEAR(rect.m_fKu, 16.667, 1e-3);
    EXPECT_NEAR(rect.m_fKd, 16.667, 1e-3);
    EXPECT_NEAR(rect.m_fRou, 1.0 / 3, 1e-6);
    EXPECT_EQ(rect.spc_mothed(), 0);
    EXPECT_EQ(rect.m_fyCOrg, rect.m_fyC);
    EXPECT_EQ(rect.m_fIyOrg, rect.m_fIy);
}

TEST_F(CoordProperties, AWholeSectionCentroidMovesTheSecondMoment) {
    CVND_SubSection_Coord alone = Rectangle(200, 100, -100, 0);
    ASSERT_TRUE(Calc(alone));
    CVND_SectionalProperties whole;
    whole.m_fyC = 150;
    CVND_SubSection_Coord part = Rectangle(200, 100, -100, 0);
    CVND_SectionStressPoint centroid;
    centroid.m_X = SectionCoorValue("scx");
    centroid.m_Y = SectionCoorValue("scy");
    part.m_StressPointList = {centroid};
    ASSERT_TRUE(part.CalcProperties(Options(true, true), CMesh_SubSection(), nullptr, &whole));
    EXPECT_EQ(part.m_fyC, 150);
    ExpectRelative(part.m_fIy, alone.m_fIy + 20000.0 * 100 * 100, 1e-9);
    EXPECT_EQ(part.m_fyCOrg, alone.m_fyC);
    EXPECT_EQ(part.m_fIyOrg, alone.m_fIy);
    // The distances are those of the section's centroid; the stress point
    // keeps the sub-section's own.
    EXPECT_NEAR(part.m_fUpDistance, -50, 1e-9);
    EXPECT_NEAR(part.m_fDownDistance, 150, 1e-9);
    EXPECT_NEAR(part.m_StressPointList[0].m_Y.GetValue(), 50, 1e-9);
    EXPECT_TRUE(part.m_StressPointList[0].m_Y.IsNumber());
}

TEST_F(CoordProperties, PlateGirderAndHoleTouchingTheCorner) {
    // Flanges 200 × 20, web 360 × 10, height 400.
    CVND_SubSection_Coord girder = Outline({{-100, 0},
                                            {100, 0},
                                            {100, 20},
                                            {5, 20},
                                            {5, 380},
                                            {100, 380},
                                            {100, 400},
                                            {-100, 400},
                                            {-100, 380},
                                            {-5, 380},
                                            {-5, 20},
                                            {-100, 20}},
                                           {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
    ASSERT_TRUE(Calc(girder));
    ExpectRelative(girder.m_fArea, 11600, 1e-9);
    ExpectRelative(girder.m_fIy, 3.279467e8, 1e-6);
    ExpectRelative(girder.m_fIz, 2.669667e7, 1e-6);
    EXPECT_NEAR(girder.m_fyC, 200, 1e-9);

    // The hole's third point is the square's corner.
    CVND_SubSection_Coord square =
        Outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {4, 4}, {6, 4}, {10, 10}}, {{1, 2, 3, 4}, {5, 6, 7}},
                {true, false}, 200);
    ASSERT_TRUE(Calc(square));
    ExpectRelative(square.m_fArea, 94, 1e-9);
}

TEST_F(CoordProperties, StressPointsTakeTheCentroidAndTheirTorsionFactors) {
    CVNM_SynModel model;
    CVND_SectionInst instance;
    instance.SetModel(&model);
    auto owned = std::make_unique<CVND_SubSection_Coord>(Rectangle(200, 100, -100, 0));
    CVND_SubSection_Coord& rect = *owned;
    instance.AddSubSection(std::move(owned));
    CVND_SectionStressPoint centroid;
    centroid.m_X = SectionCoorValue("scx");
    centroid.m_Y = SectionCoorValue("scy");
    CVND_SectionStressPoint edge;
    edge.m_X = SectionCoorValue(0.0);
    edge.m_Y = SectionCoorValue(100.0);
    CVND_SectionStressPoint outside;
    outside.m_X = SectionCoorValue(500.0);
    outside.m_Y = SectionCoorValue(500.0);
    rect.m_StressPointList = {centroid, edge, outside};
    CapturingSink sink;
    ASSERT_TRUE(rect.CalcProperties(Options(true, true), CMesh_SubSection(), &model, nullptr));
    EXPECT_TRUE(rect.m_StressPointList[0].m_X.IsNumber());
    EXPECT_NEAR(rect.m_StressPointList[0].m_X.GetValue(), 0, 1e-9);
    EXPECT_NEAR(rect.m_StressPointList[0].m_Y.GetValue(), 50, 1e-9);
    ASSERT_EQ(rect.m_vecTorsionShearFactor.size(), 3u);
    // No twist shear at the centre; the largest at the middle of the long side.
    EXPECT_NEAR(rect.m_vecTorsionShearFactor[0].first, 0, 1e-2 * std::fabs(rect.m_vecTorsionShearFactor[1].first));
    EXPECT_GT(std::hypot(rect.m_vecTorsionShearFactor[1].first, rect.m_vecTorsionShearFactor[1].second), 0);
    EXPECT_EQ(rect.m_vecTorsionShearFactor[2], (std::pair<double, double>(0, 0)));
    EXPECT_TRUE(
        sink.Contains(hostlink::kMessageDataError, rect.GetPrefix() + "，点(500,500)在计算扭转剪应力时出错，自动等于0。"));
    // Without warping on a curve component no warping data is kept.
    EXPECT_TRUE(rect.m_vecExtData.empty());
}

TEST_F(CoordProperties, ASecondEqualOutlineTakesMeshAndValuesFromTheCache) {
    CVND_SubSection_Coord first = Rectangle(200, 100);
    ASSERT_TRUE(Calc(first));
    VnSectionFeatureParameters key;
    first.GetSectionFeatureParameters(key);
    EXPECT_EQ(key.m_nTriangleNum, 2000);
    EXPECT_EQ(key.m_vecPoint.size(), 4u);
    VnSectionMeshEx cached;
    ASSERT_TRUE(CVND_SubSection_Coord::GetCoordMesh(key, cached));
    EXPECT_FALSE(cached.m_Mesh.m_vecTriangle.empty());
    EXPECT_EQ(cached.m_dJ, first.m_fJ);
    EXPECT_FALSE(cached.m_bMeshOnly);

    // An entry whose values no solver gives shows that the second outline
    // solves nothing.
    cached.m_dJ = 777;
    cached.m_dShearAreaY = 555;
    CVND_SubSection_Coord::clear_coord_meshes();
    CVND_SubSection_Coord::AddCoordMesh(key, cached);
    CVND_SubSection_Coord second = Rectangle(200, 100);
    ASSERT_TRUE(Calc(second));
    EXPECT_EQ(second.m_fJ, 777);
    EXPECT_EQ(second.m_fShearAreaY, 555);
    EXPECT_EQ(second.m_fIy, first.m_fIy);

    // Opening a project or recalculating a model empties the cache.
    CVNDataBase::ClearSectionCaches();
    EXPECT_FALSE(CVND_SubSection_Coord::GetCoordMesh(key, cached));

    // A stored count of 20 meshes with 50.
    CVND_SubSection_Coord coarse = Rectangle(200, 100, 0, 0, 20);
    coarse.GetSectionFeatureParameters(key);
    EXPECT_EQ(key.m_nTriangleNum, 50);
}

TEST_F(CoordProperties, AMeshOnlyEntryIsMarkedAndFilledByTheNextPropertyCall) {
    CVND_SubSection_Coord meshOnly = Rectangle(200, 100);
    ASSERT_TRUE(Calc(meshOnly, Options(true, false)));
    VnSectionFeatureParameters key;
    meshOnly.GetSectionFeatureParameters(key);
    VnSectionMeshEx cached;
    ASSERT_TRUE(CVND_SubSection_Coord::GetCoordMesh(key, cached));
    EXPECT_TRUE(cached.m_bMeshOnly);
    EXPECT_EQ(cached.m_dArea, 0);

    CVND_SubSection_Coord full = Rectangle(200, 100);
    ASSERT_TRUE(Calc(full));
    ExpectRelative(full.m_fArea, 20000, 1e-9);
    ExpectRelative(full.m_fJ, 4.574e7, 0.01);
    ASSERT_TRUE(CVND_SubSection_Coord::GetCoordMesh(key, cached));
    EXPECT_FALSE(cached.m_bMeshOnly);
    EXPECT_EQ(cached.m_dJ, full.m_fJ);
}

TEST_F(CoordProperties, FailuresAreReportedAndGiveFalse) {
    CapturingSink sink;
    // Without a mesh the engine has nothing to work on.
    CVND_SubSection_Coord rect = Rectangle(200, 100);
    EXPECT_FALSE(Calc(rect, Options(false, true)));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "截面\"腹板\"三角形网格剖分失败，无法计算截面特性。"));
    // A crossing outline fails its check; nothing is cached.
    sink.Clear();
    CVND_SubSection_Coord crossing = Outline({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {{1, 2, 3, 4}});
    EXPECT_FALSE(Calc(crossing));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, ",截面\"腹板\"数据有误，无法计算截面特性。"));
    VnSectionFeatureParameters key;
    VnSectionMeshEx cached;
    crossing.GetSectionFeatureParameters(key);
    EXPECT_FALSE(CVND_SubSection_Coord::GetCoordMesh(key, cached));
    // A second solid area of two points is refused by the polygon formulas.
    sink.Clear();
    CVND_SubSection_Coord twoSolids =
        Outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 0}, {30, 0}}, {{1, 2, 3, 4}, {5, 6}});
    EXPECT_FALSE(Calc(twoSolids));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, ",截面\"腹板\"数据有误，无法计算截面特性。"));
}

TEST_F(CoordProperties, BadShearAreasAreReplacedEachOnItsOwn) {
    CapturingSink sink;
    CSectionProperties unset;
    double alongY = 0;
    double alongZ = 0;
    SubSectionEngineRoute::ShearAreas(unset, "腹板", -1, alongY, alongZ);
    EXPECT_EQ(alongY, kUncomputed);
    EXPECT_EQ(alongZ, kUncomputed);
    const std::vector<CString> expected = {"截面\"腹板\"在计算Y、Z向剪切面积时出错", "截面\"腹板\"在计算Y向剪切面积时出错",
                                           "截面\"腹板\"在计算Z向剪切面积时出错"};
    EXPECT_EQ(sink.Texts(hostlink::kMessageError), expected);
    sink.Clear();
    EXPECT_EQ(SubSectionEngineRoute::TorsionConstant(unset, "腹板", -1), kUncomputed);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "截面\"腹板\"在计算扭转常数时出错"));
}

TEST_F(CoordProperties, TwoSolidsTakeThePolygonRouteAndTheLightSections) {
    // Two 100 × 100 squares side by side, 200 apart, their centroid at y 50.
    CVND_SubSection_Coord pair = Outline(
        {{-300, 0}, {-200, 0}, {-200, 100}, {-300, 100}, {200, 0}, {300, 0}, {300, 100}, {200, 100}},
        {{1, 2, 3, 4}, {5, 6, 7, 8}}, {}, 1000);
    pair.FillPartId();
    ASSERT_TRUE(Calc(pair));
    EXPECT_EQ(pair.spc_mothed(), 1);
    EXPECT_NEAR(pair.m_fArea, 20000, 1e-6);
    EXPECT_NEAR(pair.m_fyC, 50, 1e-9);
    EXPECT_NEAR(pair.m_fIy, 2 * 100.0 * 1e6 / 12, 1e-3);
    EXPECT_NEAR(pair.m_fIz, 2 * (100.0 * 1e6 / 12 + 10000.0 * 250 * 250), 1e-1);
    EXPECT_EQ(pair.m_fxs, 0);
    EXPECT_EQ(pair.m_fys, 0);
    // J of a square: 0.1406 a⁴, one per square.
    ExpectRelative(pair.m_fJ, 2 * 0.1406e8, 0.01);
    ExpectRelative(pair.m_fShearAreaY, 2 * 10000.0 * 5 / 6, 0.01);
    EXPECT_TRUE(pair.m_Mesh.m_vecTriangle.empty());
    VnSectionFeatureParameters key;
    VnSectionMeshEx cached;
    pair.GetSectionFeatureParameters(key);
    EXPECT_FALSE(CVND_SubSection_Coord::GetCoordMesh(key, cached));

    // Without part numbers both solids form one light section, which refuses
    // them; the polygon properties stand.
    CapturingSink sink;
    CVND_SubSection_Coord unnumbered = Outline(
        {{-300, 0}, {-200, 0}, {-200, 100}, {-300, 100}, {200, 0}, {300, 0}, {300, 100}, {200, 100}},
        {{1, 2, 3, 4}, {5, 6, 7, 8}}, {}, 1000);
    EXPECT_FALSE(unnumbered.CalcPropertiesLiteEx(Options(true, true), nullptr));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, ",截面\"腹板\"，应该有且仅有一个实区。"));
    EXPECT_EQ(unnumbered.m_fJ, 0);
}

TEST_F(CoordProperties, TwoSolidsReadFromJsonKeepTheirPartsAndMode) {
    CVND_SubSection_Coord pair = Outline(
        {{-300, 0}, {-200, 0}, {-200, 100}, {-300, 100}, {200, 0}, {300, 0}, {300, 100}, {200, 100}},
        {{1, 2, 3, 4}, {5, 6, 7, 8}}, {}, 1000);
    pair.FillPartId();
    ASSERT_TRUE(Calc(pair));
    Json::Value json;
    pair.ToJsonValue(json);

    CapturingSink sink;
    CVND_SubSection_Coord back;
    back.FromJsonValue(json);
    EXPECT_EQ(back.spc_mothed(), 1);
    std::vector<unsigned> parts;
    for (const auto& edge : back.m_EdgeList) parts.push_back(edge->part_id());
    EXPECT_EQ(parts, (std::vector<unsigned>{1, 2}));
    std::vector<int> repeated;
    EXPECT_TRUE(back.Check(repeated, ""));
    EXPECT_TRUE(back.CalcPropertiesLiteEx(Options(true, true), nullptr));
    ExpectRelative(back.m_fJ, 2 * 0.1406e8, 0.01);
    EXPECT_FALSE(sink.Contains(hostlink::kMessageError, ",截面\"腹板\"，应该有且仅有一个实区。"));

    // JSON written before the two keys existed still reads.
    for (Json::Value& edge : json["m_EdgeList"]) edge.removeMember("m_nPartId");
    json.removeMember("spc_mothed_");
    CVND_SubSection_Coord older;
    older.FromJsonValue(json);
    EXPECT_EQ(older.spc_mothed(), 0);
    ASSERT_EQ(older.m_EdgeList.size(), 2u);
    EXPECT_EQ(older.m_EdgeList[1]->part_id(), 0u);
}

TEST(LiteCoordSection, ChecksMeshesAndReusesItsCache) {
    ClearLiteSectionMeshes();
    const auto square = [](LiteCoordSection& lite, double size) {
        lite.m_strName = "桥面板";
        lite.m_nTriangleNum = 200;
        for (const CoordPropertiesPoint p : {CoordPropertiesPoint{0, 0}, CoordPropertiesPoint{size, 0}, CoordPropertiesPoint{size, size}, CoordPropertiesPoint{0, size}})
            lite.m_vecCoor.emplace_back(CString(), p.x, p.y, 0);
        auto polygon = std::make_unique<CVND_SectionPolygon>();
        polygon->m_nPointList = {1, 2, 3, 4};
        polygon->m_bSolid = 1;
        lite.m_vecEdge.push_back(std::move(polygon));
        lite.BuildPolygons();
    };
    LiteCoordSection first;
    square(first, 100);
    ASSERT_TRUE(first.CalcShearAndTorsion(Options(true, true)));
    ExpectRelative(first.m_dJ, 0.1406e8, 0.01);
    CVND_SubSection_Coord owner;
    owner.m_fJ = 1;
    first.AddToSubSection(&owner);
    EXPECT_EQ(owner.m_fJ, 1 + first.m_dJ);
    EXPECT_EQ(owner.m_fShearAreaY, first.m_dShearAreaY);

    // The same key is answered from the cache: a doctored entry shows it.
    VnSectionFeatureParameters key;
    first.FillFeatureParameters(key);
    EXPECT_EQ(key.m_nTriangleNum, 200);
    VnSectionMeshEx doctored;
    doctored.m_Mesh = first.m_Mesh;
    doctored.m_dJ = 321;
    ClearLiteSectionMeshes();
    SectionMeshCache<LiteCoordSection>::Add(key, doctored);
    LiteCoordSection second;
    square(second, 100);
    ASSERT_TRUE(second.CalcShearAndTorsion(Options(true, true)));
    EXPECT_EQ(second.m_dJ, 321);
    CVNDataBase::ClearSectionCaches();
    EXPECT_FALSE(SectionMeshCache<LiteCoordSection>::Get(key, doctored));

    // A folded-plate owner negates the count.
    CVND_SubSection_FoldedPlate plate;
    second.m_pOwner = &plate;
    second.FillFeatureParameters(key);
    EXPECT_EQ(key.m_nTriangleNum, -200);
}

TEST(LiteCoordSection, RefusedGroupsAreReported) {
    ClearLiteSectionMeshes();
    CapturingSink sink;
    LiteCoordSection twoSolids;
    twoSolids.m_strName = "桥面板";
    for (const CoordPropertiesPoint p : {CoordPropertiesPoint{0, 0}, CoordPropertiesPoint{1, 0}, CoordPropertiesPoint{1, 1}, CoordPropertiesPoint{5, 0}, CoordPropertiesPoint{6, 0}, CoordPropertiesPoint{6, 1}})
        twoSolids.m_vecCoor.emplace_back(CString(), p.x, p.y, 0);
    for (std::vector<unsigned> numbers : {std::vector<unsigned>{1, 2, 3}, std::vector<unsigned>{4, 5, 6}}) {
        auto polygon = std::make_unique<CVND_SectionPolygon>();
        polygon->m_nPointList = numbers;
        polygon->m_bSolid = 1;
        twoSolids.m_vecEdge.push_back(std::move(polygon));
    }
    twoSolids.BuildPolygons();
    std::vector<int> repeated;
    EXPECT_FALSE(twoSolids.CheckPolygons(repeated, CString()));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, ",截面\"桥面板\"，应该有且仅有一个实区。"));
    EXPECT_FALSE(twoSolids.CalcShearAndTorsion(Options(true, true)));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "截面[桥面板]数据有误，无法计算截面特性。"));

    // A polygon of two points passes the check but has no area.
    sink.Clear();
    LiteCoordSection flat;
    flat.m_strName = "桥面板";
    flat.m_vecCoor.emplace_back(CString(), 0, 0, 0);
    flat.m_vecCoor.emplace_back(CString(), 10, 0, 0);
    auto polygon = std::make_unique<CVND_SectionPolygon>();
    polygon->m_nPointList = {1, 2};
    polygon->m_bSolid = 1;
    flat.m_vecEdge.push_back(std::move(polygon));
    flat.BuildPolygons();
    std::vector<CVnPoint2DEx> points;
    bool solid = false;
    ASSERT_TRUE(flat.GetEdgeLineData(0, points, solid));
    EXPECT_EQ(points.size(), 2u);
    EXPECT_FALSE(flat.CalcShearAndTorsion(Options(true, true)));
    EXPECT_EQ(sink.Texts(hostlink::kMessageError), (std::vector<CString>{"截面[桥面板]数据有误，无法计算截面特性。"}));
    ClearLiteSectionMeshes();
}

TEST_F(CoordProperties, WithoutAMeshKeepingInstanceMeshesStayEmpty) {
    CVNM_SynModel model;
    CVND_SectionInst instance;
    instance.SetModel(&model);
    auto owned = std::make_unique<CVND_SubSection_Coord>(Rectangle(200, 100, -100, 0));
    CVND_SubSection_Coord& rect = *owned;
    instance.AddSubSection(std::move(owned));
    ASSERT_TRUE(rect.CalcProperties(Options(true, true), CMesh_SubSection(), &model, nullptr));
    EXPECT_TRUE(rect.m_Mesh.m_vecTriangle.empty());
    CVnSectMesh part;
    part.m_vecNode.resize(1);
    EXPECT_TRUE(rect.GetPartMesh(&model, CVnPoint2D(0, 50), true, true, part));
    EXPECT_TRUE(part.m_vecNode.empty() && part.m_vecTriangle.empty());
    // A point outside the outline's box gives no part.
    part.m_vecNode.resize(1);
    EXPECT_TRUE(rect.GetPartMesh(&model, CVnPoint2D(500, 50), false, true, part));
    EXPECT_TRUE(part.m_vecNode.empty());
}

namespace {

// A 200 x 100 rectangle of an instance of the model, with stress points at
// the centroid and at the middle of its top edge, or at the given points.
struct StressPointRectangle {
    explicit StressPointRectangle(CVNM_SynModel& model, std::vector<CoordPropertiesPoint> points = {},
                                  const CVND_SubSection_Coord& outline = Rectangle(200, 100, -100, 0)) {
        instance.SetModel(&model);
        auto owned = std::make_unique<CVND_SubSection_Coord>(outline);
        rect = owned.get();
        instance.AddSubSection(std::move(owned));
        if (points.empty()) {
            CVND_SectionStressPoint centroid;
            centroid.m_X = SectionCoorValue("scx");
            centroid.m_Y = SectionCoorValue("scy");
            rect->m_StressPointList.push_back(centroid);
            points = {{0.0, 100.0}};
        }
        for (const CoordPropertiesPoint& at : points) {
            CVND_SectionStressPoint point;
            point.m_X = SectionCoorValue(at.x);
            point.m_Y = SectionCoorValue(at.y);
            rect->m_StressPointList.push_back(point);
        }
    }
    CoordEngineValues Key() {
        CoordEngineValues values;
        values.points = SubSectionEngineRoute::StressPointCoordinates(*rect, values.factors, values.warping);
        return values;
    }

    CVND_SectionInst instance;
    CVND_SubSection_Coord* rect = nullptr;
};

}  // namespace

// A cache hit takes the shear centre and the stress points' values kept by
// the calculation that made the mesh, for the same points only.
TEST_F(CoordProperties, AHitTakesTheStressPointValuesKeptForTheSamePoints) {
    CVNM_SynModel model;
    StressPointRectangle first(model);
    ASSERT_TRUE(first.rect->CalcProperties(Options(true, true), CMesh_SubSection(), &model, nullptr));
    ASSERT_EQ(first.rect->m_vecTorsionShearFactor.size(), 2u);
    VnSectionFeatureParameters key;
    first.rect->GetSectionFeatureParameters(key);
    CoordEngineValues kept = first.Key();
    ASSERT_TRUE(FindCoordEngineValues(key, kept));
    EXPECT_EQ(kept.shearFactors, first.rect->m_vecTorsionShearFactor);
    EXPECT_EQ(kept.xs, first.rect->m_fxs);

    StressPointRectangle second(model);
    ASSERT_TRUE(second.rect->CalcProperties(Options(true, true), CMesh_SubSection(), &model, nullptr));
    EXPECT_EQ(second.rect->m_vecTorsionShearFactor, first.rect->m_vecTorsionShearFactor);
    EXPECT_EQ(second.rect->m_fxs, first.rect->m_fxs);
    EXPECT_EQ(second.rect->m_fys, first.rect->m_fys);
    EXPECT_NEAR(second.rect->m_StressPointList[0].m_Y.GetValue(), 50, 1e-9);  // the centroid formula became its number

    // Values no engine gives show that a hit computes nothing.
    kept.shearFactors = {{7, 7}, {8, 8}};
    kept.xs = 99;
    ClearCoordEngineValues();
    AddCoordEngineValues(key, kept);
    StressPointRectangle third(model);
    ASSERT_TRUE(third.rect->CalcProperties(Options(true, true), CMesh_SubSection(), &model, nullptr));
    EXPECT_EQ(third.rect->m_vecTorsionShearFactor, kept.shearFactors);
    EXPECT_EQ(third.rect->m_fxs, 99);

    // Other points are computed on the engine.
    StressPointRectangle other(model, {{0.0, 0.0}});
    ASSERT_TRUE(other.rect->CalcProperties(Options(true, true), CMesh_SubSection(), &model, nullptr));
    ASSERT_EQ(other.rect->m_vecTorsionShearFactor.size(), 1u);
    const auto& computed = other.rect->m_vecTorsionShearFactor[0];
    EXPECT_NE(computed, (std::pair<double, double>(7, 7)));
    // The middle of the bottom edge mirrors that of the top.
    EXPECT_NEAR(std::hypot(computed.first, computed.second),
                std::hypot(first.rect->m_vecTorsionShearFactor[1].first, first.rect->m_vecTorsionShearFactor[1].second),
                0.05 * std::hypot(computed.first, computed.second));
    EXPECT_EQ(other.rect->m_fxs, first.rect->m_fxs);
}

// A point whose values fail is reported on every calculation: such values
// are never kept.
TEST_F(CoordProperties, FailedStressPointValuesAreNotKept) {
    CVNM_SynModel model;
    for (int round = 0; round < 2; ++round) {
        StressPointRectangle rect(model, {{500.0, 500.0}});
        CapturingSink sink;
        ASSERT_TRUE(rect.rect->CalcProperties(Options(true, true), CMesh_SubSection(), &model, nullptr));
        EXPECT_TRUE(sink.Contains(hostlink::kMessageDataError,
                                  rect.rect->GetPrefix() + "，点(500,500)在计算扭转剪应力时出错，自动等于0。"))
            << round;
        VnSectionFeatureParameters key;
        rect.rect->GetSectionFeatureParameters(key);
        CoordEngineValues kept = rect.Key();
        EXPECT_FALSE(FindCoordEngineValues(key, kept));
    }
}

namespace {

// One section instance holding the sub-section.
std::unique_ptr<CVND_SectionInst> CoordPrefetchInstance(const CVND_SubSection_Coord& coord) {
    auto section = std::make_unique<CVND_SectionInst>();
    section->m_vecSubSection.push_back(std::make_unique<CVND_SubSection_Coord>(coord));
    return section;
}

CVND_SubSection_Coord& CoordPrefetchSub(CVND_SectionInst& section) {
    return static_cast<CVND_SubSection_Coord&>(*section.m_vecSubSection.front());
}

}  // namespace

// Meshing ahead on other threads changes nothing that the calculation in
// order gives: every property to the last bit, the cache, and the failure
// messages, printed in order by the calculation, none by the meshing
// ahead. Sections share keys (a later one takes the first's cached mesh),
// and an outline that crosses itself comes twice. Meshed ahead either all
// at once or in two stretches, the second chosen before the first's
// properties are calculated and made on another thread while they are:
// the second then leaves out the keys the first holds, the rectangle's
// (cached by then) and the crossing outline's (never cached, so meshed
// and reported again by its calculation).
TEST_F(CoordProperties, MeshingAheadGivesWhatMeshingInOrderGives) {
    const CVND_SubSection_Coord rectangle = Rectangle(200, 100, -100, 0);
    const CVND_SubSection_Coord crossing = Outline({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {{1, 2, 3, 4}});
    const std::vector<CVND_SubSection_Coord> outlines{
        rectangle, crossing, rectangle,
        Outline({{0, 0}, {300, 0}, {300, 200}, {150, 260}, {0, 200}}, {{1, 2, 3, 4, 5}}), crossing, rectangle};
    constexpr std::size_t kFirstStretch = 3;
    enum class Ahead { kNone, kAll, kTwoStretches };
    const auto run = [&](Ahead ahead, std::vector<CVND_SubSection_Coord>& results,
                         std::vector<hostlink::RecordedMessage>& messages, std::size_t& aheadMessages) {
        CVND_SubSection_Coord::clear_coord_meshes();
        std::vector<std::unique_ptr<CVND_SectionInst>> sections;
        std::vector<CVND_SectionInst*> pointers;
        for (const CVND_SubSection_Coord& outline : outlines) {
            sections.push_back(CoordPrefetchInstance(outline));
            pointers.push_back(sections.back().get());
        }
        const auto calculate = [&results](const std::vector<CVND_SectionInst*>& stretch) {
            for (CVND_SectionInst* section : stretch) {
                Calc(CoordPrefetchSub(*section));
                results.push_back(CoordPrefetchSub(*section));
            }
        };
        CapturingSink sink;
        if (ahead == Ahead::kTwoStretches) {
            const std::vector<CVND_SectionInst*> first(pointers.begin(), pointers.begin() + kFirstStretch);
            const std::vector<CVND_SectionInst*> second(pointers.begin() + kFirstStretch, pointers.end());
            const auto firstBatch = CVND_SubSection_Coord::ChooseMeshes(first, Options(true, true), nullptr);
            CVND_SubSection_Coord::MakeMeshes(*firstBatch);
            aheadMessages = sink.Messages().size();
            CVND_SubSection_Coord::HandOverMeshes(*firstBatch);
            const auto secondBatch =
                CVND_SubSection_Coord::ChooseMeshes(second, Options(true, true), firstBatch.get());
            std::thread making([&secondBatch] { CVND_SubSection_Coord::MakeMeshes(*secondBatch); });
            calculate(first);
            making.join();
            CVND_SubSection_Coord::ForgetPrefetchedMeshes();
            CVND_SubSection_Coord::HandOverMeshes(*secondBatch);
            calculate(second);
        } else {
            if (ahead == Ahead::kAll) CVND_SubSection_Coord::PrefetchMeshes(pointers, Options(true, true));
            aheadMessages = sink.Messages().size();
            calculate(pointers);
        }
        CVND_SubSection_Coord::ForgetPrefetchedMeshes();
        messages = sink.Messages();
    };
    std::vector<CVND_SubSection_Coord> inOrder;
    std::vector<hostlink::RecordedMessage> inOrderMessages;
    std::size_t unused = 0;
    run(Ahead::kNone, inOrder, inOrderMessages, unused);
    EXPECT_FALSE(inOrderMessages.empty());
    for (const Ahead ahead : {Ahead::kAll, Ahead::kTwoStretches}) {
        SCOPED_TRACE(ahead == Ahead::kAll ? "all at once" : "in two stretches");
        std::vector<CVND_SubSection_Coord> meshedAhead;
        std::vector<hostlink::RecordedMessage> aheadMessages;
        std::size_t printedAhead = 0;
        run(ahead, meshedAhead, aheadMessages, printedAhead);
        EXPECT_EQ(printedAhead, 0u);
        ASSERT_EQ(inOrder.size(), meshedAhead.size());
        for (std::size_t i = 0; i < inOrder.size(); ++i) {
            const CVND_SubSection_Coord& a = inOrder[i];
            const CVND_SubSection_Coord& b = meshedAhead[i];
            for (const auto& [first, second] :
                 {std::pair{a.m_fArea, b.m_fArea}, {a.m_fIy, b.m_fIy}, {a.m_fIz, b.m_fIz}, {a.m_fJ, b.m_fJ},
                  {a.m_fShearAreaY, b.m_fShearAreaY}, {a.m_fShearAreaZ, b.m_fShearAreaZ}, {a.m_fxC, b.m_fxC},
                  {a.m_fyC, b.m_fyC}, {a.m_fxs, b.m_fxs}, {a.m_fys, b.m_fys}, {a.m_fIww, b.m_fIww}})
                EXPECT_EQ(first, second) << "outline " << i;
        }
        ASSERT_EQ(inOrderMessages.size(), aheadMessages.size());
        for (std::size_t i = 0; i < inOrderMessages.size(); ++i)
            EXPECT_EQ(inOrderMessages[i].text, aheadMessages[i].text);
    }
}

// The stress points' values worked out with the engine made ahead are those
// the calculation in order works out, to the last bit, warping records
// included: at the centroid (its formulas becoming its numbers) and at a
// point of the outline; a second equal outline takes them from the cache;
// a point outside the outline fails ahead, so that its engine is not handed
// over and the calculation reports the failure itself, in order, none of it
// printed ahead.
TEST_F(CoordProperties, StressPointValuesWorkedOutAheadAreThoseInOrder) {
    CVNM_SynModel model;
    CVND_CurveComponent girder;
    girder.m_General.m_nWarping = 1;
    const auto run = [&](bool ahead, std::vector<CVND_SubSection_Coord>& results,
                         std::vector<hostlink::RecordedMessage>& messages, std::size_t& aheadMessages) {
        CVND_SubSection_Coord::clear_coord_meshes();
        ClearCoordEngineValues();
        std::vector<std::unique_ptr<StressPointRectangle>> sections;
        sections.push_back(std::make_unique<StressPointRectangle>(model));
        sections.push_back(std::make_unique<StressPointRectangle>(model));
        sections.push_back(std::make_unique<StressPointRectangle>(
            model, std::vector<CoordPropertiesPoint>{{10, 20}, {500, 500}}, Rectangle(300, 120, -150, 0)));
        std::vector<CVND_SectionInst*> pointers;
        for (const auto& section : sections) {
            section->rect->SetComponent(&girder);
            pointers.push_back(&section->instance);
        }
        CapturingSink sink;
        if (ahead) CVND_SubSection_Coord::PrefetchMeshes(pointers, Options(true, true));
        aheadMessages = sink.Messages().size();
        for (const auto& section : sections) {
            section->rect->CalcProperties(Options(true, true), CMesh_SubSection(), &model, nullptr);
            results.push_back(*section->rect);
        }
        CVND_SubSection_Coord::ForgetPrefetchedMeshes();
        messages = sink.Messages();
    };
    std::vector<CVND_SubSection_Coord> inOrder, meshedAhead;
    std::vector<hostlink::RecordedMessage> inOrderMessages, aheadMessages;
    std::size_t printedAhead = 0;
    run(false, inOrder, inOrderMessages, printedAhead);
    run(true, meshedAhead, aheadMessages, printedAhead);
    EXPECT_EQ(printedAhead, 0u);
    ASSERT_EQ(inOrder.size(), meshedAhead.size());
    for (std::size_t i = 0; i < inOrder.size(); ++i) {
        SCOPED_TRACE(i);
        const CVND_SubSection_Coord& a = inOrder[i];
        const CVND_SubSection_Coord& b = meshedAhead[i];
        ASSERT_EQ(a.m_vecTorsionShearFactor.size(), 2u);
        EXPECT_EQ(a.m_vecTorsionShearFactor, b.m_vecTorsionShearFactor);
        ASSERT_EQ(a.m_vecExtData.size(), 2u);
        EXPECT_EQ(a.m_vecExtData, b.m_vecExtData);
        EXPECT_EQ(a.m_fxs, b.m_fxs);
        EXPECT_EQ(a.m_fys, b.m_fys);
        ASSERT_EQ(a.m_StressPointList.size(), b.m_StressPointList.size());
        for (std::size_t k = 0; k < a.m_StressPointList.size(); ++k) {
            EXPECT_TRUE(b.m_StressPointList[k].m_X.IsNumber());
            EXPECT_EQ(a.m_StressPointList[k].m_X.GetValue(), b.m_StressPointList[k].m_X.GetValue());
            EXPECT_EQ(a.m_StressPointList[k].m_Y.GetValue(), b.m_StressPointList[k].m_Y.GetValue());
        }
    }
    // The centroid of the 200 x 100 rectangle standing on y = 0 is 50 high.
    EXPECT_NEAR(meshedAhead[0].m_StressPointList[0].m_Y.GetValue(), 50, 1e-9);
    ASSERT_EQ(inOrderMessages.size(), 1u);
    ASSERT_EQ(aheadMessages.size(), 1u);
    EXPECT_EQ(inOrderMessages[0].text, aheadMessages[0].text);
}
