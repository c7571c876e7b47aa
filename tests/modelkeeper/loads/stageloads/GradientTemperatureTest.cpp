// What temperature-gradient loads hand the solver: the design-code
// variables of their mode at both element ends, or the temperatures along
// cut lines through the sections' isotherms.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/component/base/CVNM_CompTemplate.h"
#include "modelkeeper/loads/stageloads/CVND_GradientTemperature.h"
#include "modelkeeper/loads/stageloads/GradientTempData.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/CodeLibraryScope.h"
#include "support/models/StageLoadGirder.h"

namespace {

// A code of its own for the tests: no gradient mode of the shipped data is
// confirmed.
const char* const GradientTestCode =
    "[规范]\nName=梯度测试规范\n"
    "[温度梯度]\nName,Arguments,Positions,Temperatures,Clause\n"
    "竖向梯度,T1;T2;H,0;100;H,T1;T2;0,测试\n"
    "横向梯度,T1;H,0;H,T1;0,测试\n";

using GradientVariables = std::vector<std::pair<CString, double>>;

// A rectangle of the width and height, its lower left corner at the origin,
// as the main part of the section, its centroid as given.
std::unique_ptr<CVND_SectionInst> GradientSection(const char* name, double width, double height,
                                                  std::vector<CVND_SectPosVariable> settings,
                                                  const char* verticalModes, const char* transverseModes) {
    auto section = std::make_unique<CVND_SectionInst>();
    auto part = std::make_unique<CVND_SubSection_Coord>();
    CVND_SectionInst::FillCoordSubSection(
        *part, {CVnPolygon2D({{0, 0}, {width, 0}, {width, height}, {0, height}, {0, 0}}, true)}, false);
    part->m_strName = "主体";
    section->AddSubSection(std::move(part));
    section->m_Basic.SetName(name);
    section->m_Basic.m_vecParam = std::move(settings);
    section->m_Basic.m_temGradientMode = verticalModes;
    section->m_Basic.m_horTemGradientMode = transverseModes;
    return section;
}

// The girder with section 1 (1000 x 2000, T1 25, T2 6.7) at the start of
// element 1, section 2 (1200 x 2500, T1 99, the vertical mode among
// others) from its end to the end of element 2, and section 3, which names
// no mode, on element 3.
struct GradientGirder : StageLoadGirder {
    GradientGirder() {
        m_model.m_SynModelGeneral.m_General.m_strCurCode = "梯度测试规范";
        m_pGirder->SetSectionInst(1, GradientSection("箱梁1", 1000, 2000,
                                                     {CVND_SectPosVariable("T1", 25), CVND_SectPosVariable("T2", 6.7)},
                                                     "竖向梯度", "横向梯度"));
        m_pGirder->SetSectionInst(2, GradientSection("箱梁2", 1200, 2500, {CVND_SectPosVariable("T1", 99)},
                                                     "升温,竖向梯度", ""));
        m_pGirder->SetSectionInst(3, GradientSection("箱梁3", 1200, 2500, {}, "", ""));
        const unsigned sections[3][2] = {{1, 2}, {2, 2}, {3, 3}};
        for (unsigned index = 0; index < 3; ++index) {
            m_pGirder->m_vecCompElement[index]->m_LeftSection = sections[index][0];
            m_pGirder->m_vecCompElement[index]->m_RightSection = sections[index][1];
        }
    }

    CapturingSink sink;
    CodeLibraryScope library{GradientTestCode};
};

CVND_GradientTemperature GradientOn(const char* elements, const char* mode, bool isotherm = false) {
    CVND_GradientTemperature gradient;
    gradient.m_strName = "梯度1";
    gradient.m_sComponent.SetExpression("主梁", "", elements, 0);
    gradient.m_strPattern = mode;
    gradient.SetIsotherm(isotherm);
    return gradient;
}

void GradientExpectVariables(const GradientVariables& actual, const GradientVariables& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(actual[index].first, expected[index].first);
        EXPECT_NEAR(actual[index].second, expected[index].second, 1e-9) << expected[index].first.str();
    }
}

}  // namespace

