// The recalculation of a model into its stage models: the order of the
// installation, the stop flag, the stage models and their keys, the check's
// messages and the switches of the settings file.
#include <gtest/gtest.h>

#include <tbb/global_control.h>

#include <cstdlib>
#include <utility>
#include <fstream>

#include "modelkeeper/RecalcTestDoubles.h"
#include "modelkeeper/component/base/CVNM_CompTemplate.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/fem/design/CVND_ModelConfig.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "support/AppFolder.h"
#include "support/sections/CachingSubSection.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"

namespace {

constexpr int kError = 0;
constexpr int kWarning = 1;
constexpr int kInfo = 3;

std::vector<std::string> Keys(const CVNM_SynModel& model) {
    std::vector<CVNF_Model*> models;
    model.GetFModel(models);
    std::vector<std::string> keys;
    for (const CVNF_Model* fem : models) {
        const FemModelIndex& index = fem->GetFemModelIndex();
        keys.push_back(std::to_string(index.m_eStageType) + "," + std::to_string(index.m_nIndex) + "," +
                       std::to_string(index.m_nPushOverID) + (fem->GetPushOverType() == 1 ? "s" : ""));
    }
    return keys;
}

VnModelPreprocessingOptions AllOptions() {
    VnModelPreprocessingOptions options;
    options.m_bReinstallAll = true;
    return options;
}

CVND_EarthQuakeStage& AddPushOverStage(CVNM_SynModel& model) {
    auto* entry = new CVNM_EarthQuakeStage;
    entry->SetName("E1");
    model.m_EarthQuakeTable.push_back(entry);
    CVND_EarthQuakeStage& stage = entry->GetEarthquakeStage();
    // One user case asking for both runs: displacement then strength.
    CVND_PushOver& user = stage.m_vecPushOver.emplace_back();
    user.m_sLoadCase = "P";
    user.m_vecDispCheckNode.resize(1);
    return stage;
}

class RecalcTest : public ::testing::Test {
protected:
    StopFlagGuard m_stop;
    CapturingSink m_sink;
    InstallLog m_log = std::make_shared<std::vector<std::string>>();
    CVNM_SynModel m_model;
};

TEST_F(RecalcTest, ComponentsInstallKindByKindInTableOrder) {
    PrepareRecalcModel(m_model, {"一期"});
    const std::pair<const char*, DComponentType> components[] = {
        {"腹杆", COMPONENT_BELLY_BAR}, {"梁1", COMPONENT_CURVE},      {"承台", COMPONENT_CAP_PILE_FDN},
        {"挂篮", COMPONENT_BASKET},    {"斜拉索", COMPONENT_DERRICK}, {"索群", COMPONENT_CABLE_GROUP},
        {"主缆", COMPONENT_MAIN_CABLE}, {"梁2", COMPONENT_CURVE},     {"弹性", COMPONENT_ELASTIC_LINK}};
    for (const auto& [name, kind] : components) AddRecordingComponent(m_model, name, kind, m_log);
    m_model.Recalc(AllOptions());
    EXPECT_EQ(*m_log, (std::vector<std::string>{"梁1", "梁2", "承台", "挂篮", "主缆", "索群", "斜拉索", "腹杆", "弹性"}));
    EXPECT_TRUE(m_sink.Contains(kInfo, "    构件结构离散结束。"));
}

TEST_F(RecalcTest, AStopSkipsTheRestOfAKindAndEndsAtTheFirstStageStillMarkedModified) {
    PrepareRecalcModel(m_model, {"一期", "二期"});
    AddRecordingComponent(m_model, "梁1", COMPONENT_CURVE, m_log, true);
    AddRecordingComponent(m_model, "梁2", COMPONENT_CURVE, m_log);
    AddRecordingComponent(m_model, "挂篮1", COMPONENT_BASKET, m_log);
    AddRecordingComponent(m_model, "挂篮2", COMPONENT_BASKET, m_log);
    m_model.Recalc(AllOptions());
    EXPECT_EQ(*m_log, (std::vector<std::string>{"梁1", "挂篮1"}));
    EXPECT_TRUE(m_sink.Contains(kInfo, "前处理生成有限元开始..."));
    for (const CString& text : m_sink.Texts(kInfo)) EXPECT_EQ(text.Find("前处理生成有限元结束"), -1) << text;
    EXPECT_TRUE(Keys(m_model).empty());
    EXPECT_NE(m_model.GetModifiedFlag(), 0);
}

TEST_F(RecalcTest, StageModelsComeInTheirOrderWithTheirKeys) {
    PrepareRecalcModel(m_model, {"一期", "二期"}, true);
    m_model.m_SynModelGeneral.m_General.m_bSeismic = 1;
    m_model.m_Impact.GetImpactStage().m_vecConcload.resize(1);
    m_model.m_OverLoad.m_vecOverLoadStage.resize(1);
    AddPushOverStage(m_model);
    // The design model's hinge element is installed by no stage, so it stays
    // out of the stage models; exporting keeps the push-over models anyway.
    CVNM_SynModel::set_export_midas_model(true);
    m_model.Recalc(AllOptions());
    CVNM_SynModel::set_export_midas_model(false);
    EXPECT_EQ(Keys(m_model), (std::vector<std::string>{"100,0,0", "1,1,0", "1,2,0", "2,0,0", "3,0,0", "5,0,0",
                                                       "4,1,0", "4,1,1", "4,1,2s"}));
    const auto& cases = static_cast<CVNM_EarthQuakeStage*>(m_model.m_EarthQuakeTable[0])
                            ->GetEarthquakeStage()
                            .m_vecPushOverCalc;
    EXPECT_TRUE(cases[0].m_bGenerated);
    EXPECT_TRUE(cases[1].m_bGenerated);
    EXPECT_TRUE(m_sink.Contains(kInfo, "    地震预处理\"E1\"结束。"));
    EXPECT_EQ(m_model.GetModifiedFlag(), 0);
}

TEST_F(RecalcTest, PushOverCasesWithoutHingesAreSkippedUnlessExporting) {
    PrepareRecalcModel(m_model, {"一期"}, false);
    m_model.m_SynModelGeneral.m_General.m_bSeismic = 1;
    AddPushOverStage(m_model);
    m_model.Recalc(AllOptions());
    EXPECT_EQ(Keys(m_model), (std::vector<std::string>{"100,0,0", "1,1,0", "2,0,0", "4,1,0"}));
    for (const char* run : {"P_位移_正向", "P_位移_负向"})
        EXPECT_TRUE(m_sink.Contains(kInfo, CString("地震阶段[E1]中没有定义位移塑性铰, 不再生成[") + run + "]pushover工况"));
    for (const char* run : {"P_强度_正向", "P_强度_负向"})
        EXPECT_TRUE(m_sink.Contains(kInfo, CString("地震阶段[E1]中没有定义强度塑性铰, 不再生成[") + run + "]pushover工况"));
    CVNM_SynModel::set_export_midas_model(true);
    m_model.Recalc(AllOptions());
    CVNM_SynModel::set_export_midas_model(false);
    EXPECT_EQ(Keys(m_model), (std::vector<std::string>{"100,0,0", "1,1,0", "2,0,0", "4,1,0", "4,1,1", "4,1,2s"}));
}

TEST_F(RecalcTest, NoEarthquakeModelsWithTheSeismicSwitchOff) {
    PrepareRecalcModel(m_model, {"一期"}, true);
    AddPushOverStage(m_model);
    m_model.Recalc(AllOptions());
    EXPECT_EQ(Keys(m_model), (std::vector<std::string>{"100,0,0", "1,1,0", "2,0,0"}));
}

TEST_F(RecalcTest, WithoutAnOperationModelNoLaterStageIsMade) {
    PrepareRecalcModel(m_model, {"一期"}, true);
    m_model.m_SynModelGeneral.m_General.m_bSeismic = 1;
    m_model.m_Impact.GetImpactStage().m_vecConcload.resize(1);
    AddPushOverStage(m_model);
    auto* foreign = new CVNM_Steel;
    foreign->SetName("非施工阶段");
    m_model.m_ConsStageDefineTable.push_back(foreign);
    m_model.Recalc(AllOptions());
    EXPECT_EQ(Keys(m_model), (std::vector<std::string>{"100,0,0", "1,1,0"}));
    EXPECT_TRUE(m_sink.Contains(kError, "运营分析工况生成有限元失败。"));
}

TEST_F(RecalcTest, AFailedCheckReportsWhyDropsOldStageModelsAndKeepsTheModelModified) {
    PrepareRecalcModel(m_model, {"一期"});
    m_model.Recalc(AllOptions());
    ASSERT_FALSE(Keys(m_model).empty());
    const CVNM_Material noMaterials;
    m_model.m_Material.Copy(noMaterials);
    m_model.m_ConsStageDefineTable.clear();
    m_sink.Clear();
    m_model.Recalc(AllOptions());
    EXPECT_TRUE(m_sink.Contains(kError, "模型\"桥\"总体信息-材料表中未定义任何材料，不能进行分析。"));
    EXPECT_TRUE(m_sink.Contains(kError, "模型\"桥\"施工分析中没有定义施工阶段，不能进行分析。"));
    EXPECT_TRUE(m_sink.Contains(kInfo, "前处理生成有限元开始..."));
    bool closed = false;
    for (const CString& text : m_sink.Texts(kInfo)) closed = closed || text.Find("前处理生成有限元结束: ") == 0;
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Keys(m_model).empty());
    EXPECT_NE(m_model.GetModifiedFlag(), 0);
}

