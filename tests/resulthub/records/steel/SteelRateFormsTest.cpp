// The stored forms and reports of the reinforcement-ratio block and of the
// tendon stress records.
#include <gtest/gtest.h>

#include "resulthub/records/steel/OperaStageSteelRate.h"
#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/DetailFileText.h"

namespace {

using VnData::ElementSteelRate;
using VnData::OperaStageSteelRate;
using VnData::PcSteelRate;
using VnData::SteelRateCheck;
using VnData::NodeSimpleEffect;

constexpr int kMinimumRow = 1;
constexpr int kPassRow = 4;

// An end with every stored field set to its own value.
SteelRateCheck DistinctCheck(double base) {
    SteelRateCheck c;
    for (int i = 0; i < 6; ++i) c.m_Force[i] = base + i;
    c.m_dTotalRate = base + 0.1;
    c.m_dTopRate = base + 0.2;
    c.m_dBottomRate = base + 0.3;
    c.m_dTensionRate = base + 0.4;
    c.m_dLeftRate = base + 0.5;
    c.m_dRightRate = base + 0.6;
    c.m_dReserved1 = base + 0.7;
    c.m_dReserved2 = base + 0.8;
    c.m_nReserved = 7;
    c.m_nForceKindXOZ = 5;
    c.m_nForceKindXOY = 9;
    c.m_dMinTotalRate = base + 1.1;
    c.m_dMinTopRate = base + 1.2;
    c.m_dMinBottomRate = base + 1.3;
    c.m_dMinLeftRate = base + 1.4;
    c.m_dMinRightRate = base + 1.5;
    c.m_dMinTensionRate = base + 1.6;
    c.m_nComponentType = 3;
    c.m_dModulusRatio = base + 1.7;
    c.m_dSafety = base + 1.8;
    c.m_nEngineOption = 2;
    c.m_nCodeID = 5;
    return c;
}

void ExpectStoredFieldsEqual(const SteelRateCheck& a, const SteelRateCheck& b) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(a.m_Force[i], b.m_Force[i]);
    const double SteelRateCheck::*doubles[] = {
        &SteelRateCheck::m_dTotalRate,    &SteelRateCheck::m_dTopRate,       &SteelRateCheck::m_dBottomRate,
        &SteelRateCheck::m_dTensionRate,  &SteelRateCheck::m_dLeftRate,      &SteelRateCheck::m_dRightRate,
        &SteelRateCheck::m_dReserved1,    &SteelRateCheck::m_dReserved2,     &SteelRateCheck::m_dMinTotalRate,
        &SteelRateCheck::m_dMinTopRate,   &SteelRateCheck::m_dMinBottomRate, &SteelRateCheck::m_dMinLeftRate,
        &SteelRateCheck::m_dMinRightRate, &SteelRateCheck::m_dMinTensionRate, &SteelRateCheck::m_dModulusRatio,
        &SteelRateCheck::m_dSafety};
    for (auto field : doubles) EXPECT_EQ(a.*field, b.*field);
    EXPECT_EQ(a.m_nReserved, b.m_nReserved);
    EXPECT_EQ(a.m_nForceKindXOZ, b.m_nForceKindXOZ);
    EXPECT_EQ(a.m_nForceKindXOY, b.m_nForceKindXOY);
    EXPECT_EQ(a.m_nComponentType, b.m_nComponentType);
}

// One combination "基本组合" (8 bytes of stored text) with element 3 in
// slot 0: count 8, name 8 + 8, twelve slot counts 96, the entry
// 4 + 4 + 2 × 192.
TEST(SteelRateForms, ABlockOfOneElementReadsBackWithoutPlaneOrCodeKind) {
    OperaStageSteelRate block;
    ElementSteelRate element;
    element.m_bValid = 1;
    element.m_Left = DistinctCheck(10.0);
    element.m_Right = DistinctCheck(20.0);
    block.m_mapComb["基本组合"].m_mapElement[0][3] = element;
    const Bytes bytes = BlockOf(block);
    EXPECT_EQ(bytes.size(), 512u);

    OperaStageSteelRate read;
    CVnBlockFile file = BlockFileOf(bytes);
    read.Read(&file);
    ASSERT_FALSE(file.IsFailed());
    EXPECT_EQ(file.GetRemaining(), 0u);
    ElementSteelRate found;
    ASSERT_TRUE(read.Find("基本组合", 1, 3, found));
    EXPECT_EQ(found.m_bValid, 1);
    ExpectStoredFieldsEqual(found.m_Left, element.m_Left);
    ExpectStoredFieldsEqual(found.m_Right, element.m_Right);
    EXPECT_EQ(found.m_Left.m_nEngineOption, 0);
    EXPECT_EQ(found.m_Left.m_nCodeID, 0);
    EXPECT_EQ(CutsThatRead<OperaStageSteelRate>(bytes), std::vector<std::size_t>{});
}

