// The reader's tendon-effect queries over blocks stored in a result file:
// curves, losses and elongations along a tendon, tendon stresses at element
// ends under load cases and combinations, and the reinforcement-ratio check
// of a prestressed section.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "resulthub/records/steel/TendonProp.h"
#include "resulthub/results/structure/TendonBasicInfo.h"
#include "resulthub/records/steel/OperaStageSteelRate.h"
#include "resulthub/records/steel/StageTendonResult.h"
#include "resulthub/records/steel/TendonStageRst.h"
#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/records/stresses/VnSubStageCrackStress.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "support/CapturingSink.h"
#include "support/models/FemParts.h"
#include "support/rebar/GivenShapeTendonItem.h"
#include "support/combination/CombStressPoints.h"
#include "support/results/FixtureBlocks.h"
#include "support/models/ModelMaterials.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

using namespace section_fixtures;
using Curve = std::vector<std::pair<double, double>>;

constexpr unsigned kTendonEffectsTestTendon = 7;
constexpr unsigned kC50 = 5;

// Tendon 7 along three points, its stresses shifted by the offset.
VnData::TendonStRst TendonRecord(double offset) {
    VnData::TendonStRst record;
    record.m_vecDistance = {0.0, 1000.0, 2000.0};
    record.m_loss.m_vecLoss3 = {10.0, 20.0, 30.0};
    record.m_loss.m_dExtensionLeft = 80.0 + offset;
    record.m_loss.m_dExtensionRight = 75.0 + offset;
    record.m_status.m_vecEffectStress = {1200.0 + offset, 1100.0 + offset, 1000.0 + offset};
    record.m_status.m_sigmaP0 = {1395.0 + offset, 1300.0 + offset, 1250.0 + offset};
    return record;
}

// Stress points "T" and "B" of sub-section 1 and the point of tendon 7,
// "{7}", at both ends of the elements 1 to 3.
void AddTendonStressPoints(VnData::SubStageStressSection& block) {
    block.Init(3);
    for (int element = 1; element <= 3; ++element) {
        auto* sections = new VnData::StressElementSection;
        for (bool left : {true, false}) {
            auto points = std::make_unique<CVnStressPointSection>();
            points->m_vecPoint = {Point(1, "T", 1, 900.0), Point(2, "B", 1, -900.0), Point(3, "{7}", 2, 0.0)};
            points->m_vecPointName = {{{"T", 1}, {"B", 2}}, {{"{7}", 3}}};
            (left ? sections->m_pLeft : sections->m_pRight) = std::move(points);
        }
        block.SetAt(element, sections);
    }
}

Vn::VnTendon Crossing(unsigned tendon, double distance) {
    Vn::VnTendon crossing;
    crossing.m_nID = static_cast<int>(tendon);
    crossing.m_dValue = distance;
    return crossing;
}

// Tendon 7 crosses both ends of elements 1 (at 4000 and 5000) and 5 (at
// 6000 and 7000) and only the left end of element 4. Sub-section 1 is of
// material 5 at the left ends, of material 9 at the right ends.
void AddTendonSections(VnData::SubStageCheckSection& block) {
    const struct {
        unsigned element;
        std::vector<Vn::VnTendon> left, right;
    } rows[] = {
        {1, {Crossing(8, 1.0), Crossing(kTendonEffectsTestTendon, 4000.0)}, {Crossing(kTendonEffectsTestTendon, 5000.0)}},
        {2, {}, {}},
        {4, {Crossing(kTendonEffectsTestTendon, 3000.0)}, {}},
        {5, {Crossing(kTendonEffectsTestTendon, 6000.0)}, {Crossing(kTendonEffectsTestTendon, 7000.0)}},
    };
    for (const auto& row : rows) {
        auto sections = std::make_unique<VnData::ElementCheckSection>();
        sections->m_pLeft = std::make_unique<CVnCheckSection>();
        sections->m_pRight = std::make_unique<CVnCheckSection>();
        sections->m_pLeft->m_vecTendons = row.left;
        sections->m_pRight->m_vecTendons = row.right;
        sections->m_pLeft->m_mapSubSectMat = {{1, static_cast<int>(kC50)}};
        sections->m_pRight->m_mapSubSectMat = {{1, 9}};
        // The edge points of the stress points of AddTendonStressPoints.
        for (CVnCheckSection* end : {sections->m_pLeft.get(), sections->m_pRight.get()}) {
            end->m_EdgePoints.SetEdgePointName(true, 1, "T");
            end->m_EdgePoints.SetEdgePointName(false, 1, "B");
        }
        block.m_mapElement[row.element] = std::move(sections);
    }
}

