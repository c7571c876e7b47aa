// The properties of section instances: the whole section of one or several
// sub-sections (a steel and concrete composite girder against its
// transformed-section values), the class-wide caches of merged outlines
// and meshes, the construction-stage records, the merged mesh a plastic
// hinge asks for, and the loading ages.
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/LoadCaseListTestSupport.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/sections/SectionInstFixture.h"
#include "support/sections/SectionOptions.h"

namespace {

using section_inst_fixture::PolygonPart;
using section_inst_fixture::RectPart;

// Steel over concrete: the modular ratio of the composite girder.
constexpr double kInstanceSteelModulus = 2.06e5;
constexpr double kInstanceConcreteModulus = kInstanceSteelModulus / 6;
constexpr unsigned kInstanceSteel = 1;
constexpr unsigned kInstanceConcrete = 2;

class PropertiesInstance : public CVND_SectionInst {
public:
    using CVND_SectionInst::CalcCrossSectionalProperties;
    using CVND_SectionInst::GetTriangleNum;
};

void AddMaterial(CVNM_SynModel& model, const char* name, unsigned id, double modulus, double unitWeight) {
    auto* material = new CVND_Material;
    material->m_MatInfo = VND_MatInfo(name, VND_MAT_CONCRETE);
    material->m_MatInfo.set_id(id);
    material->set_id(id);
    material->m_fE = modulus;
    material->m_fGama = unitWeight;
    material->m_fPossion = 0.2;
    model.m_Material.AddMaterial(material);
}

const char* MaterialName(unsigned id) {
    static const char* const kNames[] = {"", "钢", "混凝土", "第三种"};
    return kNames[id];
}

template <class Part>
Part& Use(Part& part, unsigned material) {
    part.m_MatInfo = VND_MatInfo(MaterialName(material), VND_MAT_CONCRETE);
    part.m_MatInfo.set_id(material);
    return part;
}

// The steel I of the girder, 800 deep: flanges 300 x 20, web 760 x 12,
// standing on y = 0.
std::unique_ptr<CVND_SubSection_Coord> SteelI() {
    auto steel = PolygonPart("钢梁", {{-150, 0},
                                      {150, 0},
                                      {150, 20},
                                      {6, 20},
                                      {6, 780},
                                      {150, 780},
                                      {150, 800},
                                      {-150, 800},
                                      {-150, 780},
                                      {-6, 780},
                                      {-6, 20},
                                      {-150, 20}});
    steel->m_bMainSection = 1;
    steel->m_nTriangleNum = 400;
    Use(*steel, kInstanceSteel);
    return steel;
}

// The slab 2000 x 200 on the steel.
std::unique_ptr<CVND_SubSection_Rect> Slab() {
    auto slab = RectPart("桥面板", 0, 900, 2000, 200, 0);
    Use(*slab, kInstanceConcrete);
    return slab;
}

class InstanceProperties : public testing::Test {
protected:
    InstanceProperties() {
        AddMaterial(m_model, MaterialName(kInstanceSteel), kInstanceSteel, kInstanceSteelModulus, 78.5);
        AddMaterial(m_model, MaterialName(kInstanceConcrete), kInstanceConcrete, kInstanceConcreteModulus, 26);
        AddMaterial(m_model, MaterialName(3), 3, kInstanceSteelModulus / 3, 20);
        CVNDataBase::ClearSectionCaches();
    }
    ~InstanceProperties() override { CVNDataBase::ClearSectionCaches(); }

    // The composite girder; the steel is installed at stage 1, the slab
    // poured at stage 2 and acting from stage 3.
    void MakeGirder(CVND_SectionInst& instance) {
        instance.SetModel(&m_model);
        instance.m_Basic.SetName("组合梁");
        instance.AddSubSection(SteelI());
        instance.AddSubSection(Slab());
        instance.GetSubSection(0)->set_install_index(0);
        instance.GetSubSection(0)->set_pouring_index(0);
        instance.GetSubSection(1)->set_pouring_index(1);
        instance.GetSubSection(1)->set_install_index(2);
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
};

void ExpectRelative(double actual, double expected, double relative) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << "expected " << expected;
}

}  // namespace

