#include <gtest/gtest.h>

#include <utility>

#include "modelkeeper/model/synmodel/LoadCaseTools.h"
#include "resulthub/CombFactorEngines.h"
#include "resulthub/combination/CEffectCombTool.h"
#include "resulthub/combination/CombEffectType.h"
#include "resulthub/results/combfactors/VnAdjustCombFactor.h"
#include "resulthub/results/combfactors/VnCombFactorTypeInfo.h"

namespace {

using VnData::DPair;
using VnData::StressCombFactor;
using VnData::VnAdjustCombFactor;
using VnData::VnCombFactorTypeInfo;

std::vector<double> Values(const DPair* pair) {
    std::vector<double> values;
    for (int i = 0; pair && i < 6; ++i) values.push_back(pair->m_dValue[i]);
    return values;
}

// The factors of a slot at an extreme, read through the read-only form.
std::vector<double> Factors(const VnAdjustCombFactor& factor, int slot, bool maximum) {
    return Values(factor.GetData(slot, maximum));
}

// Slot 1 (construction prestress total) is open, known as "钢束" to the
// model and as "PS" to the outside engine, whose id for it is 7.
class FillTest : public testing::Test {
protected:
    FillTest() {
        Vn::LoadCase prestress;
        prestress.m_eLoadProp = Vn::LOAD_PRESTRESS_TOTAL;
        prestress.m_eStageType = Vn::STAGE_CONSTRUCTION;
        prestress.m_nStageNo = 1;
        prestress.m_strName = "钢束";
        prestress.m_strSubName = "PS";
        m_factor.SetLoadCaseType(prestress);
        m_info.FillCombCaseNames(prestress);
        m_engine.m_ids = {{"PS", 7}, {"LL", 8}, {"DL", 9}};
        m_tool.m_pEngine = &m_engine;
        m_engine.getLoadIDs(m_tool.m_mapLoadIDs);
    }

    std::vector<double> Maximum(int slot) const { return Factors(m_factor, slot, true); }
    std::vector<double> Minimum(int slot) const { return Factors(m_factor, slot, false); }

    VnAdjustCombFactor m_factor;
    VnCombFactorTypeInfo m_info;
    AnsweringEngine m_engine;
    CEffectCombTool m_tool;
};

TEST_F(FillTest, OutsideAnswersOf12_6And4ValuesLandInTheirPlaces) {
    struct Case {
        std::vector<double> answer;
        std::vector<double> minimum;  // factor map 1
        std::vector<double> maximum;  // factor map 0
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}},
        {{1, 2, 3, 4, 5, 6}, {1, 0, 2, 0, 0, 3}, {4, 0, 5, 0, 0, 6}},
        {{1, 2, 3, 4}, {1, 0, 0, 0, 0, 2}, {3, 0, 0, 0, 0, 4}},
        {{1, 2, 3}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        VnAdjustCombFactor factor = m_factor;
        m_engine.m_answers[7] = c.answer;
        factor.FillFactorAll(&m_tool, &m_engine, m_info);
        EXPECT_EQ(Factors(factor, 1, false), c.minimum) << c.answer.size();
        EXPECT_EQ(Factors(factor, 1, true), c.maximum) << c.answer.size();
        EXPECT_EQ(factor.m_mapFactor[0].size(), 1u);
    }
}

TEST_F(FillTest, AFillLeavesUnnamedUnknownAndClosedSlotsAlone) {
    m_engine.m_answers[7] = std::vector<double>(12, 1.0);
    // Slot 2 is named but not open; slot 1 named with a load the engine does not know.
    m_info.m_strTexts[2] = "主效应";
    m_info.m_strTexts[9] = "PS2";
    VnCombFactorTypeInfo unknown = m_info;
    unknown.m_strTexts[7] = "PSX";
    m_factor.FillFactorAll(&m_tool, &m_engine, unknown);
    EXPECT_EQ(Maximum(1), std::vector<double>(6, 0.0));
    EXPECT_EQ(std::as_const(m_factor).GetData(2, true), nullptr);
    m_factor.FillFactor(&m_tool, nullptr, 1, m_info);
    EXPECT_EQ(Maximum(1), std::vector<double>(6, 0.0));
    VnCombFactorTypeInfo unnamed;
    m_factor.FillFactorAll(&m_tool, &m_engine, unnamed);
    EXPECT_EQ(Maximum(1), std::vector<double>(6, 0.0));
    EXPECT_EQ(m_factor.m_mapFactor[0].size(), 1u);
}

