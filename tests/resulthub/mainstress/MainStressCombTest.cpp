// The principal stresses of element 5's points under the road code's
// standard combination in the operation stage: its weight, a permanent load,
// and a uniform rise of temperature, a variable load, whose stresses the
// test writes. At TOP the weight gives (σx 2.0e6, σz 0, τzx 0) and the
// temperature (−4.0e6, 0, −0.5e6); NA holds no stress in any case.
// With c = σx / 2 and r = √((σx / 2)² + τ²) the states give
//   weight alone:     major c + r = 2.0e6, minor c − r = 0;
//   both:             σx −2.0e6, τ −0.5e6, c −1.0e6, r 1.118034e6,
//                     major 1.18034e5, minor −2.118034e6;
// so the largest major principal stress is 2.0e6 (weight alone) and the
// smallest minor −2.118034e6 (both on).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/loads/liveload/CVND_ZXMovingLoad.h"
#include "modelkeeper/model/stages/CVNM_OperationStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/TraceCapture.h"
#include "platform/afx/CodePage.h"
#include "codes/mixer/CContext_Export.h"
#include "resulthub/mainstress/CMainStress.h"
#include "resulthub/mainstress/MainStressPairs.h"
#include "resulthub/mainstress/VnElementMainStress.h"
#include "resulthub/mainstress/VnStructElasticMainStress.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/vnelasticstress/VnElementElasticSingleStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/CodeLibraryScope.h"
#include "support/combination/CombinationSwitches.h"
#include "support/results/FixtureBlocks.h"
#include "support/results/OperationCombModel.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

constexpr double MainStressCombTestE = 3.45e10;
const char* const MainStressCombTestComb = "标准组合";
constexpr unsigned MainStressCombTestElement = 5;

Vn::VnStressPoint MainStressCombTestPoint(int id, const char* name, double z) {
    Vn::VnStressPoint point(id, name, 1);
    point.m_dZ = z;
    point.m_dValue1 = MainStressCombTestE;
    point.m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    point.EnableMain();
    point.m_pMainData->m_nKind = 1;  // principal stresses asked
    return point;
}

// NA's first moment of area Sy beyond it and TOP's Sz (mm³): 0, as the
// fixture stores them unless a test gives them, makes both points fibres.
std::unique_ptr<CVnStressPointSection> MainStressCombTestSection(const char* topName, double centroidSy,
                                                                 double topSz) {
    auto section = std::make_unique<CVnStressPointSection>();
    section->m_vecPoint.push_back(MainStressCombTestPoint(1, topName, 500.0));
    section->m_vecPoint.back().m_pMainData->m_dData2 = topSz;
    section->m_vecPoint.push_back(MainStressCombTestPoint(2, "NA", 0.0));
    section->m_vecPoint.back().m_pMainData->m_dData1 = centroidSy;
    section->SetPartCount(1);
    for (const Vn::VnStressPoint& point : section->m_vecPoint) section->RegisterPoint(point);
    section->m_dEleMatE = MainStressCombTestE;
    return section;
}

// The stress of a case at TOP: σx, σz and τzx.
struct MainStressCombTestStress {
    double sigmaX, sigmaZ, tau;
};

// The case's stress at TOP of both ends of element 5.
void MainStressCombTestCaseBlock(VnData::VnStructElasticSingleStress& block, const MainStressCombTestStress& given) {
    auto* record = new VnData::VnElementElasticSingleStress;
    for (auto* points : {&record->m_LeftPoints, &record->m_RightPoints}) {
        VnData::Stress stress(true);
        stress.SigmaX() = given.sigmaX;
        stress.SigmaZ() = given.sigmaZ;
        stress.TaoZX() = given.tau;
        auto* top = new VnData::VnPointElasticSingleStress;
        top->SetStress(stress, 0.001);
        points->Init(2);
        points->SetAt(1, top);
    }
    block.SetAt(static_cast<int>(MainStressCombTestElement), record);
}

class MainStressCombBase : public ::testing::Test {
protected:
    static void SetUpTestSuite() { section_fixtures::RegisterBlocks(); }