TEST_F(InstanceProperties, CompositeGirderTakesTheTransformedSectionAndItsStages) {
    CVND_SectionInst girder;
    MakeGirder(girder);
    ASSERT_TRUE(girder.CalcProperties(MeshAndProperties()));
    EXPECT_TRUE(m_sink.Texts(hostlink::kMessageError).empty());
    const CVND_SectionalProperties& whole = girder.sectional_properties();
    ExpectRelative(whole.m_fArea, 87786.67, 0.005);
    ExpectRelative(whole.m_fyC, 779.708, 0.005);
    ExpectRelative(whole.m_fIy, 6.49652e9, 0.005);
    EXPECT_NEAR(whole.m_fxC, 0, 1e-6);
    EXPECT_GT(whole.m_fJ, 0);
    EXPECT_GT(whole.m_fShearAreaY, 0);
    EXPECT_GT(whole.m_fShearAreaZ, 0);
    EXPECT_EQ(girder.shape(), 1);
    EXPECT_TRUE(girder.IsCompositeSection());
    EXPECT_DOUBLE_EQ(girder.GetArea(true), whole.m_fArea);

    const std::vector<CVND_SectionalProperties>& stages = girder.construct_stage_sectional_properties();
    ASSERT_EQ(stages.size(), 3u);
    ExpectRelative(stages[0].m_fArea, 21120, 1e-6);
    ExpectRelative(stages[0].m_fIy, 2.264576e9, 1e-6);
    ExpectRelative(stages[0].m_fyC, 400, 1e-6);
    EXPECT_EQ(stages[1].m_fArea, -1);
    ExpectRelative(stages[2].m_fArea, whole.m_fArea, 1e-9);
    ExpectRelative(stages[2].m_fIy, whole.m_fIy, 1e-9);
    EXPECT_EQ(stages[2].m_fJ, whole.m_fJ);
    EXPECT_EQ(girder.GetConstructStageSectionalProperties(-1), nullptr);
    EXPECT_EQ(girder.GetConstructStageSectionalProperties(3), nullptr);
    EXPECT_EQ(girder.GetConstructStageSectionalProperties(1), &stages[1]);

    // Without the properties switch nothing is computed.
    VnModelPreprocessingOptions meshOnly = MeshAndProperties();
    meshOnly.m_bStirrupRegionMesh = false;
    ASSERT_TRUE(girder.CalcProperties(meshOnly));
    EXPECT_EQ(girder.sectional_properties().m_fArea, -1);
}

TEST_F(InstanceProperties, StressPointsTakeTheMergedSectionsTorsionValues) {
    CVND_SectionInst girder;
    MakeGirder(girder);
    CVND_SectionStressPoint centroid;
    centroid.m_strName = "形心";
    centroid.m_X = SectionCoorValue("scx");
    centroid.m_Y = SectionCoorValue(790.0);
    girder.GetSubSection(0)->m_StressPointList = {centroid};
    ASSERT_TRUE(girder.CalcProperties(MeshAndProperties()));
    const auto& points = girder.sectional_properties().m_vecStressPointTorsion;
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].m_strPointName, "形心");
    EXPECT_EQ(points[0].m_strSubSection, "钢梁");
    EXPECT_NEAR(points[0].m_dX, 0, 1e-9);
    EXPECT_EQ(points[0].m_dY, 790);
    EXPECT_NE(points[0].m_dTaoxy, 0);
    // The formula became the centroid's number.
    EXPECT_TRUE(girder.GetSubSection(0)->m_StressPointList[0].m_X.IsNumber());
    // The steel's own stage takes the values the steel holds for its point.
    const auto& steelAlone = girder.construct_stage_sectional_properties()[0].m_vecStressPointTorsion;
    ASSERT_EQ(steelAlone.size(), 1u);
    EXPECT_EQ(steelAlone[0].m_dTaoxy, girder.GetSubSection(0)->m_vecTorsionShearFactor[0].first);

    // A second instance answers from the cached mesh with the same values.
    CVND_SectionInst second;
    MakeGirder(second);
    second.GetSubSection(0)->m_StressPointList = {centroid};
    ASSERT_TRUE(second.CalcProperties(MeshAndProperties()));
    ASSERT_EQ(second.sectional_properties().m_vecStressPointTorsion.size(), 1u);
    EXPECT_DOUBLE_EQ(second.sectional_properties().m_vecStressPointTorsion[0].m_dTaoxy, points[0].m_dTaoxy);
}