TEST_F(FillTest, DesignCodeEnginesGiveEveryComponentByNumberOrByName) {
    AnsweringCodeEngine engine;
    AnsweringOldCodeEngine oldEngine;
    const char* const components[] = {"N", "Qy", "Qz", "T", "My", "Mz"};
    for (int i = 0; i < 6; ++i) {
        engine.m_factors[{"钢束", i, true}] = 0.9;
        engine.m_factors[{"钢束", i, false}] = 1.2 + i;
        m_info.SetComponentName(i, components[i]);
        oldEngine.m_factors[{"钢束", components[i], true}] = 1.0;
        oldEngine.m_factors[{"钢束", components[i], false}] = 1.1;
    }
    VnAdjustCombFactor byNumber = m_factor;
    byNumber.FillFactorAll(&engine, m_info);
    EXPECT_EQ(Factors(byNumber, 1, false), std::vector<double>(6, 0.9));
    EXPECT_EQ(Factors(byNumber, 1, true), (std::vector<double>{1.2, 2.2, 3.2, 4.2, 5.2, 6.2}));
    m_factor.FillFactorAll(&oldEngine, m_info);
    EXPECT_EQ(Minimum(1), std::vector<double>(6, 1.0));
    EXPECT_EQ(Maximum(1), std::vector<double>(6, 1.1));
}

TEST_F(FillTest, StressFactorsOfTheDesignCodeEngines) {
    AnsweringCodeEngine engine;
    engine.m_stressFactors[{"自重", 0, true}] = 1.2;
    engine.m_stressFactors[{"自重", 5, true}] = 1.1;
    engine.m_stressFactors[{"自重", 3, false}] = 1.0;  // not all zero, though neither stored factor is set
    engine.m_stressFactors[{"温度", 2, true}] = 1e-31;
    m_factor.FillStressCombFactor(&engine, {"自重", "温度"});
    EXPECT_EQ(m_factor.m_mapStressFactor[1].at("自重"), StressCombFactor(1.2, 1.1));
    EXPECT_EQ(m_factor.m_mapStressFactor[0].at("自重"), StressCombFactor(0.0, 0.0));
    EXPECT_EQ(m_factor.m_mapStressFactor[0].count("温度") + m_factor.m_mapStressFactor[1].count("温度"), 0u);

    AnsweringOldCodeEngine oldEngine;
    oldEngine.m_factors[{"自重", "σ", true}] = 1.0;
    oldEngine.m_factors[{"自重", "τ", false}] = 1.2;
    VnAdjustCombFactor old;
    old.FillStressCombFactor(&oldEngine, {"自重", "温度"});
    EXPECT_EQ(old.m_mapStressFactor[0].at("自重"), StressCombFactor(1.0, 0.0));
    EXPECT_EQ(old.m_mapStressFactor[1].at("自重"), StressCombFactor(0.0, 1.2));
    // The older engine's factors are taken without a zero test.
    EXPECT_EQ(old.m_mapStressFactor[0].at("温度"), StressCombFactor(0.0, 0.0));
}

Vn::LoadCase Named(const char* subName) {
    Vn::LoadCase loadCase;
    loadCase.m_strName = subName;
    loadCase.m_strSubName = subName;
    return loadCase;
}

TEST_F(FillTest, OutsideStressAnswersOfASingleLoadCase) {
    struct Case {
        std::vector<double> answer;
        StressCombFactor high;  // stress map 1
        StressCombFactor low;   // stress map 0
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 6}, {7, 12}},
        {{1.2, 0.9}, {1.2, 0}, {0.9, 0}},
        {{1, 2, 3, 4, 5, 6}, {1, 3}, {4, 6}},
        {{1, 2, 3, 4}, {1, 2}, {3, 4}},
    };
    for (const Case& c : cases) {
        VnAdjustCombFactor factor;
        m_engine.m_answers[9] = c.answer;
        factor.FillStressCombFactor(&m_tool, {Named("DL"), Named("unknown")});
        EXPECT_EQ(factor.m_mapStressFactor[1].at("DL"), c.high) << c.answer.size();
        EXPECT_EQ(factor.m_mapStressFactor[0].at("DL"), c.low) << c.answer.size();
        EXPECT_EQ(factor.m_mapStressFactor[0].size(), 1u);
    }
    VnAdjustCombFactor zero;
    m_engine.m_answers[9] = {0, 0, 0, 0};
    zero.FillStressCombFactor(&m_tool, {Named("DL")});
    EXPECT_TRUE(zero.m_mapStressFactor[0].empty());
    EXPECT_TRUE(zero.m_mapStressFactor[1].empty());
}