    // The model under the code, its combination's cases holding the given
    // stresses at TOP.
    void Prepare(const char* code, bool prestress, const char* comb,
                 const std::map<CString, MainStressCombTestStress>& stresses) {
        ASSERT_EQ(m_hub.GetResultFile()->OpenEx(CString((m_folder / "main.vn").string()), CVnDataFile::modeCalculate,
                                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        SetUpOperationCombModel("主应力试验桥", m_model, m_hub, code, prestress);
        m_hub.PrepareOutsideCombinationEngine();
        std::vector<Vn::LoadCase> cases;
        ASSERT_TRUE(m_hub.GetLoadCaseList(FemModelIndex(Vn::STAGE_OPERATION, 0, 0), cases, comb));
        std::size_t written = 0;
        for (const Vn::LoadCase& loadCase : cases) {
            const auto found = stresses.find(loadCase.m_strName);
            if (found == stresses.end()) continue;
            VnData::VnStructElasticSingleStress block;
            MainStressCombTestCaseBlock(block, found->second);
            CVnDataIndex path;
            path.SetSingleStress(loadCase);
            ASSERT_NE(m_hub.GetResultFile()->WriteObject(path, block), 0);
            ++written;
        }
        ASSERT_EQ(written, stresses.size());
        m_element.SetFemID(MainStressCombTestElement);
    }

    void TearDown() override { TearDownOperationCombModel(m_hub); }

    void StoreSections(const char* topName, double centroidSy = 0.0, double topSz = 0.0) {
        ASSERT_NE(HandOver<VnData::SubStageStressSection>(*m_hub.GetResultFile(), section_fixtures::StressPath(0),
                                                          [=](VnData::SubStageStressSection& block) {
                                                              block.Init(MainStressCombTestElement);
                                                              auto* sections = new VnData::StressElementSection;
                                                              sections->m_pLeft =
                                                                  MainStressCombTestSection(topName, centroidSy, topSz);
                                                              sections->m_pRight =
                                                                  MainStressCombTestSection(topName, centroidSy, topSz);
                                                              block.SetAt(MainStressCombTestElement, sections);
                                                          }),
                  nullptr);
    }

    // A library of the test's own codes, when a test needs one; it outlives
    // the hub's hold on its code.
    std::unique_ptr<CodeLibraryScope> m_library;
    CapturingSink m_sink;
    TempFolder m_folder;
    MixerSwitch m_mixer{0};
    CVNM_SynModel m_model;
    OperationCombHub m_hub;
    CVNF_Element m_element;
};

class MainStressComb : public MainStressCombBase {
protected:
    void SetUp() override {
        Prepare(OperationCombCode, false, MainStressCombTestComb,
                {{"结构重力", {2.0e6, 0.0, 0.0}}, {"整体升温", {-4.0e6, 0.0, -0.5e6}}});
    }
};

TEST_F(MainStressComb, EachEndsPointTakesTheExtremeStatesOfTheCombination) {
    ASSERT_NO_FATAL_FAILURE(StoreSections("TOP"));
    VnData::VnElementMainStress element;
    ASSERT_TRUE(element.CalcData_Comb(&m_model, &m_hub, 0, &m_element, CString(), MainStressCombTestComb));
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        const auto& points = left ? element.m_mapLeft : element.m_mapRight;
        const auto part = points.find(1);
        ASSERT_NE(part, points.end());
        VnData::CMainStress top;
        ASSERT_TRUE(part->second.Find("TOP", top));
        EXPECT_NEAR(top.m_dCompressive, 2.0e6, 1.0);
        EXPECT_NEAR(top.m_dTensile, -2.118034e6, 1.0);
        // The state of the smallest minor: both loads on.
        const std::vector<double>* minor = top.GetData(false, VnData::CMainStress::kMinor);
        ASSERT_NE(minor, nullptr);
        ASSERT_EQ(minor->size(), 5u);
        const double expected[] = {-2.0e6, 0.0, -0.5e6, 1.18034e5, -2.118034e6};
        for (std::size_t q = 0; q < 5; ++q) EXPECT_NEAR((*minor)[q], expected[q], 1.0) << q;
        // NA is stressed by no case (a block keeps no zero point): its
        // principal stresses are 0.
        VnData::CMainStress centroid;
        ASSERT_TRUE(part->second.Find("NA", centroid));
        EXPECT_EQ(centroid.m_dCompressive, 0.0);
        EXPECT_EQ(centroid.m_dTensile, 0.0);
        // The envelope of the sub-section: TOP gives both extremes.
        VnData::MainStressPair pair;
        EXPECT_TRUE(element.Find(1, "TOP", pair));
    }
}

// JTG 3362-2018 6.3.3 and 7.1.6 take the principal stresses where the
// shear stress is not zero, at the centroid axis and the web-flange
// junctions; at the top and bottom fibres τ = 0 and σtp is the normal
// stress. Element 5's ends hold TOP and NA of a 300 × 1000 rectangle. TOP,
// at the middle of the top fibre, has the lateral shear's first moment of
// the half beside it, Sz = 1000·150·75 = 1.125e7 mm³, which says nothing of
// the webs; with no Sy beyond NA either (fibres only) the component is told
// its webs were not computed, naming the element. With NA given the first
// moment of the upper half, Sy = 300·500·250 = 3.75e7 mm³, the run keeps
// quiet.
class MainStressWebPoints : public MainStressComb {
protected:
    // Whether the principal-stress run of the component says its webs were
    // not computed.
    bool WebsToldNotComputed(double centroidSy) {
        StoreSections("TOP", centroidSy, 1.125e7);
        std::map<CString, _CompFemModel> components;
        components["主梁"].m_vecElement = {&m_element};
        CapturingSink sink;
        VnData::VnStructElasticMainStress block;
        EXPECT_TRUE(block.CalcData_MainComb(&m_model, &m_hub, 0, Vn::STAGE_OPERATION, MainStressCombTestComb,
                                            components));
        return sink.Contains(hostlink::kMessageWarning,
                             "主应力(标准组合): 构件[主梁]有1个单元的截面没有形心轴或腹板与翼缘交接处的应力点"
                             "(只有竖向剪应力为零的上下缘), 腹板的主应力未计算; 单元 5");
    }
};

TEST_F(MainStressWebPoints, SectionsHoldingOnlyFibresAreToldTheirWebsAreNotComputed) {
    EXPECT_TRUE(WebsToldNotComputed(0.0));
}

TEST_F(MainStressWebPoints, ACentroidPointWithItsFirstMomentKeepsTheRunQuiet) {
    EXPECT_FALSE(WebsToldNotComputed(3.75e7));
}

// An engine that knows none of the cases' load types answers nothing for
// TOP, which is not stored but traced with its element, end and name: a
// record of zeros would read as a passing principal stress. NA hands the
// engine no load and keeps its zeros.
TEST_F(MainStressComb, APointWhoseEngineGivesNoAnswerIsNotStored) {
    ASSERT_NO_FATAL_FAILURE(StoreSections("TOP"));
    CContext_Export* engine = CContext_Export::getContentPtr();
    const std::string code = m_hub.GetGuiFan()->m_strName.str();
    std::vector<std::string> loadTypes;
    std::vector<std::string> combinations;
    std::vector<std::string> effects;
    ASSERT_TRUE(engine->getLoadTypes(code, loadTypes));
    engine->getCombinations(code, combinations);
    engine->getEffectTypes(code, effects);
    ASSERT_TRUE(engine->setUserContext(code, {}, combinations, effects, true));
    VnData::VnElementMainStress element;
    {
        TraceCapture traces;
        EXPECT_TRUE(element.CalcData_Comb(&m_model, &m_hub, 0, &m_element, CString(), MainStressCombTestComb));
        for (const char* side : {"左", "右"}) {
            CString text;
            text.Format("主应力组合: 单元=5的%s截面的[TOP]应力点组合无结果,该点不保存", side);
            EXPECT_TRUE(traces.HasTrace(text)) << side;
        }
    }
    EXPECT_TRUE(engine->setUserContext(code, loadTypes, combinations, effects, true));
    for (const auto* points : {&element.m_mapLeft, &element.m_mapRight}) {
        ASSERT_EQ(points->size(), 1u);
        const std::map<CString, VnData::CMainStress>& names = points->begin()->second.m_mapPoint;
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names.begin()->first, CString("NA"));
    }
}