TEST_F(InstanceProperties, ASecondInstanceTakesTheMergedOutlineAndTheMeshFromTheCaches) {
    CVND_SectionInst first;
    MakeGirder(first);
    ASSERT_TRUE(first.CalcProperties(MeshAndProperties()));

    // The merged outline is kept under the steel's and the slab's polygons.
    const std::vector<CVnPolygon2D> steel = first.GetSubSection(0)->get_polygons();
    const std::vector<CVnPolygon2D> slab = first.GetSubSection(1)->get_polygons();
    std::vector<CVnPolygon2D> united;
    ASSERT_TRUE(CVND_SectionInst::GetMultimatEdge(steel, slab, united));
    ASSERT_EQ(united.size(), 1u);
    EXPECT_FALSE(CVND_SectionInst::GetMultimatEdge(slab, steel, united));

    // The mesh is kept under the union and the materials' outlines.
    CVND_SectionInst::MaterialPolygons materials;
    for (const CVnPolygon2D& polygon : steel) materials.emplace_back(polygon, kInstanceSteelModulus * 1e6);
    for (const CVnPolygon2D& polygon : slab) materials.emplace_back(polygon, kInstanceConcreteModulus * 1e6);
    VnSectionFeatureParameters key;
    CVND_SectionInst::GetMultimatFeatureParameters(united, materials, key);
    key.m_nTriangleNum = 1000;
    VnSectionMeshEx cached;
    ASSERT_TRUE(CVND_SectionInst::GetMultimatMesh(key, cached));
    EXPECT_EQ(cached.m_dArea, first.sectional_properties().m_fArea);
    EXPECT_GE(cached.m_Mesh.m_vecTriangle.size(), 1000u);

    // A second instance answers from the cache: a marked entry shows it.
    CVND_SectionInst::clear_multimat_meshes();
    cached.m_dArea = 12345;
    CVND_SectionInst::AddMultimatMesh(key, cached);
    CVND_SectionInst second;
    MakeGirder(second);
    second.mutable_sectional_properties().m_fTheoryThickness = 7;
    ASSERT_TRUE(second.CalcProperties(MeshAndProperties()));
    EXPECT_EQ(second.sectional_properties().m_fArea, 12345);
    EXPECT_EQ(second.sectional_properties().m_fTheoryThickness, 0);
    EXPECT_EQ(second.sectional_properties().m_fIy, first.sectional_properties().m_fIy);
    EXPECT_EQ(second.shape(), 1);
}

TEST_F(InstanceProperties, AUnionOfTwoRegionsWarnsWithOneMaterialOrTwo) {
    for (unsigned upper : {kInstanceSteel, kInstanceConcrete}) {
        CVNDataBase::ClearSectionCaches();
        m_sink.Clear();
        CVND_SectionInst apart;
        apart.SetModel(&m_model);
        apart.m_Basic.SetName("分离");
        apart.AddSubSection(RectPart("下", 0, 50, 200, 100, 1));
        apart.AddSubSection(RectPart("上", 0, 250, 200, 100, 0));
        Use(*apart.GetSubSection(0), kInstanceSteel);
        Use(*apart.GetSubSection(1), upper);
        EXPECT_TRUE(apart.CalcProperties(MeshAndProperties())) << upper;
        EXPECT_TRUE(m_sink.Contains(hostlink::kMessageWarning, "截面\"分离\"为非单连通域的组合截面。")) << upper;
        EXPECT_EQ(apart.sectional_properties().m_fArea, -1) << upper;
        EXPECT_EQ(apart.shape(), 0) << upper;
        // The getters then answer from the main sub-section.
        EXPECT_DOUBLE_EQ(apart.GetArea(true), 20000) << upper;
    }
}

