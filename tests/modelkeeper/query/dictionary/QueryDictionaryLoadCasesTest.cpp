// The load cases and load names a stage offers to result queries.
#include <gtest/gtest.h>

#include <vector>

#include "modelkeeper/LoadCaseListTestSupport.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "support/CapturingSink.h"

namespace {

using Names = std::vector<CString>;

// Construction stage "1期" with two buckling modes (listed self-weight,
// stage total, then the rest), and two earthquake
// stages of which "E2" loads the longitudinal spectrum at 0° and 90°, is
// counteracted by "顺桥向补充力", runs the time history "T1" and pushes "P1".
class QueryDictionaryLoadCasesTest : public ::testing::Test {
protected:
    QueryDictionaryLoadCasesTest() {
        m_model.SetName("主桥");
        OnRoadCode(m_model);
        CVND_SynModelGeneral& general = m_model.m_SynModelGeneral.m_General;
        general.m_bPreStress = general.m_bCreep = general.m_bLiveLoad = 0;
        general.m_bShrink = 1;
        m_model.m_Operation.SetRelationPointer();
        AddConsStage(m_model, "1期").m_Bucking.m_nModeNum = 2;
        // Queries name construction stages as the user defined them.
        auto* defined = new CVNM_ConstructStage;
        defined->SetName("1期");
        m_model.m_ConsStageDefineTable.push_back(defined);
        AddEarthQuakeStage(m_model, "E1");
        CVND_EarthQuakeStage& stage = AddEarthQuakeStage(m_model, "E2");
        stage.m_ResponseSpectrum.m_eEqDir = {"0"};
        stage.m_ResponseSpectrum.m_vecCaseValue = {0.0, 90.0};
        stage.m_ResponseSpectrum.m_sAuxText = "顺桥向补充力";
        stage.m_vecSupplementSeismicForce.emplace_back().m_sLoadCase = "顺桥向补充力";
        stage.m_vecTimeHistory.emplace_back().m_sLoadCase = "T1";
        stage.m_vecPushOver.emplace_back().m_sLoadCase = "P1";
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
};

}  // namespace

TEST_F(QueryDictionaryLoadCasesTest, ALongitudinalSpectrumCaseComesPerAngleEachWithItsCounteractedCase) {
    const std::vector<Vn::LoadCase> cases = CQueryDictionaryX::GetValidLoadCases(&m_model, "地震阶段", "E2");
    const Names names = CaseNames(cases);
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(Names(names.begin(), names.begin() + 4),
              (Names{"纵向地震0°", "纵向地震0°_抵消后", "纵向地震90°", "纵向地震90°_抵消后"}));
    // The push-over case comes after the sorted cases of the stage itself.
    EXPECT_EQ(names.back(), "P1");
    EXPECT_EQ(static_cast<int>(cases.back().m_eLoadProp), 18);

    const Vn::LoadCase& counteracted = cases[3];
    ASSERT_FALSE(counteracted.m_vecSubCase.empty());
    const Vn::LoadCase& supplement = counteracted.m_vecSubCase.back();
    EXPECT_EQ(supplement.m_strLoadType, "补充地震力");
    EXPECT_EQ(supplement.m_strName, "顺桥向补充力");
    EXPECT_EQ(supplement.m_eStageType, Vn::STAGE_EARTHQUAKE);
    // The stage that holds the force, not the first one.
    EXPECT_EQ(supplement.m_nStageNo, 2u);
    EXPECT_EQ(supplement.m_eLoadProp, Vn::LOAD_EARTHQUAKE_SUPPLEMENT);

    const Names loadNames = CQueryDictionaryX::GetValidLoadName(&m_model, "地震阶段", "E2");
    for (const char* expected : {"反应谱-纵向地震0°", "反应谱-纵向地震0°_抵消后", "时程分析-T1", "Pushover-P1"})
        EXPECT_NE(std::find(loadNames.begin(), loadNames.end(), CString(expected)), loadNames.end()) << expected;
    // Compound cases that are no counteracted spectrum case are not offered.
    EXPECT_EQ(std::find(loadNames.begin(), loadNames.end(), CString("地震总作用")), loadNames.end());
}

TEST_F(QueryDictionaryLoadCasesTest, WithoutASupplementaryForceOfTheNameOnlyTheAngleCasesComeAndVerticalKeepsItsName) {
    CVND_EarthQuakeStage& stage = dynamic_cast<CVNM_EarthQuakeStage*>(m_model.m_EarthQuakeTable[1])->GetEarthquakeStage();
    stage.m_ResponseSpectrum.m_sAuxText = "横桥向补充力";
    stage.m_ResponseSpectrum.m_eEqDir = {"0", "2"};
    const Names names = CaseNames(CQueryDictionaryX::GetValidLoadCases(&m_model, Vn::STAGE_EARTHQUAKE, 2u));
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(Names(names.begin(), names.begin() + 4), (Names{"纵向地震0°", "纵向地震90°", "竖向地震", "竖向地震"}));
    const Names loadNames = CQueryDictionaryX::GetValidLoadName(&m_model, "地震阶段", "E2");
    EXPECT_EQ(std::count(loadNames.begin(), loadNames.end(), CString("反应谱-竖向地震")), 1);
}

TEST_F(QueryDictionaryLoadCasesTest, BucklingCasesAreLeftOutAndAConstructionStageHasNoPushOverCases) {
    EXPECT_EQ(CaseNames(CQueryDictionaryX::GetValidLoadCases(&m_model, "施工阶段", "1期")),
              (Names{"结构重力", "阶段累计", "收缩_施工阶段"}));
    EXPECT_EQ(CQueryDictionaryX::GetValidLoadType(&m_model, "施工阶段", "1期"),
              (Names{"结构重力", "阶段累计", "混凝土收缩及徐变作用"}));
    EXPECT_EQ(CQueryDictionaryX::GetLoadProp(&m_model, "施工阶段", "1期", "1"), Vn::LOAD_OTHER);
}

TEST_F(QueryDictionaryLoadCasesTest, ACaseIsFoundByItsNameAndWithTheFilterByItsCodeToo) {
    const struct {
        const char* name;
        bool filter;
        Vn::VN_LOAD_PROP prop;
        const char* found;
        Vn::VN_LOAD_PROP foundProp;
    } rows[] = {
        {"收缩_施工阶段", false, Vn::LOAD_OTHER, "收缩_施工阶段", Vn::LOAD_SHRINKAGE},
        {"收缩_施工阶段", true, Vn::LOAD_SHRINKAGE, "收缩_施工阶段", Vn::LOAD_SHRINKAGE},
        {"收缩_施工阶段", true, Vn::LOAD_CREEP, "", Vn::LOAD_OTHER},
        {"徐变_施工阶段", false, Vn::LOAD_OTHER, "", Vn::LOAD_OTHER},
    };
    for (const auto& row : rows) {
        const Vn::LoadCase found =
            CQueryDictionaryX::GetLoadCase(&m_model, "施工阶段", "1期", row.name, row.filter, row.prop);
        EXPECT_EQ(found.m_strName, row.found) << row.name << " " << row.filter;
        EXPECT_EQ(found.m_eLoadProp, row.foundProp) << row.name << " " << row.filter;
    }
    EXPECT_EQ(CQueryDictionaryX::GetLoadProp(&m_model, "施工阶段", "1期", "收缩_施工阶段"), Vn::LOAD_SHRINKAGE);
}

TEST_F(QueryDictionaryLoadCasesTest, NamesBecomeTheValidCasesInTheirOrderAndANullModelAnswersEmpty) {
    std::vector<Vn::LoadCase> cases(1);
    CQueryDictionaryX::TransferLoadNameToLoadCase(&m_model, "施工阶段", "1期", {"阶段累计", "结构重力", "无此工况"},
                                                  cases);
    EXPECT_EQ(CaseNames(cases), (Names{"结构重力", "阶段累计"}));

    cases.assign(1, Vn::LoadCase("保留", Vn::STAGE_CONSTRUCTION));
    CQueryDictionaryX::TransferLoadNameToLoadCase(nullptr, "施工阶段", "1期", {"结构重力"}, cases);
    EXPECT_EQ(CaseNames(cases), Names{"保留"});
    EXPECT_TRUE(CQueryDictionaryX::GetValidLoadCases(nullptr, Vn::STAGE_CONSTRUCTION, 1u).empty());
    EXPECT_TRUE(CQueryDictionaryX::GetLoadCase(nullptr, "施工阶段", "1期", "结构重力", false, Vn::LOAD_OTHER)
                    .m_strName.IsEmpty());
    EXPECT_EQ(CQueryDictionaryX::GetLoadProp(nullptr, "施工阶段", "1期", "结构重力"), Vn::LOAD_OTHER);
    EXPECT_TRUE(CQueryDictionaryX::GetValidLoadName(nullptr, "施工阶段", "1期").empty());
    EXPECT_TRUE(CQueryDictionaryX::GetValidDeadLoadType(nullptr, "施工阶段", "1期").empty());
    EXPECT_EQ(CQueryDictionaryX::GetValidIncreAccum(), (Names{"全量", "增量"}));
}