// The stages' loads are solved by name and type: an operation load named
// like a construction load of another type would be solved with neither
// (its increment 0), so the recalculation names both and makes no stage
// model; the model stays to be recalculated.
TEST_F(RecalcTest, ALoadNameWithTwoTypesNamesBothLoadsAndMakesNoStageModel) {
    PrepareRecalcModel(m_model, {"一期"});
    m_model.Recalc(AllOptions());
    ASSERT_FALSE(Keys(m_model).empty());
    const auto load = [](const char* type) {
        // 100 kN down at 15 m of the first 30 m span.
        CVND_Concload added;
        added.m_strName = "附加";
        added.m_strLoadType = type;
        added.m_Position.SetExpression("主梁", "", "1", 0, "15", "", "");
        added.m_Fz = -100.0;
        return added;
    };
    auto* stage = static_cast<CVNM_ConstructStage*>(m_model.m_ConsStageDefineTable[0]);
    stage->GetVNDConstructStage().m_vecConcload.push_back(load("结构重力"));
    m_model.m_Operation.GetVNDOperStage().m_vecConcload.push_back(load("风荷载"));
    // As opening a project does, the operation stage learns its model.
    m_model.m_Operation.SetRelationPointer();
    m_sink.Clear();
    m_model.Recalc(AllOptions());
    EXPECT_TRUE(m_sink.Contains(kError, "运营分析中集中荷载[附加]的荷载类型[风荷载]与施工分析\"一期\"中集中荷载[附加]的"
                                        "荷载类型[结构重力]不一致, 请修改荷载名称或荷载类型"));
    EXPECT_TRUE(Keys(m_model).empty());
    EXPECT_NE(m_model.GetModifiedFlag(), 0);
}