TEST_F(InstanceProperties, WeightingWithoutAMainModulusFailsAndSaysSo) {
    CVND_SectionInst girder;
    MakeGirder(girder);
    girder.GetSubSection(0)->m_bMainSection = 0;
    EXPECT_FALSE(girder.CalcProperties(MeshAndProperties()));
    ASSERT_EQ(m_sink.Texts(hostlink::kMessageError).size(), 1u);
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError,
                                "截面\"组合梁\"的主截面没有弹性模量大于0的材料，无法按弹性模量比计算截面特性。"));
    EXPECT_EQ(girder.sectional_properties().m_fArea, -1);
    EXPECT_EQ(girder.shape(), 0);
}

TEST_F(InstanceProperties, ThreeMaterialsAskForAtLeastAThousandTriangles) {
    PropertiesInstance layers;
    layers.SetModel(&m_model);
    layers.m_Basic.SetName("三层");
    for (unsigned material : {kInstanceSteel, kInstanceConcrete, 3u}) {
        const double bottom = 100.0 * (material - 1);
        layers.AddSubSection(RectPart("层", 0, bottom + 50, 400, 100, material == kInstanceSteel));
        Use(*layers.GetSubSection(static_cast<int>(material) - 1), material);
        layers.GetSubSection(static_cast<int>(material) - 1)->m_nTriangleNum = 100;
    }
    EXPECT_EQ(layers.GetTriangleNum(1), 100);
    EXPECT_EQ(layers.GetTriangleNum(3), 1000);
    ASSERT_TRUE(layers.CalcProperties(MeshAndProperties()));
    // The transformed section: widths 400, 400 / 6 and 400 / 3 over the
    // three layers of 100.
    const double area = 40000 + 40000.0 / 6 + 40000.0 / 3;
    ExpectRelative(layers.sectional_properties().m_fArea, area, 1e-9);
    const double centroid = (40000 * 50 + 40000.0 / 6 * 150 + 40000.0 / 3 * 250) / area;
    ExpectRelative(layers.sectional_properties().m_fyC, centroid, 1e-9);

    std::vector<CVnPolygon2D> united;
    std::vector<CVnPolygon2D> others = layers.GetSubSection(1)->get_polygons();
    for (const CVnPolygon2D& polygon : layers.GetSubSection(2)->get_polygons()) others.push_back(polygon);
    ASSERT_TRUE(CVND_SectionInst::GetMultimatEdge(layers.GetSubSection(0)->get_polygons(), others, united));
    CVND_SectionInst::MaterialPolygons materials;
    for (int i = 0; i < 3; ++i) {
        for (const CVnPolygon2D& polygon : layers.GetSubSection(i)->get_polygons())
            materials.emplace_back(polygon, layers.GetSubSection(i)->GetMaterial(&m_model)->GetE());
    }
    VnSectionFeatureParameters key;
    CVND_SectionInst::GetMultimatFeatureParameters(united, materials, key);
    key.m_nTriangleNum = 1000;
    VnSectionMeshEx cached;
    ASSERT_TRUE(CVND_SectionInst::GetMultimatMesh(key, cached));
    EXPECT_GE(cached.m_Mesh.m_vecTriangle.size(), 1000u);
    // Triangles of the middle layer weigh its modular ratio.
    double least = 10, most = 0;
    for (const SectionMeshElement& triangle : cached.m_Mesh.m_vecTriangle) {
        least = std::min(least, triangle.weight);
        most = std::max(most, triangle.weight);
    }
    EXPECT_NEAR(least, 1.0 / 6, 1e-9);
    EXPECT_NEAR(most, 1.0, 1e-9);
}