TEST(SteelRateForms, FindTakesTheSelectorsOneToTwelve) {
    OperaStageSteelRate block;
    block.m_mapComb["C"].m_mapElement[11][4].m_bValid = 1;
    ElementSteelRate found;
    EXPECT_TRUE(block.Find("C", 12, 4, found));
    EXPECT_EQ(found.m_bValid, 1);
    EXPECT_FALSE(block.Find("C", 0, 4, found));
    EXPECT_FALSE(block.Find("C", 13, 4, found));
    EXPECT_FALSE(block.Find("C", 11, 4, found));
    EXPECT_FALSE(block.Find("D", 12, 4, found));
}

// Ratios (all, top, bottom, left, right, tension) against minimums of 0.5 %
// for the whole section and 0.2 % for the sides; the left and right ratios
// were not computed.
TEST(SteelRateForms, FillShowsEachRatioAgainstItsMinimumAfterUpdateMin) {
    SteelRateCheck check;
    check.m_dTotalRate = 0.012;
    check.m_dTopRate = 0.004;
    check.m_dBottomRate = 0.0015;
    check.m_dLeftRate = -1.0;
    check.m_dRightRate = -1.0;
    check.m_dTensionRate = 0.006;
    check.m_dMinTotalRate = 0.5;
    check.m_dMinTopRate = check.m_dMinBottomRate = check.m_dMinLeftRate = check.m_dMinRightRate =
        check.m_dMinTensionRate = 0.2;
    check.m_nForceKindXOZ = 6;
    check.UpdateMin();
    NodeSimpleEffect effect;
    check.Fill(effect);
    ASSERT_EQ(effect.GetEffectDim(), 7);
    const double values[] = {0.012, 0.004, 0.0015, -1.0, -1.0, 0.006};
    const double minimums[] = {0.005, 0.002, 0.002, -0.01, -0.01, 0.002};
    const double passes[] = {1, 1, 0, -1, -1, 1};
    for (int column = 0; column < 6; ++column) {
        EXPECT_DOUBLE_EQ(effect.GetData(0, column), values[column]) << column;
        EXPECT_DOUBLE_EQ(effect.GetData(kMinimumRow, column), minimums[column]) << column;
        EXPECT_EQ(effect.GetData(kPassRow, column), passes[column]) << column;
    }
    EXPECT_EQ(effect.GetData(0, 6), 6.0);
}

// A ratio computed where the code gives no minimum (-1 %) reaches nothing:
// it is shown without a verdict, not as passed.
TEST(SteelRateForms, ARatioWithoutAMinimumHasNoVerdict) {
    SteelRateCheck check;
    check.m_dBottomRate = 0.0015;
    check.m_dTopRate = 0.004;
    check.m_dMinTopRate = 0.2;
    NodeSimpleEffect effect;
    check.Fill(effect);
    EXPECT_EQ(effect.GetData(kPassRow, 2), -1.0);
    EXPECT_EQ(effect.GetData(kPassRow, 1), 1.0);
}

TEST(SteelRateForms, ComponentKindsAndReports) {
    SteelRateCheck check;
    const std::pair<char, int> kinds[] = {{'A', 2}, {'B', 3}, {'F', 4}, {'C', 1}};
    for (const auto& [kind, type] : kinds) {
        check.SetCompType(kind);
        EXPECT_EQ(check.m_nComponentType, type) << kind;
    }
    ElementSteelRate invalid;
    EXPECT_EQ(DetailFileText([&] { invalid.Print(); }), "<提示>数据无效</提示>");
    ElementSteelRate valid;
    valid.m_bValid = 1;
    valid.m_Left.m_dTotalRate = 0.5;
    valid.m_Right.m_nForceKindXOZ = 3;
    const std::string text = DetailFileText([&] { valid.Print(); });
    EXPECT_EQ(text.rfind("<左截面>\n<XOZ平面内受力类型>未知</XOZ平面内受力类型>\n", 0), 0u) << text;
    EXPECT_NE(text.find("<全部配筋率>0.500000</全部配筋率>\n"), std::string::npos);
    const auto right = text.find("</左截面>\n<右截面>\n<XOZ平面内受力类型>受压</XOZ平面内受力类型>\n");
    EXPECT_NE(right, std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("<安全系数>1.000000</安全系数>\n</右截面>\n")) << text;
}

