// The load names of result families: live loads, the earthquake stage's
// spectrum, time-history and push-over loads, their steps, and the cases of
// the live-load comparison.
#include <gtest/gtest.h>

#include <vector>

#include "modelkeeper/LoadCaseListTestSupport.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "support/CapturingSink.h"

namespace {

using Names = std::vector<CString>;

// An operation stage without prestress, shrinkage or creep, and earthquake
// stage "E1" with the longitudinal spectrum.
class QueryDictionaryLoadNamesTest : public ::testing::Test {
protected:
    QueryDictionaryLoadNamesTest() {
        m_model.SetName("主桥");
        OnRoadCode(m_model);
        CVND_SynModelGeneral& general = m_model.m_SynModelGeneral.m_General;
        general.m_bPreStress = general.m_bShrink = general.m_bCreep = 0;
        m_model.m_Operation.SetRelationPointer();
        AddEarthQuakeStage(m_model, "E1").m_ResponseSpectrum.m_eEqDir = {"0"};
    }

    CVND_EarthQuakeStage& Quake() {
        return dynamic_cast<CVNM_EarthQuakeStage*>(m_model.m_EarthQuakeTable[0])->GetEarthquakeStage();
    }

    void AddLiveLoad(const CString& name, std::initializer_list<const char*> patterns) {
        CVND_ZXMovingLoad load;
        load.m_strName = name;
        for (const char* pattern : patterns) load.m_vecHxfbLive.push_back(CVND_ZXfbLive{name, pattern, {}});
        m_model.m_Operation.GetVNDOperStage().m_vecZxLiveLoad.push_back(load);
    }