TEST_F(InstanceProperties, AStageOfSomeSubSectionsMergesThoseAlone) {
    CVND_SectionInst layers;
    layers.SetModel(&m_model);
    layers.m_Basic.SetName("分层");
    // Steel under concrete, the third layer installed later; then a stage
    // whose two parts do not touch.
    const double centres[] = {50, 150, 350};
    const int stages[] = {0, 0, 1};
    for (unsigned material : {kInstanceSteel, kInstanceConcrete, 3u}) {
        const int i = static_cast<int>(material) - 1;
        layers.AddSubSection(RectPart("层", 0, centres[i], 400, 100, material == kInstanceSteel));
        Use(*layers.GetSubSection(i), material);
        layers.GetSubSection(i)->set_install_index(stages[i]);
    }
    ASSERT_TRUE(layers.CalcProperties(MeshAndProperties()));
    const auto& records = layers.construct_stage_sectional_properties();
    ASSERT_EQ(records.size(), 2u);
    const double area = 40000 + 40000.0 / 6;
    ExpectRelative(records[0].m_fArea, area, 1e-9);
    ExpectRelative(records[0].m_fyC, (40000 * 50 + 40000.0 / 6 * 150) / area, 1e-9);
    // The unit weights weigh the mass area: 26 against the steel's 78.5.
    ExpectRelative(records[0].m_fAreaM, 40000 + 40000 * 26 / 78.5, 1e-9);
    EXPECT_GT(records[0].m_fJ, 0);
    EXPECT_EQ(records[0].m_fTheoryThickness, 0);
    // The whole section is not one region: it warns and so does its stage.
    EXPECT_EQ(layers.sectional_properties().m_fArea, -1);
    EXPECT_EQ(records[1].m_fArea, -1);
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageWarning, "截面\"分层\"为非单连通域的组合截面。"));
}

TEST_F(InstanceProperties, OneSubSectionGivesItsOwnValuesOnlyWhenItIsMain) {
    PropertiesInstance single;
    single.SetModel(&m_model);
    single.AddSubSection(SteelI());
    single.GetSubSection(0)->m_bMainSection = 0;
    ASSERT_TRUE(single.CalcProperties(MeshAndProperties()));
    EXPECT_EQ(single.sectional_properties().m_fArea, -1);
    // No stage indices: one record holding nothing.
    ASSERT_EQ(single.construct_stage_sectional_properties().size(), 1u);
    EXPECT_EQ(single.construct_stage_sectional_properties()[0].m_fArea, -1);

    single.GetSubSection(0)->m_bMainSection = 1;
    ASSERT_TRUE(single.CalcProperties(MeshAndProperties()));
    const CVND_SubSection& steel = *single.GetSubSection(0);
    EXPECT_EQ(single.sectional_properties().m_fArea, steel.m_fArea);
    EXPECT_EQ(single.sectional_properties().m_fIy, steel.m_fIy);
    EXPECT_EQ(single.sectional_properties().m_fXs, -steel.GetXs());
    ExpectRelative(single.sectional_properties().m_fArea, 21120, 1e-9);

    // A prepared copy gives the same values and leaves the sub-section.
    single.GetSubSection(0)->m_fArea = 1;
    ASSERT_TRUE(single.CalcCrossSectionalProperties(MeshAndProperties(), false));
    ExpectRelative(single.sectional_properties().m_fArea, 21120, 1e-9);
    EXPECT_EQ(single.GetSubSection(0)->m_fArea, 1);
}