TEST(GradientTemperature, EndsCarryTheModesVariablesFromTheStartSection) {
    GradientGirder girder;
    std::vector<GradientTempData> records;
    ASSERT_TRUE(GradientOn("", "竖向梯度").GetGradientTempInfo(girder.Fem(), "阶段1", records));
    // Element 3's section names no mode: only it goes without a record.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(girder.sink.Contains(hostlink::kMessageError, "阶段1在截面[箱梁3]中未设置梯度温度模式[竖向梯度]"));
    EXPECT_FALSE(girder.sink.Contains(hostlink::kMessageError, "箱梁2]"));
    const GradientTempData& first = records[0];
    EXPECT_EQ(first.nElemID, 101u);
    EXPECT_EQ(first.left.strMode, CString("竖向梯度"));
    EXPECT_NEAR(first.left.dHeight, 2000, 1e-9);
    EXPECT_NEAR(first.right.dHeight, 2500, 1e-9);
    GradientExpectVariables(first.left.vecVariable, {{"T1", 25}, {"T2", 6.7}, {"H", 2000}});
    GradientExpectVariables(first.right.vecVariable, {{"T1", 25}, {"T2", 6.7}, {"H", 2500}});
    // Element 2 takes its values from its own start.
    EXPECT_EQ(records[1].nElemID, 102u);
    GradientExpectVariables(records[1].left.vecVariable, {{"T1", 99}, {"T2", 0}, {"H", 2500}});
}

TEST(GradientTemperature, ATransverseModeTakesTheWidths) {
    GradientGirder girder;
    std::vector<GradientTempData> records;
    ASSERT_TRUE(GradientOn("1", "横向梯度").GetGradientTempInfo(girder.Fem(), "阶段1", records));
    ASSERT_EQ(records.size(), 1u);
    GradientExpectVariables(records[0].left.vecVariable, {{"T1", 25}, {"H", 1000}});
    GradientExpectVariables(records[0].right.vecVariable, {{"T1", 25}, {"H", 1200}});
    EXPECT_EQ(GradientOn("", "横向梯度").IsVertical(&girder.Fem()), 0);
    EXPECT_EQ(GradientOn("", "竖向梯度").IsVertical(&girder.Fem()), 1);
}

TEST(GradientTemperature, CableModesNeedNoModeInTheSectionsAndAnEmptySelectionIsReported) {
    GradientGirder girder;
    std::vector<GradientTempData> records;
    EXPECT_TRUE(GradientOn("", "拉索升温").GetGradientTempInfo(girder.Fem(), "阶段1", records));
    EXPECT_EQ(records.size(), 3u);
    EXPECT_TRUE(records[0].left.vecVariable.empty()) << "the code has no such mode";

    CVND_GradientTemperature nowhere = GradientOn("", "竖向梯度");
    nowhere.m_sComponent.SetExpression("桥墩", "", "", 0);
    records.resize(2);
    EXPECT_FALSE(nowhere.GetGradientTempInfo(girder.Fem(), "阶段1", records));
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(girder.sink.Contains(hostlink::kMessageError,
                                     "梯度温度\"梯度1\"选择的构件\"构件\"桥墩\"段\"\"单元[(序号)]\"输入错误"));
}

TEST(GradientTemperature, ATransverseGradientWarnsOfATemplateWithoutTheCheck) {
    StageLoadGirder girder;
    girder.m_pGirder->m_General.m_strCompTemplate = "纵梁";
    auto* compTemplate = new CVNM_CompTemplate;
    compTemplate->SetName("纵梁");
    girder.m_model.m_CompTemplateTable.push_back(compTemplate);
    const char* warning = "一期梯度温度[梯度1]所在构件[主梁]不考虑横向弯矩应力, 请检查构件模板";
    CapturingSink sink;
    GradientOn("", "竖向梯度").Check(&girder.m_model, "一期");
    EXPECT_TRUE(sink.Messages().empty());
    GradientOn("", "横向梯度").Check(&girder.m_model, "一期");
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, warning));
    sink.Clear();
    compTemplate->m_bTempGradient = 1;
    GradientOn("", "横向梯度").Check(&girder.m_model, "一期");
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(GradientTemperature, TheNameIsInUpperCaseLeavingDoubleByteCharacters) {
    CVND_GradientTemperature gradient;
    // The trail byte of 載 is the code of "d".
    gradient.m_strName = "梯度載a";
    EXPECT_EQ(gradient.GetName(), CString("梯度載A"));
}