// A live load "LL" with envelope sub-cases, combined as element forces.
TEST_F(FillTest, OutsideStressAnswersOfACompoundLoadCaseGoToTheGoverningSubCases) {
    CombEffectType forces;
    m_tool.m_pEffectType = &forces;
    std::array<int, 12> selectors{};
    selectors[Vn::MAX_N - 1] = Vn::MAX_N;    // the maximum of N is governed by the maximum-N row
    selectors[Vn::MIN_N - 1] = Vn::MIN_MY;   // the minimum of N by the minimum-My row
    selectors[Vn::MAX_MZ - 1] = Vn::MAX_N;   // the maximum of Mz by the maximum-N row too
    selectors[Vn::MIN_MZ - 1] = Vn::MIN_MZ;
    m_tool.m_mapEnvelopeSelectors["LL"] = selectors;
    Vn::LoadCase live = Named("LL");
    live.m_vecSubCase.push_back(Named("LL1"));
    m_engine.m_answers[8] = {1.4, 0, 0, 0, 0, 1.3, 1.1, 0, 0, 0, 0, 0.8};
    m_factor.FillStressCombFactor(&m_tool, {live});
    const auto& high = m_factor.m_mapStressFactor[1];
    const auto& low = m_factor.m_mapStressFactor[0];
    ASSERT_EQ(high.size(), 1u);
    // Made for N, then its second factor set by Mz.
    EXPECT_EQ(high.at("LLMAX_N"), StressCombFactor(1.4, 1.3));
    ASSERT_EQ(low.size(), 2u);
    EXPECT_EQ(low.at("LLMIN_MY"), StressCombFactor(1.1, 0.0));
    EXPECT_EQ(low.at("LLMIN_MZ"), StressCombFactor(0.0, 0.8));
}

TEST_F(FillTest, ACompoundFillSkipsComponentsWithoutGoverningRowOrAnswer) {
    CombEffectType forces;
    m_tool.m_pEffectType = &forces;
    std::array<int, 12> selectors{};
    selectors[Vn::MAX_N - 1] = 0;             // no governing row
    selectors[Vn::MAX_QY - 1] = Vn::MAX_QY;   // answer value 1
    selectors[Vn::MAX_T - 1] = Vn::MAX_T;     // answer value 3: beyond the answer
    selectors[Vn::MIN_QY - 1] = Vn::MIN_QY;   // answer value 1 + 1: beyond the answer
    selectors[Vn::MAX_MZ - 1] = 13;           // no envelope selector
    m_tool.m_mapEnvelopeSelectors["LL"] = selectors;
    Vn::LoadCase live = Named("LL");
    live.m_vecSubCase.push_back(Named("LL1"));
    m_engine.m_answers[8] = {1.4, 1.2};
    m_factor.FillStressCombFactor(&m_tool, {live});
    EXPECT_TRUE(m_factor.m_mapStressFactor[0].empty());
    // Qy is neither stored factor: the entry is made with both zero.
    ASSERT_EQ(m_factor.m_mapStressFactor[1].size(), 1u);
    EXPECT_EQ(m_factor.m_mapStressFactor[1].at("LLMAX_QY"), StressCombFactor(0.0, 0.0));

    // Without the kind of effect, or the load's envelope table, nothing is filled.
    VnAdjustCombFactor none;
    m_tool.m_pEffectType = nullptr;
    none.FillStressCombFactor(&m_tool, {live});
    m_tool.m_pEffectType = &forces;
    m_tool.m_mapEnvelopeSelectors.clear();
    none.FillStressCombFactor(&m_tool, {live});
    EXPECT_TRUE(none.m_mapStressFactor[1].empty());
}

}  // namespace
