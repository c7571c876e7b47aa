// The load cases of chosen stages, the search by load type and name, and the
// order of the result-query window.
#include <gtest/gtest.h>

#include "modelkeeper/LoadCaseListTestSupport.h"
#include "modelkeeper/query/lookups/QueryLoadCases.h"
#include "support/CapturingSink.h"

namespace {

// Construction stages on the 2018 highway code without prestress or creep;
// every stage has two forced displacements named after it ("沉降A1" ...),
// whose cases carry that name and no sub-name.
class QueryLoadCasesTest : public ::testing::Test {
protected:
    QueryLoadCasesTest() {
        m_model.SetName("主桥");
        OnRoadCode(m_model);
        CVND_SynModelGeneral& general = m_model.m_SynModelGeneral.m_General;
        general.m_bPreStress = general.m_bCreep = general.m_bLiveLoad = 0;
        general.m_bShrink = 1;
        m_model.m_Operation.SetRelationPointer();
    }

    void AddStages(int count) {
        for (int number = 1; number <= count; ++number) {
            CString name;
            name.Format("%d期", number);
            CVND_ConstructStage& stage = AddConsStage(m_model, name);
            for (const char* settlement : {"沉降A", "沉降B"})
                stage.m_vecForcedDisplace.emplace_back().m_strName.Format("%s%d", settlement, number);
        }
    }