// With the principal-stress detail switch on for element 5 of the operation
// stage, each point's account is written into the model folder under a name
// made safe from the point's.
TEST_F(MainStressComb, TheDetailFileOfATargetElementStaysInTheModelFolder) {
    ASSERT_NO_FATAL_FAILURE(StoreSections("T/O\\P"));
    const std::filesystem::path folder = m_folder / "model";
    std::filesystem::create_directories(folder);
    m_hub.SetModelFolder(codepage::FromFsPath(folder));
    m_hub.SetSwitches(m_folder, "主应力组合=1\r\nStageOpera=1\r\nElement=5\r\n");
    VnData::VnElementMainStress element;
    ASSERT_TRUE(element.CalcData_Comb(&m_model, &m_hub, 0, &m_element, CString(), MainStressCombTestComb));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    const auto stem = [](const char* point, const char* side) {
        CString text;
        text.Format("单元[5]组合[标准组合]截面号[1]点号[%s]侧面[%s]子阶段[0]效应[主应力].", point, side);
        return codepage::ToFsPath(text).string();
    };
    std::vector<std::string> expected;
    for (const char* point : {"NA", "TOP"}) {
        for (const char* side : {"右", "左"}) expected.push_back(stem(point, side));
    }
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(names.size(), expected.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i].rfind(expected[i], 0), 0u) << names[i];
}

class RailwayMainStressComb : public MainStressCombBase {
protected:
    RailwayMainStressComb() {
        m_library = std::make_unique<CodeLibraryScope>(std::initializer_list<const char*>{RailwayCombCode});
    }
    void SetUp() override {
        Prepare(RailwayCombCodeName, true, RailwayCombName,
                {{"结构重力", {1.0e6, 0.4e6, 0.3e6}}, {"预应力主效应_运营阶段", {2.0e6, 0.0, 0.2e6}}});
        m_element.set_check_type("梁");
    }
};