// B = 2.65e6 Pa: 0.7 B = 1.855e6, 1.15 B = 3.0475e6; at c = 2.2e6 the
// required ratio is 0.002 + 0.002 × (2.2 − 1.855) / 1.1925 = 0.0025786.
TEST(SteelRateForms, APrestressedSideNeedsTheRatioItsTensionCalls) {
    PcSteelRate section;
    section.m_dStrength1 = 3.24e7;
    section.m_dStrength2 = 2.65e6;
    const struct {
        double stress;
        double ratio;
        bool pass;
    } rows[] = {{-2.2e6, 0.0025, false}, {-2.2e6, 0.0026, true},  {-3.1e6, 0.01, false},
                {1.0e7, 0.0, true},      {-1.325e6, 0.0015, false}, {-1.325e6, 0.002, true},
                {0.7 * 3.24e7, 0.01, false}};
    for (const auto& row : rows) {
        EXPECT_EQ(section.UpdateCheck(row.stress, row.ratio), row.pass) << row.stress << " " << row.ratio;
    }
    section.m_dStress1 = -2.2e6;
    section.m_dRate1 = 0.0026;
    section.m_dStress2 = 0.7 * 3.24e7;
    section.m_dRate2 = 0.01;
    section.UpdateCheck();
    EXPECT_TRUE(section.m_bOK1);
    EXPECT_FALSE(section.m_bOK2);
    NodeSimpleEffect effect;
    section.Fill(effect);
    ASSERT_EQ(effect.GetEffectDim(), 4);
    EXPECT_NEAR(effect.GetData(kMinimumRow, 0), 0.0025786, 1e-7);
    EXPECT_EQ(effect.GetData(kPassRow, 0), 1.0);
    EXPECT_DOUBLE_EQ(effect.GetData(kMinimumRow, 2), -3.0475e6);
    EXPECT_EQ(effect.GetData(kPassRow, 2), 1.0);
    // A compressed side requires no ratio, and its stress at the bound
    // still shows within it.
    EXPECT_EQ(effect.GetData(kMinimumRow, 1), 1e30);
    EXPECT_EQ(effect.GetData(kPassRow, 1), 1e30);
    EXPECT_EQ(effect.GetData(kPassRow, 3), 1.0);
}

TEST(TendonStressForms, ReportScaleAndCheck) {
    VnData::TendonStress point;
    EXPECT_EQ(point.m_dMaxStress, 1e9);
    EXPECT_EQ(point.IsOK(), 0);
    point.m_dDistance = 12.5;
    point.m_dMaxStress = 1.2e9;
    point.m_dMinStress = -3.0;
    point.m_dPermitStress = -4.0;
    EXPECT_EQ(point.IsOK(), 1);
    EXPECT_EQ(DetailFileText([&] { point.Print(); }),
              "<距离钢束起点>      12.5</距离钢束起点><最大应力>   1.2E+09</最大应力><最小应力>        -3</最小应力>"
              "<钢束拉应力的容许值>        -4</钢束拉应力的容许值>");
    point.Scale(-1.0);
    EXPECT_EQ(point.m_dDistance, 12.5);
    EXPECT_EQ(point.m_dMaxStress, -1.2e9);
    EXPECT_EQ(point.m_dMinStress, 3.0);
    EXPECT_EQ(point.m_dPermitStress, 4.0);
}

// "工况1" is 5 bytes of stored text and "N1" 2: 8 + 5 + 8 + 2, the count 8,
// and two elements of 4 + 2 × 32.
TEST(TendonStressForms, ACaseReadsBackItsElementsWithoutSignedIds) {
    VnData::TendonCaseStress stored;
    stored.m_strCaseName = "工况1";
    stored.m_strName = "N1";
    for (unsigned id : {4u, 9u}) {
        VnData::ElementTendonStress element;
        element.m_nElementID = id;
        element.m_Left = {1.0 * id, 2.0 * id, 3.0 * id, 4.0 * id, static_cast<int>(id)};
        element.m_Right = {5.0 * id, 6.0 * id, 7.0 * id, 8.0 * id, -static_cast<int>(id)};
        stored.m_vecElement.push_back(element);
    }
    const Bytes bytes = BlockOf(stored);
    EXPECT_EQ(bytes.size(), 167u);
    VnData::TendonCaseStress read;
    read.m_vecElement.resize(5);
    ASSERT_TRUE(ReadBlock(bytes, read));
    EXPECT_EQ(read.m_strCaseName, "工况1");
    EXPECT_EQ(read.m_strName, "N1");
    ASSERT_EQ(read.m_vecElement.size(), 2u);
    EXPECT_EQ(read.m_vecElement[1].m_nElementID, 9u);
    EXPECT_EQ(read.m_vecElement[1].m_Right.m_dMinStress, 63.0);
    EXPECT_EQ(read.m_vecElement[1].m_Left.m_dPermitStress, 36.0);
    EXPECT_EQ(read.m_vecElement[1].m_Left.m_nSignedElementID, 0);
    EXPECT_EQ(CutsThatRead<VnData::TendonCaseStress>(bytes), std::vector<std::size_t>{});

    stored.m_vecElement.resize(1);
    const std::string text = DetailFileText([&] { stored.Print(); });
    EXPECT_EQ(text.rfind("<钢束工况应力 工况名=\"工况1\" 名称=\"N1\">\n<单元钢束应力 ID=\"4\">\n<左截面><距离钢束起点>", 0), 0u)
        << text;
    EXPECT_TRUE(text.ends_with("</钢束拉应力的容许值></右截面></单元钢束应力>\n</钢束工况应力>\n")) << text;
}

}  // namespace