    static Vn::LoadCase Case(const char* name) {
        Vn::LoadCase item;
        item.m_strName = name;
        return item;
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
};

TEST_F(QueryLoadCasesTest, TheListFollowsTheGivenStagesEachWithBothOfItsStageModels) {
    AddStages(2);
    std::vector<CString> rows;
    for (const Vn::LoadCase& item : GetLoadCaseList(&m_model, Vn::STAGE_CONSTRUCTION, {2, 1})) {
        CString row;
        row.Format("%s %s %u", item.m_strName.GetString(), item.m_strSubName.GetString(), item.m_nStageNo);
        rows.push_back(row);
    }
    // A construction stage's list is the same for push-over case 0 and 1,
    // so each stage's cases come twice, stage 2 first.
    std::vector<CString> expected;
    for (const unsigned stage : {2u, 1u}) {
        for (int twice = 0; twice < 2; ++twice) {
            for (const char* name : {"结构重力", "收缩_施工阶段", "沉降A", "沉降B", "阶段累计"}) {
                const bool settlement = CString(name).Find("沉降") == 0;
                CString row;
                if (settlement) {
                    row.Format("%s%u  %u", name, stage, stage);
                } else {
                    row.Format("%s  %u", name, stage);
                }
                expected.push_back(row);
            }
        }
    }
    EXPECT_EQ(rows, expected);
}

TEST_F(QueryLoadCasesTest, TheSearchComparesTheSubNameWithTheUIName) {
    AddStages(2);
    Vn::LoadCase out;
    ASSERT_TRUE(GetLoadCaseByLoadTypeAndUIName(out, &m_model, Vn::STAGE_CONSTRUCTION, {1, 2}, "沉降B2", "",
                                               Vn::EFFECT_ELASTIC_STRESS));
    EXPECT_EQ(out.m_strName, "沉降B2");
    EXPECT_EQ(out.m_nStageNo, 2u);
    // No case of these lists carries a sub-name, so a UI name finds none;
    // a miss, or a case of a stage not asked for, keeps out as it was.
    out.m_strSubName = "kept";
    EXPECT_FALSE(GetLoadCaseByLoadTypeAndUIName(out, &m_model, Vn::STAGE_CONSTRUCTION, {1, 2}, "沉降B2", "沉降B2",
                                                Vn::EFFECT_ELASTIC_STRESS));
    EXPECT_FALSE(GetLoadCaseByLoadTypeAndUIName(out, &m_model, Vn::STAGE_CONSTRUCTION, {1}, "沉降B2", "",
                                                Vn::EFFECT_ELASTIC_STRESS));
    EXPECT_EQ(out.m_strSubName, "kept");
    EXPECT_FALSE(GetLoadCaseByLoadTypeAndUIName(out, nullptr, Vn::STAGE_CONSTRUCTION, {1}, "沉降B1", "",
                                                Vn::EFFECT_ELASTIC_STRESS));
    EXPECT_TRUE(GetLoadCaseList(nullptr, Vn::STAGE_CONSTRUCTION, {1}).empty());
}

TEST_F(QueryLoadCasesTest, AConstructionEffectOfTheOperationStageIsAnsweredInTheLastConstructionStage) {
    AddStages(5);
    Vn::LoadCase out;
    std::vector<unsigned> stages{0};
    EXPECT_TRUE(
        GetLoadCase(out, &m_model, Vn::STAGE_OPERATION, stages, "收缩_施工阶段", "", Vn::EFFECT_ELASTIC_STRESS));
    EXPECT_EQ(out.m_eStageType, Vn::STAGE_CONSTRUCTION);
    EXPECT_EQ(out.m_nStageNo, 5u);
    EXPECT_EQ(stages, std::vector<unsigned>{5});

    // Asked in the construction stage nothing is rewritten.
    Vn::LoadCase construction;
    stages = {2};
    EXPECT_TRUE(GetLoadCase(construction, &m_model, Vn::STAGE_CONSTRUCTION, stages, "收缩_施工阶段", "",
                            Vn::EFFECT_ELASTIC_STRESS));
    EXPECT_EQ(construction.m_nStageNo, 2u);
    EXPECT_EQ(stages, std::vector<unsigned>{2});
}

TEST_F(QueryLoadCasesTest, APrestressEffectOfTheOperationStageIsAnsweredInTheLastConstructionStage) {
    m_model.m_SynModelGeneral.m_General.m_bPreStress = 1;
    AddStages(4);
    for (const char* name : {"预应力总效应_施工阶段", "预应力主效应_施工阶段", "预应力次效应_施工阶段"}) {
        SCOPED_TRACE(name);
        Vn::LoadCase out;
        std::vector<unsigned> stages{0};
        EXPECT_TRUE(GetLoadCase(out, &m_model, Vn::STAGE_OPERATION, stages, name, "", Vn::EFFECT_ELASTIC_STRESS));
        EXPECT_EQ(out.m_eStageType, Vn::STAGE_CONSTRUCTION);
        EXPECT_EQ(out.m_nStageNo, 4u);
        EXPECT_EQ(stages, std::vector<unsigned>{4});
    }
}

TEST_F(QueryLoadCasesTest, WithoutConstructionStagesOnlyTheStageTypeMoves) {
    Vn::LoadCase out;
    out.m_nStageNo = 7;
    std::vector<unsigned> stages{3};
    // "徐变_施工阶段" is off in this model: not found, still moved.
    EXPECT_FALSE(
        GetLoadCase(out, &m_model, Vn::STAGE_OPERATION, stages, "徐变_施工阶段", "", Vn::EFFECT_ELASTIC_STRESS));
    EXPECT_EQ(out.m_eStageType, Vn::STAGE_CONSTRUCTION);
    EXPECT_EQ(out.m_nStageNo, 7u);
    EXPECT_EQ(stages, std::vector<unsigned>{3});
}

TEST_F(QueryLoadCasesTest, TheWindowOrderIsSelfWeightDeadLoadsInCodeOrderCumulativeStageThenTheRest) {
    // On the 2018 highway code "结构重力", "预加力" and "土的重力" accumulate
    // over the stages, "均匀温度作用" does not.
    std::vector<Vn::LoadCase> cases{Case("阶段累计"), Case("X"),        Case("均匀温度作用"), Case("土的重力"),
                                    Case("结构自重"), Case("结构重力"), Case("Y")};
    SortCase(&m_model, Vn::STAGE_OPERATION, cases);
    EXPECT_EQ(CaseNames(cases), (std::vector<CString>{"结构自重", "结构重力", "土的重力", "阶段累计", "X",
                                                      "均匀温度作用", "Y"}));

    std::vector<Vn::LoadCase> issueCases{Case("阶段累计"), Case("X"), Case("结构自重"), Case("结构重力")};
    SortCase(&m_model, Vn::STAGE_CONSTRUCTION, issueCases);
    EXPECT_EQ(CaseNames(issueCases), (std::vector<CString>{"结构自重", "结构重力", "阶段累计", "X"}));
}

TEST_F(QueryLoadCasesTest, EqualRanksKeepTheirOrderAndOtherStagesOrNoModelChangeNothing) {
    std::vector<Vn::LoadCase> cases{Case("结构重力"), Case("阶段累计"), Case("结构重力"), Case("结构自重")};
    cases[0].m_strSubName = "first";
    cases[2].m_strSubName = "second";
    SortCase(&m_model, Vn::STAGE_OPERATION, cases);
    EXPECT_EQ(cases[1].m_strSubName, "first");
    EXPECT_EQ(cases[2].m_strSubName, "second");

    const std::vector<CString> input{"阶段累计", "X", "结构自重"};
    for (const auto& [model, stage] : {std::pair<const CVNM_SynModel*, Vn::STAGE_TYPE>{&m_model, Vn::STAGE_EARTHQUAKE},
                                       {nullptr, Vn::STAGE_OPERATION}}) {
        std::vector<Vn::LoadCase> unchanged{Case("阶段累计"), Case("X"), Case("结构自重")};
        SortCase(model, stage, unchanged);
        EXPECT_EQ(CaseNames(unchanged), input);
    }
}

}  // namespace