// A live load "L" without impact joins the weight in the standard
// combination as one compound case: of its twelve envelope members only
// MAX_MY (−4.0e6, 0, −0.5e6) and MIN_MY (1.0e6, 0, 3.0e6) give TOP a
// stress, and the engine may take the live load off or at either one.
// With the weight (2.0e6, 0, 0):
//   weight alone:  major 2.0e6, minor 0;
//   with MAX_MY:   σx −2.0e6, τ −0.5e6, major 1.18034e5, minor −2.118034e6;
//   with MIN_MY:   σx 3.0e6, τ 3.0e6, c 1.5e6, r = √(1.5e6² + 3.0e6²) =
//                  3.354102e6, major 4.854102e6, minor −1.854102e6.
class LiveLoadMainStressComb : public MainStressCombBase {
protected:
    void SetUp() override {
        m_model.m_Operation.SetRelationPointer();
        CVND_ZXMovingLoad live;
        live.m_strName = "L";
        live.m_vecHxfbLive.push_back(CVND_ZXfbLive{"L", "公路-I级", {}});
        m_model.m_Operation.GetVNDOperStage().m_vecZxLiveLoad.push_back(live);
        Prepare(OperationCombCode, false, MainStressCombTestComb,
                {{"结构重力", {2.0e6, 0.0, 0.0}}, {"LMAX_MY", {-4.0e6, 0.0, -0.5e6}}, {"LMIN_MY", {1.0e6, 0.0, 3.0e6}}});
    }
};

TEST_F(LiveLoadMainStressComb, ACompoundCaseTakesTheMemberThatReachesEachExtreme) {
    ASSERT_NO_FATAL_FAILURE(StoreSections("TOP"));
    VnData::VnElementMainStress element;
    ASSERT_TRUE(element.CalcData_Comb(&m_model, &m_hub, 0, &m_element, CString(), MainStressCombTestComb));
    const auto part = element.m_mapLeft.find(1);
    ASSERT_NE(part, element.m_mapLeft.end());
    VnData::CMainStress top;
    ASSERT_TRUE(part->second.Find("TOP", top));
    EXPECT_NEAR(top.m_dCompressive, 4.854102e6, 1.0);
    EXPECT_NEAR(top.m_dTensile, -2.118034e6, 1.0);
    // τzx is largest with MIN_MY and smallest with MAX_MY.
    struct Row {
        bool maximum;
        double values[5];
    };
    const Row rows[] = {{true, {3.0e6, 0.0, 3.0e6, 4.854102e6, -1.854102e6}},
                        {false, {-2.0e6, 0.0, -0.5e6, 1.18034e5, -2.118034e6}}};
    for (const Row& row : rows) {
        const std::vector<double>* state = top.GetData(row.maximum, VnData::CMainStress::kTau);
        ASSERT_NE(state, nullptr) << row.maximum;
        ASSERT_EQ(state->size(), 5u) << row.maximum;
        for (std::size_t q = 0; q < 5; ++q) EXPECT_NEAR((*state)[q], row.values[q], 1.0) << row.maximum << q;
    }
}

// Under the railway code the weight's σx and τzx are scaled by the factor 2, the type-2 primary
// effect's are not, and σz never is: σx 2.0e6 + 2.0e6, σz 0.4e6, τzx
// 0.6e6 + 0.2e6. With c = (σx + σz) / 2 = 2.2e6 and r = √(1.8e6² + 0.8e6²)
// = 1.969772e6 the one state gives the major 4.169772e6 and the minor
// 0.230228e6.
TEST_F(RailwayMainStressComb, TheSafetyFactorScalesTheNormalAndShearStressesOfAllButPrimaryEffects) {
    ASSERT_NO_FATAL_FAILURE(StoreSections("TOP"));
    VnData::VnElementMainStress element;
    ASSERT_TRUE(element.CalcData_Comb(&m_model, &m_hub, 0, &m_element, CString(), RailwayCombName));
    const auto part = element.m_mapRight.find(1);
    ASSERT_NE(part, element.m_mapRight.end());
    VnData::CMainStress top;
    ASSERT_TRUE(part->second.Find("TOP", top));
    EXPECT_NEAR(top.m_dCompressive, 4.169772e6, 1.0);
    EXPECT_NEAR(top.m_dTensile, 0.230228e6, 1.0);
    const std::vector<double>* state = top.GetData(true, VnData::CMainStress::kMajor);
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->size(), 5u);
    const double expected[] = {4.0e6, 0.4e6, 0.8e6, 4.169772e6, 0.230228e6};
    for (std::size_t q = 0; q < 5; ++q) EXPECT_NEAR((*state)[q], expected[q], 1.0) << q;
}

}  // namespace