    CVND_EarthQuakeTimeHistory& AddHistory(const char* name, double total, double step, double output) {
        CVND_EarthQuakeTimeHistory& history = Quake().m_vecTimeHistory.emplace_back();
        history.m_sLoadCase = name;
        history.m_dTotalTime = total;
        history.m_dAnalysisStepTime = step;
        history.m_dOutputStepTime = output;
        return history;
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
};

}  // namespace

TEST_F(QueryDictionaryLoadNamesTest, PushOverRunsAreNamedByTheirAnalysisUnlessMergedByDirection) {
    for (const char* name : {"P1_位移_正向", "P1_位移_负向", "Q_位移_正向X", "R_强度_负向"})
        Quake().m_vecPushOver.emplace_back().m_sLoadCase = name;
    const struct {
        bool merged;
        int direction;
        Names expected;
    } rows[] = {
        // A suffix counts only at the end of the name.
        {false, 0, {"Pushover-P1", "Pushover-Q_位移_正向X", "Pushover-R"}},
        {true, 1, {"Pushover-Q_位移_正向X", "Pushover-R_强度_负向"}},
        {true, 2, {"Pushover-P1_位移_正向", "Pushover-P1_位移_负向", "Pushover-Q_位移_正向X"}},
        {true, 3, {"Pushover-P1_位移_正向", "Pushover-P1_位移_负向", "Pushover-Q_位移_正向X", "Pushover-R_强度_负向"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CQueryDictionaryX::GetValidPushOverLoadName(&m_model, "地震阶段", "E1", row.merged, row.direction),
                  row.expected)
            << row.merged << " " << row.direction;
    EXPECT_TRUE(CQueryDictionaryX::GetValidPushOverLoadName(&m_model, "运营阶段", "", false, 0).empty());
}

TEST_F(QueryDictionaryLoadNamesTest, EarthquakeCasesCarryThePrefixesOfTheirResults) {
    AddHistory("T1", 30, 0.5, 2).m_bNonLinear = 1;
    AddHistory("T2", 10, 0.1, 1);
    Quake().m_vecPushOver.emplace_back().m_sLoadCase = "P1";
    const Names names = CaseNames(CQueryDictionaryX::GetValidEarthquakeLoadCases(&m_model, "地震阶段", "E1"));
    ASSERT_GE(names.size(), 14u);
    EXPECT_EQ(names[0], "反应谱-纵向地震系统方向");
    // Twelve envelopes per history load, the selector run on to the name.
    EXPECT_EQ(names[1], "时程分析-T1Max_N/Dx");
    EXPECT_EQ(names[12], "时程分析-T1Min_Mz/Rz");
    EXPECT_EQ(names.back(), "Pushover-P1");
    for (const CString& name : names)
        EXPECT_TRUE(name.Find("反应谱-") == 0 || name.Find("时程分析-") == 0 || name.Find("Pushover-") == 0 ||
                    name.Find("地震总作用") == 0)
            << name;
    const Names histories = CQueryDictionaryX::GetValidTimeHistoryLoadName(&m_model, "地震阶段", "E1");
    ASSERT_FALSE(histories.empty());
    EXPECT_EQ(histories[0], "时程分析-T1");
    EXPECT_EQ(CQueryDictionaryX::GetValidNETimeHistoryLoadName(&m_model, "地震阶段", "E1"), Names{"时程分析-T1"});
    EXPECT_TRUE(CQueryDictionaryX::GetValidTimeHistoryLoadName(&m_model, "运营阶段", "").empty());
}

TEST_F(QueryDictionaryLoadNamesTest, StepsOfAHistoryAndAPushOverRunAndTheirSpacing) {
    AddHistory("T1", 30, 0.5, 2);
    AddHistory("T0", 30, 0.0, 2);
    CVND_EarthQuakeTimeHistory& angled = AddHistory("TA", 20, 0.5, 2);
    angled.m_vecAuxValues = {0, 90};
    CVND_PushOver& run = Quake().m_vecPushOverCalc.emplace_back();
    run.m_sLoadCase = "P1_位移_正向";
    run.m_step = 3;
    const struct {
        const char* load;
        bool history;
        int steps;
        int spacing;
    } rows[] = {
        // ceil(30 / 0.5 / 2) + 1 output steps, every second analysis step.
        {"T1_0", true, 31, 2},
        {"TA_0", true, 21, 2},
        {"TA_90", true, 21, 2},
        {"T1", true, -1, -1},
        // A zero analysis step gives no steps rather than a division by zero.
        {"T0_0", true, -1, 2},
        {"Pushover-P1_位移_正向", false, 3, 1},
        {"P1_位移_正向", false, 3, 1},
        {"Pushover-P1", false, -1, 1},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CQueryDictionaryX::GetTimeHisOrPushOverStep(&m_model, "地震阶段", "E1", row.load, row.history),
                  row.steps)
            << row.load;
        EXPECT_EQ(CQueryDictionaryX::GetTimeHisOrPushOverStepspace(&m_model, "地震阶段", "E1", row.load, row.history),
                  row.spacing)
            << row.load;
    }
    EXPECT_EQ(CQueryDictionaryX::GetTimeHisOrPushOverStep(&m_model, "地震阶段", "E9", "T1_0", true), -1);
    EXPECT_EQ(CQueryDictionaryX::GetTimeHisOrPushOverStep(nullptr, "地震阶段", "E1", "T1_0", true), -1);
    EXPECT_EQ(CQueryDictionaryX::GetValidTimeHistoryContent(&m_model, "地震阶段", "E1", "推覆步", "P1_位移_正向"),
              (Names{"1", "2", "3"}));
    const Names envelopes = CQueryDictionaryX::GetValidTimeHistoryContent(&m_model, "地震阶段", "E1", "时程包络", "");
    ASSERT_EQ(envelopes.size(), 12u);
    EXPECT_EQ(envelopes.front(), "Max_N/Dx");
    EXPECT_TRUE(CQueryDictionaryX::GetValidTimeHistoryContent(&m_model, "地震阶段", "E1", "其他", "").empty());
}

TEST_F(QueryDictionaryLoadNamesTest, TheComparisonMarkSelectsForcesAndTheirEnvelopeCases) {
    const struct {
        const char* position;
        std::vector<int> forces;
    } marks[] = {
        {"跨中", {0, 2, 4}},
        {"支点0stnm", {0, 4}},
        {"OSTQxQ", {2, 2}},
        {"OST", {}},
    };
    for (const auto& mark : marks)
        EXPECT_EQ(CQueryDictionaryX::GetOstComparisionForceIndex(mark.position), mark.forces) << mark.position;

    AddLiveLoad("L", {"公路-I级"});
    // The envelope members come minima first: N, Qy, Qz, T, My, Mz.
    EXPECT_EQ(CaseNames(CQueryDictionaryX::GetOstComparisionLoadCases(&m_model, "OSTQ", 2)),
              (Names{"LMIN_QZ", "LMAX_QZ"}));
    EXPECT_EQ(CaseNames(CQueryDictionaryX::GetOstComparisionLoadCases(&m_model, "OSTM", 4)),
              (Names{"LMIN_MY", "LMAX_MY"}));
    EXPECT_TRUE(CQueryDictionaryX::GetOstComparisionLoadCases(&m_model, "OSTN", 2).empty());
    EXPECT_EQ(CQueryDictionaryX::GetOstComparisionLoadNames(&m_model, ""),
              (Names{"LMIN_N", "LMIN_QZ", "LMIN_MY", "LMAX_N", "LMAX_QZ", "LMAX_MY"}));
    EXPECT_TRUE(CQueryDictionaryX::GetOstComparisionLoadNames(&m_model, "OSTN").empty());
}

TEST_F(QueryDictionaryLoadNamesTest, LiveLoadGroupsAreListedOncePerLoadType) {
    AddLiveLoad("L2", {"公路-I级", "人群荷载"});
    AddLiveLoad("L1", {"公路-I级"});
    EXPECT_EQ(CQueryDictionaryX::GetValidLiveLoadName(&m_model), (Names{"L2", "L1"}));
    EXPECT_EQ(CQueryDictionaryX::GetLiveLoadNameForLoadPos(&m_model), (Names{"L1", "L2:汽车荷载", "L2:人群荷载"}));
    EXPECT_EQ(CQueryDictionaryX::GetLiveLoadType(nullptr, "公路-I级"), -1);
    EXPECT_EQ(CQueryDictionaryX::GetLiveLoadType(&m_model, "公路-I级"), 1);
    const Names variable = CQueryDictionaryX::GetValidLiveLoadNameVec(&m_model, "运营阶段", "");
    // The envelope members are the variable loads, not the live load that
    // gathers them.
    EXPECT_NE(std::find(variable.begin(), variable.end(), CString("L1MAX_MY")), variable.end());
    EXPECT_EQ(std::find(variable.begin(), variable.end(), CString("L1")), variable.end());
    EXPECT_EQ(std::find(variable.begin(), variable.end(), CString("阶段累计")), variable.end());
}

TEST_F(QueryDictionaryLoadNamesTest, HingesAreNamedByTheAnalysesTheyAreDefinedFor) {
    CVND_PlasticHinge& history = Quake().m_ModelModify.m_vecPlasticHinge.emplace_back();
    history.m_name = "H1";
    history.m_HingeCharacter = 0;
    history.m_pushover_hinge_feature = history.m_strength_hinge_feature = -1;
    CVND_PlasticHinge& all = Quake().m_ModelModify.m_vecPlasticHinge.emplace_back();
    all.m_name = "H2";
    all.m_HingeCharacter = all.m_pushover_hinge_feature = all.m_strength_hinge_feature = 1;
    EXPECT_EQ(CQueryDictionaryX::GetValidHingeName(&m_model, "地震阶段", "E1"),
              (Names{"时程分析-H1", "时程分析-H2", "Pushover-位移-H2", "Pushover-强度-H2"}));
    EXPECT_TRUE(CQueryDictionaryX::GetValidHingeName(&m_model, "地震阶段", "E9").empty());
    // Without stage models no hinge decides a push-over case.
    EXPECT_EQ(CQueryDictionaryX::GetHingeDifinePushID(&m_model, "地震阶段", "E1", "H2"), 0);
}