VnData::VnElementElasticSingleStress* SingleTendonStress(std::initializer_list<std::pair<int, VnData::doublePair>> tendons,
                                                         std::vector<double> impactFactors) {
    auto* element = new VnData::VnElementElasticSingleStress;
    for (const auto& [tendon, stress] : tendons) element->m_mapTendonStress[tendon] = stress;
    element->m_vecImpactFactor = std::move(impactFactors);
    return element;
}

// Tendon 7 stresses element 1 (with impact factors) and element 4; element
// 2 holds it without a stress and element 3 holds another tendon.
void AddSingleStresses(VnData::VnStructElasticSingleStress& block) {
    block.SetAt(1, SingleTendonStress({{7, {100.0, 110.0}}}, {1.2, 1.3}));
    block.SetAt(2, SingleTendonStress({{7, {0.0, 0.0}}}, {}));
    block.SetAt(3, SingleTendonStress({{8, {50.0, 50.0}}}, {}));
    block.SetAt(4, SingleTendonStress({{7, {-50.0, 60.0}}}, {}));
}

// Combined σx (maximum, minimum) of the tendon point at both ends of the
// elements 1 and 2; element 3 has it at the left end only.
void AddCombTendonStresses(VnData::VnStructElasticCombStress& block) {
    const struct {
        int element;
        double leftMax, leftMin, rightMax, rightMin;
        bool right;
    } rows[] = {
        {1, 300.0, 100.0, 500.0, 50.0, true},
        {2, 400.0, -20.0, 450.0, 10.0, true},
        {3, 900.0, -900.0, 0.0, 0.0, false},
    };
    for (const auto& row : rows) {
        auto* element = new VnData::VnElementElasticCombStress;
        element->m_LeftPoints.Init(3);
        element->m_RightPoints.Init(3);
        element->m_LeftPoints.SetAt(3, CombPoint(row.leftMax, row.leftMin));
        if (row.right) element->m_RightPoints.SetAt(3, CombPoint(row.rightMax, row.rightMin));
        block.SetAt(row.element, element);
    }
}

VnData::VnPointCrackStress CrackPoint(const char* name, double minimum, double maximum) {
    VnData::VnPointCrackStress point;
    point.m_strName = name;
    point.m_dMinStress = minimum;
    point.m_dMaxStress = maximum;
    return point;
}

// Combination "K": element 2 holds the tendon point at both ends, element 3
// at its left end only.
void AddCrackStresses(VnData::VnSubStageCrackStress& block) {
    VnData::VnStructCrackStress& stresses = block.m_mapComb["K"];
    stresses.m_mapElement[2].m_Left.m_vecPoint = {CrackPoint("T", 1.0, 2.0), CrackPoint("{7}", -30.0, 40.0)};
    stresses.m_mapElement[2].m_Right.m_vecPoint = {CrackPoint("{7}", -10.0, 60.0)};
    stresses.m_mapElement[3].m_Left.m_vecPoint = {CrackPoint("{7}", -1.0, 1.0)};
}