TEST_F(RecalcTest, APlaneModelWithASpatialBeamTemplateIsWarnedOnce) {
    PrepareRecalcModel(m_model, {"一期"});
    m_model.m_SynModelGeneral.m_General.m_modeType = "平面杆系";
    auto* beamTemplate = new CVNM_CompTemplate;
    beamTemplate->SetName("空间梁");
    beamTemplate->m_strElementKind = "梁单元";
    m_model.m_CompTemplateTable.push_back(beamTemplate);
    for (const char* name : {"梁1", "梁2"}) {
        auto girder = std::make_unique<CVND_CurveComponent>();
        girder->m_General.m_strCompTemplate = "空间梁";
        auto* entry = new CVNM_Component;
        entry->SetName(name);
        entry->SetComponent(std::move(girder));
        m_model.m_ComponentTable.push_back(entry);
    }
    m_model.Recalc(AllOptions());
    EXPECT_EQ(m_sink.Texts(kWarning),
              (std::vector<CString>{"模型中存在空间构件, 使用平面杆系进行计算可能有误, 在总体信息中修改模型类别"}));
}

TEST_F(RecalcTest, AnUnmodifiedModelPrintsNothing) {
    PrepareRecalcModel(m_model, {"一期"});
    m_model.Recalc(AllOptions());
    m_sink.Clear();
    m_model.Recalc(VnModelPreprocessingOptions());
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(RecalcTest, EverySectionChecksItselfWithoutChangingTheCheck) {
    PrepareRecalcModel(m_model, {"一期"});
    auto* entry = new CVNM_Section;
    entry->SetName("S1");
    m_model.m_SectionTable.push_back(entry);
    entry->GetSectionData()->m_vecConsPoint.resize(2);
    for (CVND_SectionConsPoint& joint : entry->GetSectionData()->m_vecConsPoint) joint.m_strName = "J1";
    m_model.Recalc(AllOptions());
    EXPECT_TRUE(m_sink.Contains(kError, "截面[S1]中存在重名的施工缝[J1], 请在结构建模-截面编辑器中修正"));
    EXPECT_FALSE(Keys(m_model).empty());
    EXPECT_EQ(m_model.GetModifiedFlag(), 0);
}

TEST_F(RecalcTest, AGenerationCountsItsSectionPropertyCalculationsFromOne) {
    PrepareRecalcModel(m_model, {"一期"});
    CVND_ModelConfig::InitPropCalc();
    EXPECT_EQ(CVND_ModelConfig::GetPropCalc(), 1u);
    EXPECT_EQ(CVND_ModelConfig::GetPropCalc(), 2u);
    m_model.Recalc(AllOptions());
    EXPECT_EQ(CVND_ModelConfig::GetPropCalc(), 1u);
}

TEST_F(RecalcTest, TheQueryCacheIsEmptiedForTheNewStages) {
    PrepareRecalcModel(m_model, {"一期"});
    m_model.m_QueryTable.m_QueryCache.intial(&m_model);
    m_model.Recalc(AllOptions());
    EXPECT_EQ(m_model.m_QueryTable.m_QueryCache.GetModel(), nullptr);
}

TEST_F(RecalcTest, TheExportSwitchReadsTheExportSettingsAfterTheGeneration) {
    AppFolder app;
    app.WriteConfig("bfem.ini", "[mct]\nmidas_pm_auto=1\n");
    PrepareRecalcModel(m_model, {"一期"});
    m_model.Recalc(AllOptions());
    EXPECT_FALSE(m_model.m_bMidasPmAuto);
    CVNM_SynModel::set_export_midas_model(true);
    m_model.Recalc(AllOptions());
    CVNM_SynModel::set_export_midas_model(false);
    EXPECT_TRUE(m_model.m_bMidasPmAuto);
    // Also when the check fails.
    m_model.m_bMidasPmAuto = false;
    m_model.m_ConsStageDefineTable.clear();
    CVNM_SynModel::set_export_midas_model(true);
    m_model.Recalc(AllOptions());
    CVNM_SynModel::set_export_midas_model(false);
    EXPECT_TRUE(m_model.m_bMidasPmAuto);
}

TEST_F(RecalcTest, TheSectionGeometryCachesAreEmptiedForTheNextRun) {
    const std::vector<CVnPolygon2D> outline = {CVnPolygon2D({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true)};
    const std::vector<CVnPolygon2D> clip = {CVnPolygon2D({{1, 1}, {3, 1}, {3, 3}, {1, 3}}, true)};
    std::vector<CVnPolygon2D> part;
    bool coincident = false;
    double length = 0;
    PrepareRecalcModel(m_model, {"一期"});
    CachingSubSection::AddPartGeometry(outline, clip, outline);
    CachingSubSection::AddCoincidenceLength(outline, clip, true, 2.0);
    ASSERT_TRUE(CVND_SubSection::GetPartEdge(outline, clip, part));
    m_model.Recalc(AllOptions());
    EXPECT_FALSE(CVND_SubSection::GetPartEdge(outline, clip, part));
    EXPECT_FALSE(CVND_SubSection::GetCoincidenceLength(outline, clip, coincident, length));
}

TEST(RecalcSwitches, TheSettingsFileCountsAValueOnlyWhenItIsOne) {
    struct Case {
        const char* content;
        bool tangent;
        bool parallel;
    } const cases[] = {
        {nullptr, false, true},
        {"[前处理]\n钢筋钢束控制线切向量=1\n钢筋钢束并行安装=0\n", true, false},
        {"[前处理]\n钢筋钢束控制线切向量=2\n钢筋钢束并行安装=2\n", false, false},
    };
    const char* home = std::getenv("VARNEL_HOME");
    const std::string saved = home ? home : "";
    for (const Case& row : cases) {
        TempFolder folder;
        std::filesystem::create_directories(folder / "config");
        if (row.content) std::ofstream(folder / "config" / "VnResultHub.ini") << row.content;
        setenv("VARNEL_HOME", (folder.path().string() + "/").c_str(), 1);
        CVNM_SynModel::ReadPreprocessingSwitches();
        EXPECT_EQ(CVNM_SynModel::steel_ctrl_line_tangent(), row.tangent) << (row.content ? row.content : "missing");
        EXPECT_EQ(CVNM_SynModel::steel_parallel_install(), row.parallel) << (row.content ? row.content : "missing");
    }
    if (home) setenv("VARNEL_HOME", saved.c_str(), 1); else unsetenv("VARNEL_HOME");
    CVNM_SynModel::ReadPreprocessingSwitches();
}

// The settings file is read beside the first steps of the recalculation:
// a file that cannot be read is reported where one thread reports it, right
// after the start, and the switches keep their defaults.
TEST(RecalcSwitches, AnUnreadableSettingsFileIsReportedInItsPlace) {
    for (const std::size_t threads : {std::size_t{1}, std::size_t{4}}) {
        SCOPED_TRACE(threads);
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        AppFolder app;
        // A folder where the file belongs: it is there, but cannot be read.
        std::filesystem::create_directories(app.path() / "config" / "VnResultHub.ini");
        StopFlagGuard stop;
        CapturingSink sink;
        CVNM_SynModel model;
        PrepareRecalcModel(model, {"一期"});
        model.Recalc(AllOptions());
        const std::vector<hostlink::RecordedMessage> messages = sink.Messages();
        ASSERT_GE(messages.size(), 2u);
        EXPECT_EQ(messages[0].text, CString("前处理生成有限元开始..."));
        EXPECT_EQ(messages[1].messageType, kError);
        EXPECT_EQ(messages[1].text.Find("无法读取文件"), 0) << messages[1].text.str();
        EXPECT_GT(messages[1].text.Find("VnResultHub.ini"), 0) << messages[1].text.str();
        EXPECT_FALSE(CVNM_SynModel::steel_ctrl_line_tangent());
        EXPECT_TRUE(CVNM_SynModel::steel_parallel_install());
    }
    CVNM_SynModel::ReadPreprocessingSwitches();
}

}  // namespace