TEST_F(InstanceProperties, AHingeOnTheComponentKeepsEverySubSectionsMesh) {
    auto* entry = new CVNM_Component;
    entry->SetName("梁");
    entry->set_id(8);
    entry->SetComponent(std::make_unique<CVND_Component>());
    m_model.m_ComponentTable.push_back(entry);
    CVND_EarthQuakeStage& stage = AddEarthQuakeStage(m_model, "E1");
    stage.m_General.m_eNormSectCheck = 2;
    CVND_ConstructSet set;
    set.m_strComponentName = "梁";
    stage.m_General.m_sDynAnalysisCheck = {set};
    m_model.FillHingeInfo();

    CVND_SectionInst girder;
    MakeGirder(girder);
    girder.SetComponent(entry->GetComponent());
    ASSERT_TRUE(girder.IsNeedMesh());
    ASSERT_TRUE(girder.CalcProperties(MeshAndProperties()));
    const CVnSectMesh& steel = girder.GetSubSection(0)->m_Mesh;
    const CVnSectMesh& slab = girder.GetSubSection(1)->m_Mesh;
    ASSERT_FALSE(steel.m_vecTriangle.empty());
    ASSERT_FALSE(slab.m_vecTriangle.empty());
    CVnSectMesh merged;
    girder.GetSectMesh(merged);
    ASSERT_EQ(merged.m_vecNode.size(), steel.m_vecNode.size() + slab.m_vecNode.size());
    ASSERT_EQ(merged.m_vecTriangle.size(), steel.m_vecTriangle.size() + slab.m_vecTriangle.size());
    // The slab's part follows the steel's under numbers of its own.
    const SectionMeshElement& firstOfSlab = merged.m_vecTriangle[steel.m_vecTriangle.size()];
    EXPECT_EQ(firstOfSlab.id, static_cast<int>(steel.m_vecTriangle.size()) + 1);
    EXPECT_GT(firstOfSlab.node1, static_cast<int>(steel.m_vecNode.size()));
    EXPECT_NEAR(merged.Area(), 21120 + 400000, 1e-3);
}

TEST_F(InstanceProperties, LoadAgesComeFromThePouringStage) {
    CVND_SectionInst instance;
    for (int pouring : {1, 5, 0, -1}) {
        instance.AddSubSection(RectPart("层", 0, 0, 10, 10, 0));
        instance.GetSubSection(instance.GetSubSectionCount() - 1)->set_pouring_index(pouring);
    }
    instance.ApplyUserLoadAge({7, 0, 28}, 2);
    const double expected[] = {28, 28, 7, 28};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(instance.GetSubSection(i)->m_dLoadAge, expected[i]) << i;
        EXPECT_EQ(instance.GetSubSection(i)->m_dLoadAge2, expected[i]) << i;
    }
    instance.ApplyUserLoadAge({}, 2);
    EXPECT_EQ(instance.GetSubSection(0)->m_dLoadAge, 28);
    instance.SetLoadAge(14, 0);
    EXPECT_EQ(instance.GetSubSection(3)->m_dLoadAge, 14);
    EXPECT_EQ(instance.GetSubSection(3)->m_dLoadAge2, 28);
    instance.ApplyUserLoadAge({3}, 1);
    EXPECT_EQ(instance.GetSubSection(0)->m_dLoadAge, 14);
    EXPECT_EQ(instance.GetSubSection(0)->m_dLoadAge2, 3);
}

TEST(FoldedPlatePolygons, CoincidentPointsJoinTheirGroupsFirstPointAndOffsetsShiftAll) {
    std::vector<CVnPolygon2D> polygons = {
        CVnPolygon2D({{0, 0}, {10, 0}, {10, 5}}, true),
        CVnPolygon2D({{10.0008, 5.0004}, {0.001, -0.001}, {20, 20}, {10.002, 0}}, true),
    };
    CVND_SubSection_FoldedPlate::MergeCoincidentPoints(polygons);
    EXPECT_EQ(polygons[1].m_vecPoint[0], CVnPoint2D(10, 5));
    EXPECT_EQ(polygons[1].m_vecPoint[1], CVnPoint2D(0, 0));
    EXPECT_EQ(polygons[1].m_vecPoint[2], CVnPoint2D(20, 20));
    EXPECT_EQ(polygons[1].m_vecPoint[3], CVnPoint2D(10.002, 0));  // 0.002 away: a group of its own
    CVND_SubSection_FoldedPlate::OffsetPolygons(polygons, 10, -5);
    EXPECT_EQ(polygons[0].m_vecPoint[0], CVnPoint2D(-10, 5));
    EXPECT_EQ(polygons[1].m_vecPoint[2], CVnPoint2D(10, 25));

    CVND_SubSection_FoldedPlate plate;
    plate.m_vecPolygonOrg = polygons;
    CVND_SubSection_FoldedPlate copy;
    copy.Copy(plate);
    EXPECT_EQ(copy.get_polygons_org().size(), 2u);
}