class TendonEffects : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBlocks();
        FixtureBlock<VnData::StageTendonResult>::Register("TestTendonEffects");
        FixtureBlock<VnData::TendonStageRst>::Register("TestTendonElementStresses");
        FixtureBlock<VnData::VnStructElasticSingleStress>::Register("TestTendonSingleStresses");
        FixtureBlock<VnData::VnStructElasticCombStress>::Register("TestTendonCombStresses");
        FixtureBlock<VnData::VnSubStageCrackStress>::Register("TestTendonCrackStresses");
        FixtureBlock<VnData::OperaStageSteelRate>::Register("TestPcSteelRates");
    }

    void SetUp() override {
        ASSERT_EQ(File().OpenEx(CString((m_folder / "tendon-effects.vn").string()), CVnDataFile::modeCalculate,
                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        m_model.m_SynModelGeneral.m_General.m_strCurCode = "2018公路规范";
        for (int i = 0; i < 2; ++i) m_model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
        auto* concrete = new CVND_Concrete;
        concrete->set_id(kC50);
        concrete->SetGuifanName("C50");
        ASSERT_TRUE(m_model.m_Material.AddMaterial(concrete));
        m_reader.SetModel(&m_model);
    }

    CVnResultFile& File() { return *m_reader.GetResultFile(); }

    void HandOverTendonEffects(unsigned stage, int code, double offset) {
        CVnDataIndex path;
        path.SetTendonEffectPath(stage, code, 0);
        ASSERT_NE(HandOver<VnData::StageTendonResult>(File(), path,
                                                      [offset](VnData::StageTendonResult& block) {
                                                          block.m_mapTendon[kTendonEffectsTestTendon] = TendonRecord(offset);
                                                      }),
                  nullptr);
    }

    void HandOverSections(unsigned stage) {
        ASSERT_NE(HandOver<VnData::SubStageCheckSection>(File(), CheckPath(stage), AddTendonSections), nullptr);
        ASSERT_NE(HandOver<VnData::SubStageStressSection>(File(), StressPath(stage), AddTendonStressPoints),
                  nullptr);
    }

    template <class Block>
    void HandOverBlock(const CVnDataIndex& path, void (*build)(Block&)) {
        ASSERT_NE(HandOver<Block>(File(), path, build), nullptr);
    }

    CapturingSink m_sink;
    TempFolder m_folder;
    CVNM_SynModel m_model;
    SectionReader m_reader;
};

TEST_F(TendonEffects, CurvesLossesAndElongationsAlongATendon) {
    HandOverTendonEffects(2, 1, 0.0);
    HandOverTendonEffects(2, 0, 100.0);
    Curve curve;
    ASSERT_TRUE(m_reader.GetStressEffect(kTendonEffectsTestTendon, 2, 1, curve));
    EXPECT_EQ(curve, (Curve{{0.0, 1200.0}, {1000.0, 1100.0}, {2000.0, 1000.0}}));
    ASSERT_TRUE(m_reader.GetSigmaP0(kTendonEffectsTestTendon, 2, 1, curve));
    EXPECT_EQ(curve, (Curve{{0.0, 1395.0}, {1000.0, 1300.0}, {2000.0, 1250.0}}));
    ASSERT_TRUE(m_reader.GetStressSingleLoss(kTendonEffectsTestTendon, 2, 1, 2, curve));
    EXPECT_EQ(curve, (Curve{{0.0, 10.0}, {1000.0, 20.0}, {2000.0, 30.0}}));
    // An item without values gives zeros; an item past the sixth is false,
    // its zeros given all the same.
    ASSERT_TRUE(m_reader.GetStressSingleLoss(kTendonEffectsTestTendon, 2, 1, 0, curve));
    EXPECT_EQ(curve, (Curve{{0.0, 0.0}, {1000.0, 0.0}, {2000.0, 0.0}}));
    EXPECT_FALSE(m_reader.GetStressSingleLoss(kTendonEffectsTestTendon, 2, 1, 6, curve));
    EXPECT_EQ(curve.size(), 3u);

    // The values at a distance and the elongations come from field code 0.
    double value = 0.0;
    ASSERT_TRUE(m_reader.GetStressEffectEx(kTendonEffectsTestTendon, 2, 500.0, value));
    EXPECT_DOUBLE_EQ(value, 1250.0);
    ASSERT_TRUE(m_reader.GetSigmaP0Ex(kTendonEffectsTestTendon, 2, 1500.0, value));
    EXPECT_DOUBLE_EQ(value, 1375.0);
    double left = 0.0, right = 0.0;
    ASSERT_TRUE(m_reader.GetTendonExtension(kTendonEffectsTestTendon, 2, left, right));
    EXPECT_EQ(left, 180.0);
    EXPECT_EQ(right, 175.0);
}

TEST_F(TendonEffects, AMissingBlockOrTendonLeavesTheOutputs) {
    HandOverTendonEffects(2, 1, 0.0);
    const struct {
        const char* what;
        unsigned tendon, stage;
        int code;
    } rows[] = {
        {"unknown tendon", kTendonEffectsTestTendon + 1, 2, 1},
        {"stage without a block", kTendonEffectsTestTendon, 3, 1},
        {"field code without a block", kTendonEffectsTestTendon, 2, 2},
    };
    for (const auto& row : rows) {
        const Curve kept{{-1.0, -1.0}};
        Curve curve = kept;
        EXPECT_FALSE(m_reader.GetStressEffect(row.tendon, row.stage, row.code, curve)) << row.what;
        EXPECT_FALSE(m_reader.GetSigmaP0(row.tendon, row.stage, row.code, curve)) << row.what;
        EXPECT_FALSE(m_reader.GetStressSingleLoss(row.tendon, row.stage, row.code, 2, curve)) << row.what;
        EXPECT_EQ(curve, kept) << row.what;
    }
    // Field code 0 of stage 2 is not stored.
    double value = -1.0, left = -1.0, right = -1.0;
    EXPECT_FALSE(m_reader.GetStressEffectEx(kTendonEffectsTestTendon, 2, 500.0, value));
    EXPECT_FALSE(m_reader.GetSigmaP0Ex(kTendonEffectsTestTendon, 2, 500.0, value));
    EXPECT_FALSE(m_reader.GetTendonExtension(kTendonEffectsTestTendon, 2, left, right));
    EXPECT_EQ(value, -1.0);
    EXPECT_EQ(left, -1.0);
    EXPECT_EQ(right, -1.0);
}

// Tendon 7 of the model's tendon table, two side by side, of a tendon
// material of steel "15-7", the road code's 15.2 mm strand of 1860 MPa;
// tendon 8 is in the table without a material.
void AddModelTendons(CVNM_SynModel& model) {
    model_materials::AddMaterial(model, "15-7", 11, VND_MAT_PRESTRESS, 195000, "钢绞线d=15.2_fpk=1860");
    CVND_TendonMaterial material;
    material.set_id("15-7", 3);
    material.m_MatRef = NameIDStruc("15-7", 11);
    material.m_nStrandNum = 7;
    material.m_dFrictionCoff = 0.25;
    material.m_dLocalCoff = 0.0015;
    model.m_TendonMaterial.m_vecMaterial.push_back(material);
    GivenShapeTendonItem withMaterial;
    withMaterial.SetMatName("15-7");
    withMaterial.AddInstance(kTendonEffectsTestTendon, "N7", 2);
    GivenShapeTendonItem without;
    without.SetMatName("无此材料");
    without.AddInstance(kTendonEffectsTestTendon + 1, "N8");
    auto tendons = std::make_unique<CVnTendon>();
    tendons->SetModel(&model);
    tendons->AddTendon("SW1", {withMaterial, without});
    auto* entry = new CVNM_Tendon;
    entry->SetTendon(std::move(tendons));
    // The post-processor reads the copy the host makes after a calculation.
    entry->PostCalc();
    model.m_TendonTable.push_back(entry);
}

TEST_F(TendonEffects, TendonPropertiesJoinTheModelsMaterialWithTheStagesElongations) {
    AddModelTendons(m_model);
    HandOverTendonEffects(2, 0, 0.0);
    VnData::TendonBasicInfo info;
    info.m_mapName = {{kTendonEffectsTestTendon, "N7"}};
    info.m_mapLength = {{kTendonEffectsTestTendon, 12500.0}};
    CVnDataIndex path;
    path.SetTendonInfo();
    ASSERT_NE(File().WriteObject(path, info), 0);

    VnData::TendonProp prop;
    prop.m_dTensionStage = 3.0;
    ASSERT_TRUE(m_reader.GetTendonProp(kTendonEffectsTestTendon, 2, prop));
    EXPECT_EQ(prop.m_nTendonCount, 2);
    EXPECT_EQ(prop.m_nStrandCount, 7);
    EXPECT_EQ(prop.m_dControlStress, 1395.0);
    EXPECT_EQ(prop.m_dLeftElongation, 80.0);
    EXPECT_EQ(prop.m_dRightElongation, 75.0);
    EXPECT_EQ(prop.m_dTotalElongation, 155.0);
    EXPECT_EQ(prop.m_dElasticModulus, 195000.0) << "MPa, as the design code gives it";
    EXPECT_EQ(prop.m_dArea, 140.0);
    EXPECT_EQ(prop.m_dFrictionFactor, 0.25);
    EXPECT_EQ(prop.m_dDeviationFactor, 0.0015);
    EXPECT_DOUBLE_EQ(prop.m_dTotalLength, 12.5);
    EXPECT_EQ(prop.m_dTensionStage, 0.0);
    EXPECT_EQ(prop.m_strMaterial, "15-7");
    EXPECT_EQ(prop.m_strCodeMaterial, "钢绞线d=15.2_fpk=1860");

    // A stage without elongations leaves them and their sum as they were.
    VnData::TendonProp other;
    other.m_dTotalElongation = -1.0;
    ASSERT_TRUE(m_reader.GetTendonProp(kTendonEffectsTestTendon, 3, other));
    EXPECT_EQ(other.m_dLeftElongation, 0.0);
    EXPECT_EQ(other.m_dTotalElongation, -1.0);
    EXPECT_EQ(other.m_nTendonCount, 2);

    EXPECT_FALSE(m_reader.GetTendonProp(kTendonEffectsTestTendon + 1, 2, other));
    EXPECT_FALSE(m_reader.GetTendonProp(kTendonEffectsTestTendon + 2, 2, other));
    SectionReader withoutModel;
    EXPECT_FALSE(withoutModel.GetTendonProp(kTendonEffectsTestTendon, 2, other));
}

// Element 5 holds tendon 7 at its right section only.
void AddElementTendonStresses(VnData::TendonStageRst& block) {
    block.m_mapElement[5].m_mapRight[kTendonEffectsTestTendon] = {1300.0, 1150.0};
}

TEST_F(TendonEffects, TendonStressesAtASectionFromTheStageBlockOrTheOneHandedIn) {
    CVnDataIndex path;
    path.SetTendonEleStressPath(1, 0);
    const auto* block = HandOver<VnData::TendonStageRst>(File(), path, AddElementTendonStresses);
    ASSERT_NE(block, nullptr);
    VnData::TendonPointRst point;
    ASSERT_TRUE(m_reader.GetTendonSectStress(1, 5, false, kTendonEffectsTestTendon, point));
    EXPECT_EQ(point.p0, 1300.0);
    EXPECT_EQ(point.pe, 1150.0);
    point = {};
    EXPECT_FALSE(m_reader.GetTendonSectStress(1, 5, true, kTendonEffectsTestTendon, point));
    EXPECT_FALSE(m_reader.GetTendonSectStress(1, 6, false, kTendonEffectsTestTendon, point));
    EXPECT_FALSE(m_reader.GetTendonSectStress(1, 5, false, kTendonEffectsTestTendon + 1, point));
    EXPECT_EQ(point.p0, 0.0);
    // Stage 2 has no block of its own; the one handed in answers.
    EXPECT_FALSE(m_reader.GetTendonSectStress(2, 5, false, kTendonEffectsTestTendon, point));
    EXPECT_TRUE(m_reader.GetTendonSectStress(2, 5, false, kTendonEffectsTestTendon, point, block));
}

Vn::LoadCase StageCase(unsigned stage) {
    Vn::LoadCase loadCase;
    loadCase.m_strName = "预应力";
    loadCase.m_eStageType = Vn::STAGE_CONSTRUCTION;
    loadCase.m_nStageNo = stage;
    return loadCase;
}

TEST_F(TendonEffects, ALoadCaseGivesTheElementsTheTendonStresses) {
    const Vn::LoadCase loadCase = StageCase(1);
    CVnDataIndex path;
    path.SetSingleStress(loadCase);
    HandOverBlock<VnData::VnStructElasticSingleStress>(path, AddSingleStresses);
    std::vector<VnData::ElementTendonStress> list;
    ASSERT_TRUE(m_reader.GetTendonStress(kTendonEffectsTestTendon, loadCase, list));
    ASSERT_EQ(list.size(), 2u);
    // Element 1's stresses carry its impact factors.
    EXPECT_EQ(list[0].m_nElementID, 1u);
    EXPECT_DOUBLE_EQ(list[0].m_Left.m_dMaxStress, 120.0);
    EXPECT_DOUBLE_EQ(list[0].m_Left.m_dMinStress, 120.0);
    EXPECT_DOUBLE_EQ(list[0].m_Right.m_dMaxStress, 143.0);
    EXPECT_EQ(list[1].m_nElementID, 4u);
    EXPECT_EQ(list[1].m_Left.m_dMaxStress, -50.0);
    EXPECT_EQ(list[1].m_Right.m_dMinStress, 60.0);

    // Another tendon stresses only element 3; a stage without stresses
    // has none.
    list.clear();
    ASSERT_TRUE(m_reader.GetTendonStress(8, loadCase, list));
    EXPECT_EQ(list.size(), 1u);
    list.clear();
    EXPECT_FALSE(m_reader.GetTendonStress(9, loadCase, list));
    EXPECT_FALSE(m_reader.GetTendonStress(kTendonEffectsTestTendon, StageCase(2), list));
    EXPECT_TRUE(list.empty());
}

TEST_F(TendonEffects, BatchElementsCrossedAtBothEndsReplaceTheList) {
    const Vn::LoadCase loadCase = StageCase(1);
    CVnDataIndex path;
    path.SetSingleStress(loadCase);
    HandOverBlock<VnData::VnStructElasticSingleStress>(path, AddSingleStresses);
    HandOverSections(1);
    CVNF_Element one, four, five;
    FemPartsSet(one, 1);
    FemPartsSet(four, 4);
    FemPartsSet(five, 5);

    // Element 4 is crossed at its left end only; element 5 has no stress and
    // stands in with stresses that never govern.
    m_reader.SetBatQueryElements({&one, &four, &five});
    std::vector<VnData::ElementTendonStress> list;
    ASSERT_TRUE(m_reader.GetTendonStress(kTendonEffectsTestTendon, loadCase, list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].m_nElementID, 1u);
    EXPECT_DOUBLE_EQ(list[0].m_Right.m_dMaxStress, 143.0);
    EXPECT_EQ(list[0].m_Left.m_dDistance, 4000.0);
    EXPECT_EQ(list[0].m_Right.m_dDistance, 5000.0);
    EXPECT_EQ(list[1].m_nElementID, 5u);
    EXPECT_EQ(list[1].m_Left.m_dMaxStress, 99999.0);
    EXPECT_EQ(list[1].m_Right.m_dMinStress, -99999.0);
    EXPECT_EQ(list[1].m_Left.m_dDistance, 6000.0);
    EXPECT_EQ(list[1].m_Right.m_dDistance, 7000.0);

    // No batch element crossed at both ends: the list stays as found.
    m_reader.SetBatQueryElements({&four});
    list.clear();
    ASSERT_TRUE(m_reader.GetTendonStress(kTendonEffectsTestTendon, loadCase, list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].m_nElementID, 4u);
    EXPECT_EQ(list[1].m_Left.m_dDistance, 0.0);
    m_reader.ClearBatQueryElement();
}

Vn::CombCase StageComb(const char* name) { return Comb(Vn::STAGE_OPERATION, 0, name, 1); }

TEST_F(TendonEffects, CombinedTendonStressesArePlacedAlongTheTendon) {
    HandOverSections(0);
    CVnDataIndex path;
    path.SetCombStress("C", 0);
    HandOverBlock<VnData::VnStructElasticCombStress>(path, AddCombTendonStresses);
    std::vector<VnData::ElementTendonStress> list;
    ASSERT_TRUE(m_reader.GetCombTendonStress(kTendonEffectsTestTendon, StageComb("C"), list));
    // Element 3 holds the tendon point at one end only.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].m_nElementID, 1u);
    EXPECT_EQ(list[0].m_Left.m_dMaxStress, 300.0);
    EXPECT_EQ(list[0].m_Right.m_dMinStress, 50.0);
    // Element 1's sections are crossed; element 2, the second entry, is
    // placed from 1000 to 2000.
    EXPECT_EQ(list[0].m_Left.m_dDistance, 4000.0);
    EXPECT_EQ(list[0].m_Right.m_dDistance, 5000.0);
    EXPECT_EQ(list[1].m_Left.m_dDistance, 1000.0);
    EXPECT_EQ(list[1].m_Right.m_dDistance, 2000.0);
}

TEST_F(TendonEffects, TheSmallestMinimumComesFirstAndTheLargestMaximumSecond) {
    HandOverSections(0);
    CVnDataIndex path;
    path.SetCombStress("C", 0);
    HandOverBlock<VnData::VnStructElasticCombStress>(path, AddCombTendonStresses);
    VnData::TendonStress minimum, maximum;
    ASSERT_TRUE(m_reader.GetCombTendonMaxMinStress(kTendonEffectsTestTendon, StageComb("C"), minimum, maximum));
    // Element 2's left end holds the smallest minimum, element 1's right
    // end the largest maximum.
    EXPECT_EQ(minimum.m_dMinStress, -20.0);
    EXPECT_EQ(minimum.m_nSignedElementID, 2);
    EXPECT_EQ(minimum.m_dDistance, 1000.0);
    EXPECT_EQ(maximum.m_dMaxStress, 500.0);
    EXPECT_EQ(maximum.m_nSignedElementID, -1);
    EXPECT_EQ(maximum.m_dDistance, 5000.0);

    // Without stresses the outputs stay.
    VnData::TendonStress keptMinimum, keptMaximum;
    keptMinimum.m_dMinStress = keptMaximum.m_dMaxStress = 42.0;
    EXPECT_FALSE(m_reader.GetCombTendonMaxMinStress(kTendonEffectsTestTendon, StageComb("None"), keptMinimum, keptMaximum));
    EXPECT_FALSE(m_reader.GetCombTendonMaxMinStress(kTendonEffectsTestTendon + 1, StageComb("C"), keptMinimum, keptMaximum));
    EXPECT_EQ(keptMinimum.m_dMinStress, 42.0);
    EXPECT_EQ(keptMaximum.m_dMaxStress, 42.0);
}

TEST(ElementTendonStress, EqualEndsGiveTheRightEndForBoth) {
    VnData::ElementTendonStress stress;
    stress.m_nElementID = 6;
    stress.m_Left.m_dMaxStress = stress.m_Right.m_dMaxStress = 10.0;
    stress.m_Left.m_dMinStress = stress.m_Right.m_dMinStress = -10.0;
    stress.m_Right.m_dDistance = 3.0;
    VnData::TendonStress maximum, minimum;
    stress.GetMaxMin(maximum, minimum);
    EXPECT_EQ(maximum.m_nSignedElementID, -6);
    EXPECT_EQ(minimum.m_nSignedElementID, -6);
    EXPECT_EQ(maximum.m_dDistance, 3.0);
}

// The stage sum adds a case element by element: an element both hold adds
// its tendon stresses (a tendon only the case holds joins), an element only
// the case holds is copied in, one only the sum holds stays; 600 elements,
// so that the elements are added on several threads at once.
TEST(StageSingleStressSum, EachElementAddsIntoItsOwnOrIsCopiedIn) {
    constexpr int kElements = 600;
    VnData::VnStructElasticSingleStress sum;
    VnData::VnStructElasticSingleStress stage;
    for (int id = 1; id <= kElements; ++id) {
        if (id % 3 != 0) sum.SetAt(id, SingleTendonStress({{7, {1.0 * id, 2.0 * id}}}, {}));
        if (id % 3 != 1) stage.SetAt(id, SingleTendonStress({{7, {0.5, -1.0}}, {9, {3.0, 4.0}}}, {}));
    }
    sum.Add(stage);
    ASSERT_EQ(sum.Size(), kElements);
    for (int id = 1; id <= kElements; ++id) {
        const VnData::VnElementElasticSingleStress* element = sum.GetAt(id);
        ASSERT_NE(element, nullptr) << id;
        const auto& tendons = element->m_mapTendonStress;
        switch (id % 3) {
        case 1:  // the sum's alone: (id, 2·id)
            ASSERT_EQ(tendons.size(), 1u) << id;
            EXPECT_EQ(tendons.at(7), (VnData::doublePair{1.0 * id, 2.0 * id})) << id;
            break;
        case 2:  // both: (id + 0.5, 2·id − 1.0) and tendon 9 joined
            ASSERT_EQ(tendons.size(), 2u) << id;
            EXPECT_EQ(tendons.at(7), (VnData::doublePair{id + 0.5, 2.0 * id - 1.0})) << id;
            EXPECT_EQ(tendons.at(9), (VnData::doublePair{3.0, 4.0})) << id;
            break;
        default:  // the case's alone, copied: (0.5, −1.0) and (3.0, 4.0)
            ASSERT_EQ(tendons.size(), 2u) << id;
            EXPECT_EQ(tendons.at(7), (VnData::doublePair{0.5, -1.0})) << id;
            EXPECT_EQ(tendons.at(9), (VnData::doublePair{3.0, 4.0})) << id;
            EXPECT_NE(element, stage.GetAt(id)) << id;
        }
    }
}

TEST_F(TendonEffects, ACrackedSectionCombinationGivesItsTendonPoint) {
    HandOverSections(0);
    CVnDataIndex path;
    path.SetElementCrackStress(Vn::STAGE_OPERATION, "K", 0);
    HandOverBlock<VnData::VnSubStageCrackStress>(path, AddCrackStresses);
    std::vector<VnData::ElementTendonStress> list;
    ASSERT_TRUE(m_reader.GetCombTendonStress(kTendonEffectsTestTendon, StageComb("K"), list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].m_nElementID, 2u);
    // The larger stress is the maximum.
    EXPECT_EQ(list[0].m_Left.m_dMaxStress, 40.0);
    EXPECT_EQ(list[0].m_Left.m_dMinStress, -30.0);
    EXPECT_EQ(list[0].m_Right.m_dMaxStress, 60.0);
    EXPECT_EQ(list[0].m_Right.m_dMinStress, -10.0);
    EXPECT_EQ(list[0].m_Left.m_dDistance, 0.0);
    EXPECT_EQ(list[0].m_Right.m_dDistance, 1000.0);
}

// Elements 1 and 2 under combination "P", selector 1: top ratio 0.003,
// bottom ratio 0.001; element 2's right end has no ratios.
void AddPcSteelRates(VnData::OperaStageSteelRate& block) {
    VnData::ElementSteelRate rate;
    rate.m_Left.m_dTopRate = rate.m_Right.m_dTopRate = 0.003;
    rate.m_Left.m_dBottomRate = rate.m_Right.m_dBottomRate = 0.001;
    block.m_mapComb["P"].m_mapElement[0][1] = rate;
    rate.m_Right = {};
    block.m_mapComb["P"].m_mapElement[0][2] = rate;
}

// The largest combined σx at "T" (5 MPa) and "B" (-2 MPa, in tension)
// of element 1; element 2 has "T" only.
void AddTopAndBottomStresses(VnData::VnStructElasticCombStress& block) {
    for (int id : {1, 2}) {
        auto* element = new VnData::VnElementElasticCombStress;
        for (auto* points : {&element->m_LeftPoints, &element->m_RightPoints}) {
            points->Init(3);
            points->SetAt(1, CombPoint(5.0e6, 1.0e6));
            if (id == 1) points->SetAt(2, CombPoint(-2.0e6, -3.0e6));
        }
        block.SetAt(id, element);
    }
}

class PcSteelRates : public TendonEffects {
protected:
    void SetUp() override {
        TendonEffects::SetUp();
        HandOverSections(0);
        CVnDataIndex rates;
        rates.SetSteelRatePath(Vn::STAGE_OPERATION, 0);
        HandOverBlock<VnData::OperaStageSteelRate>(rates, AddPcSteelRates);
        CVnDataIndex stresses;
        stresses.SetCombStress("P", 0);
        HandOverBlock<VnData::VnStructElasticCombStress>(stresses, AddTopAndBottomStresses);
    }
};

TEST_F(PcSteelRates, TheEndIsCheckedAgainstItsSubSectionsConcrete) {
    VnData::PcSteelRate rate;
    ASSERT_TRUE(m_reader.GetPcSteelRate(1, StageComb("P"), true, 1, rate));
    EXPECT_EQ(rate.m_dRate1, 0.003);
    EXPECT_EQ(rate.m_dRate2, 0.001);
    EXPECT_EQ(rate.m_dStress1, 5.0e6);
    EXPECT_EQ(rate.m_dStress2, -2.0e6);
    // C50: fck 32.4 and ftk 2.65 MPa. The top is compressed below 0.7 fck;
    // the bottom's tension of 2 MPa, above 0.7 ftk, needs more than 0.002.
    EXPECT_DOUBLE_EQ(rate.m_dStrength1, 32.4e6);
    EXPECT_DOUBLE_EQ(rate.m_dStrength2, 2.65e6);
    EXPECT_TRUE(rate.m_bOK1);
    EXPECT_FALSE(rate.m_bOK2);

    // The right end's material is not in the model: the strengths and
    // flags stay as they were.
    VnData::PcSteelRate kept;
    kept.m_dStrength1 = 1.0;
    ASSERT_TRUE(m_reader.GetPcSteelRate(1, StageComb("P"), false, 1, kept));
    EXPECT_EQ(kept.m_dStrength1, 1.0);
    EXPECT_FALSE(kept.m_bOK1);
    EXPECT_EQ(kept.m_dRate1, 0.003);
}

TEST_F(PcSteelRates, AnyMissingPartFailsAndLeavesTheRecord) {
    const struct {
        const char* what;
        unsigned element;
        bool left;
        const char* comb;
    } rows[] = {
        {"no ratios at the right end", 2, false, "P"},
        {"no ratios of the element", 3, true, "P"},
        {"no ratios of the combination", 1, true, "Q"},
        {"no bottom stress", 2, true, "P"},
    };
    for (const auto& row : rows) {
        VnData::PcSteelRate rate;
        rate.m_dRate1 = 42.0;
        EXPECT_FALSE(m_reader.GetPcSteelRate(row.element, StageComb(row.comb), row.left, 1, rate)) << row.what;
        EXPECT_EQ(rate.m_dRate1, 42.0) << row.what;
    }
    // Without a design code nothing is checked.
    m_model.m_SynModelGeneral.m_General.m_strCurCode = "没有的规范";
    VnData::PcSteelRate rate;
    EXPECT_FALSE(m_reader.GetPcSteelRate(1, StageComb("P"), true, 1, rate));
}

TEST(PcSteelRate, TheRequiredRatioRisesWithTheTension) {
    VnData::PcSteelRate check;
    check.m_dStrength1 = 30.0;  // compressive
    check.m_dStrength2 = 2.0;   // tensile
    const struct {
        double stress, ratio;
        bool passes;
    } rows[] = {
        {20.9, 0.0, true},     {21.0, 0.0, false},    // compression up to 0.7 fck
        {-1.0, 0.0015, false}, {-1.0, 0.002, true},   // tension below 0.7 ftk
        {-1.85, 0.00301, true}, {-1.85, 0.0029, false}, // halfway to 1.15 ftk: 0.003
        {-2.4, 0.01, false},                          // above 1.15 ftk
    };
    for (const auto& row : rows)
        EXPECT_EQ(check.UpdateCheck(row.stress, row.ratio), row.passes) << row.stress << " " << row.ratio;
}

}  // namespace