namespace {

// A sub-section whose outline lies at the heights 0, 500 and 1000, with its
// centroid at (500, 300), and an isotherm of the mode "升温" at 200.
std::unique_ptr<CVND_SectionInst> GradientIsothermSection() {
    auto section = std::make_unique<CVND_SectionInst>();
    auto part = std::make_unique<CVND_SubSection_Coord>();
    CVND_SectionInst::FillCoordSubSection(
        *part, {CVnPolygon2D({{0, 0}, {1000, 0}, {1000, 500}, {1000, 1000}, {0, 1000}, {0, 0}}, true)}, false);
    part->m_strName = "主体";
    part->m_bMainSection = 1;
    part->m_fxC = 500;
    part->m_fyC = 300;
    section->AddSubSection(std::move(part));
    CVND_SectionIsotherm isotherm;
    isotherm.m_strName = "等温线";
    isotherm.m_strHeatName = "升温";
    isotherm.m_dHeatTemp = 20;
    isotherm.m_strCoolName = "降温";
    isotherm.m_dCoolTemp = -20;
    isotherm.m_vecPoint.push_back(CDblPoint(-100, 200));
    isotherm.m_vecPoint.push_back(CDblPoint(1100, 200));
    section->m_vecIsotherm = {isotherm};
    return section;
}

std::vector<double> GradientLevels(const GradientTempSide& side) {
    std::vector<double> levels;
    if (side.vecIsotherm.empty()) return levels;
    for (const auto& [level, entry] : side.vecIsotherm.front().second) {
        EXPECT_EQ(entry.dLevel, level);
        levels.push_back(level);
    }
    return levels;
}

void GradientExpectLevels(const std::vector<double>& actual, const std::vector<double>& heights) {
    ASSERT_EQ(actual.size(), heights.size());
    for (size_t index = 0; index < heights.size(); ++index) EXPECT_NEAR(actual[index], heights[index] - 300, 1e-9);
}

}  // namespace

TEST(GradientTemperature, IsothermsAreCutAtTheOutlineAndIsothermLevelsAndBesideThem) {
    StageLoadGirder girder;
    for (unsigned id = 1; id <= 2; ++id) girder.m_pGirder->SetSectionInst(id, GradientIsothermSection());
    girder.m_pGirder->m_vecCompElement[0]->m_LeftSection = 1;
    girder.m_pGirder->m_vecCompElement[0]->m_RightSection = 2;
    girder.m_pGirder->m_vecCompElement[1]->m_LeftSection = 2;
    girder.m_pGirder->m_vecCompElement[1]->m_RightSection = 2;
    // Element 3 has no sections: no record and no message.
    CapturingSink sink;
    std::vector<GradientTempData> records;
    ASSERT_TRUE(GradientOn("", "升温", true).GetGradientTempInfo(girder.Fem(), "阶段1", records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(records[0].nElemID, 101u);
    ASSERT_EQ(records[0].left.vecIsotherm.size(), 1u);
    EXPECT_EQ(records[0].left.vecIsotherm[0].first, CString("主体"));
    GradientExpectLevels(GradientLevels(records[0].left),
                         {0, 0.01, 199.99, 200, 200.01, 499.99, 500, 500.01, 999.99, 1000});
    // Positions along a cut line are taken from the centroid's y.
    const GradientTempLevel& middle = records[0].left.vecIsotherm[0].second.at(500 - 300);
    ASSERT_FALSE(middle.vecSegment.empty());
    EXPECT_GE(middle.vecSegment[0].begin()->first, -500 - 1e-9);
    EXPECT_LE(middle.vecSegment[0].rbegin()->first, 500 + 1e-9);
    // Equal sections give equal sides.
    EXPECT_EQ(GradientLevels(records[1].right), GradientLevels(records[0].left));
    EXPECT_EQ(records[1].right.vecIsotherm[0].second.at(200).vecSegment,
              records[0].left.vecIsotherm[0].second.at(200).vecSegment);

    CVNM_SynModel::set_export_midas_model(true);
    GradientOn("", "升温", true).GetGradientTempInfo(girder.Fem(), "阶段1", records);
    CVNM_SynModel::set_export_midas_model(false);
    ASSERT_EQ(records.size(), 2u);
    GradientExpectLevels(GradientLevels(records[0].left), {0, 200, 500, 1000});
}
