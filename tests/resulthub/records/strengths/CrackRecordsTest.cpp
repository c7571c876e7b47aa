#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/strengths/Crack.h"
#include "resulthub/records/strengths/CrackCheck.h"
#include "resulthub/records/strengths/StageCrack.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/DetailFileText.h"

using VnData::Crack;
using VnData::CrackCheck;
using VnData::CrackPair;
using VnData::NodeSimpleEffect;
using VnData::StageCrack;

namespace {

enum Row { kValue = 0, kMaximum = 2, kScale = 3, kPass = 4 };

// The checker's answer for an end whose top and right side crack.
CrackCheck TopAndRightCracked() {
    CrackCheck check;
    check.m_nVerticalEdges = 1;
    check.m_nHorizontalEdges = -1;
    const double widths[4] = {1.5e-4, 9e-5, 4e-5, 2.5e-4};
    const double diameters[4] = {0.025, 0.02, 0.016, 0.02};
    const double stresses[4] = {1.6e8, 1.1e8, 6e7, 2.1e8};
    for (int edge = 0; edge < 4; ++edge) {
        check.m_dWidth[edge] = widths[edge];
        check.m_dDiameter[edge] = diameters[edge];
        check.m_dBarStress[edge] = stresses[edge];
    }
    check.m_dPermitWidth = 2e-4;
    check.m_dNeutralAngle = 30.0;
    return check;
}

Crack FullCrack() {
    Crack crack;
    const double widths[4] = {0.1e-3, 0.2e-3, 0.05e-3, 0.3e-3};
    for (int edge = 0; edge < 4; ++edge) crack.m_dWidth[edge] = widths[edge];
    crack.m_dPermit = 0.15e-3;
    crack.m_bOK[1] = 0;
    crack.m_bOK[3] = 0;
    crack.m_dDiameterTop = 0.025;
    crack.m_dDiameterBottom = 0.028;
    crack.m_dBarStressTop = 1.2e8;
    crack.m_dBarStressBottom = 1.9e8;
    crack.m_dDiameterLeft = 0.016;
    crack.m_dDiameterRight = 0.02;
    crack.m_dBarStressLeft = 4e7;
    crack.m_dBarStressRight = 2.2e8;
    crack.m_dNeutralAngle = 12.5;
    for (int edge = 0; edge < 4; ++edge) crack.m_nIndex[edge] = 8 + edge;
    return crack;
}

Crack WithoutSlots(Crack crack) {
    for (int& slot : crack.m_nIndex) slot = 0;
    return crack;
}

}  // namespace

TEST(CrackRecords, TheWidestEdgeKeepsTheTopsTiesAndGivesTheOthersTiesToTheHigherEdge) {
    struct Case {
        double widths[4];
        int edge;
        double width;
    };
    const Case cases[] = {
        {{0.2, 0.2, 0.1, 0.2}, 0, 0.2}, {{0.1, 0.3, 0.2, 0.3}, 3, 0.3}, {{0.1, 0.3, 0.3, 0.2}, 2, 0.3},
        {{0.3, 0.1, 0.3, 0.3}, 0, 0.3}, {{0.1, 0.2, 0.2, 0.2}, 3, 0.2}, {{0.0, 0.0, 0.0, 0.0}, 0, 0.0},
    };
    for (const Case& each : cases) {
        Crack crack;
        for (int edge = 0; edge < 4; ++edge) crack.m_dWidth[edge] = each.widths[edge];
        double width = -1.0;
        EXPECT_EQ(crack.GetMaxWidth(width), each.edge) << each.widths[0] << each.widths[1] << each.widths[2];
        EXPECT_EQ(width, each.width);
    }
}

TEST(CrackRecords, TheCheckersAnswerCopiesOnlyTheCrackingEdgesAndFillsTheQueryForm) {
    Crack crack;
    TopAndRightCracked().GetData(crack);
    EXPECT_EQ(crack.m_dPermit, 2e-4);
    EXPECT_EQ(crack.m_dNeutralAngle, 30.0);
    EXPECT_EQ(crack.m_dWidth[0], 1.5e-4);
    EXPECT_EQ(crack.m_dWidth[1], 0.0);
    EXPECT_EQ(crack.m_dWidth[2], 0.0);
    EXPECT_EQ(crack.m_dWidth[3], 2.5e-4);
    EXPECT_EQ(crack.m_bOK[0], 1);
    EXPECT_EQ(crack.m_bOK[3], 0);
    EXPECT_EQ(crack.m_dDiameterRight, 0.02);
    EXPECT_EQ(crack.m_dBarStressRight, 2.1e8);
    EXPECT_EQ(crack.m_dDiameterBottom, 0.0);

    crack.FillMaxIndex(0, 9);
    crack.FillMaxIndex(3, 10);
    NodeSimpleEffect effect;
    crack.Fill(effect, false);
    ASSERT_EQ(effect.GetEffectDim(), 13);
    const double values[12] = {1.5e-4, 1.6e8, 0.025, 0.0, 1e30, 1e30, 0.0, 1e30, 1e30, 2.5e-4, 2.1e8, 0.02};
    for (int column = 0; column < 12; ++column) EXPECT_EQ(effect.GetData(kValue, column), values[column]) << column;
    const double scales[4] = {0.25, 100.0, 100.0, -0.25};
    const double passes[4] = {1.0, 1.0, 1.0, 0.0};
    for (int edge = 0; edge < 4; ++edge) {
        EXPECT_NEAR(effect.GetData(kScale, 3 * edge), scales[edge], 1e-12) << edge;
        EXPECT_EQ(effect.GetData(kPass, 3 * edge), passes[edge]) << edge;
        EXPECT_EQ(effect.GetData(kMaximum, 3 * edge), 2e-4) << edge;
    }
    EXPECT_EQ(std::string(effect.m_strText.GetString()), "MIN_MY,,,MAX_MZ,");

    NodeSimpleEffect summary;
    crack.Fill(summary, true);
    EXPECT_EQ(std::string(summary.m_strText.GetString()), "MIN_MY");
    EXPECT_NEAR(summary.GetData(kValue, 12), 0.5235988, 1e-7);
    EXPECT_EQ(summary.GetData(kValue, 0), 1.5e-4);
}

TEST(CrackRecords, TheVerticalSummaryFallsToTheBottomEdgeOrToNone) {
    Crack bottom;
    bottom.m_dWidth[1] = 1e-4;
    bottom.m_dBarStressBottom = 9e7;
    bottom.m_bOK[1] = 0;
    bottom.m_nIndex[1] = 1;
    NodeSimpleEffect effect;
    bottom.Fill(effect, true);
    EXPECT_EQ(std::string(effect.m_strText.GetString()), "MIN_N");
    EXPECT_EQ(effect.GetData(kValue, 0), 1e-4);
    EXPECT_EQ(effect.GetData(kValue, 1), 9e7);
    EXPECT_EQ(effect.GetData(kValue, 2), 0.0);
    EXPECT_EQ(effect.GetData(kPass, 0), 0.0);

    // A top width without bar data does not count; nothing is left to choose.
    Crack bare;
    bare.m_dWidth[0] = 1e-4;
    bare.m_bOK[0] = 0;
    bare.Fill(effect, true);
    EXPECT_EQ(effect.GetData(kValue, 0), 1e30);
    EXPECT_EQ(effect.GetData(kValue, 1), 0.0);
    EXPECT_EQ(effect.GetData(kValue, 2), 0.0);
    EXPECT_EQ(effect.GetData(kPass, 0), 1.0);
}

TEST(CrackRecords, ACrackWithoutResultOrWithoutCodePermittedWidthFillsItsMarkers) {
    NodeSimpleEffect effect;
    Crack::Empty().Fill(effect, true);
    for (int column = 0; column < 13; ++column) {
        EXPECT_EQ(effect.GetData(kValue, column), -1e30) << column;
        EXPECT_EQ(effect.GetData(kMaximum, column), -1.0) << column;
        EXPECT_EQ(effect.GetData(kPass, column), 1e30) << column;
    }
    Crack unknown;
    unknown.m_dPermit = 0.123456;
    unknown.m_dWidth[0] = 1e-4;
    unknown.Fill(effect, false);
    EXPECT_EQ(effect.GetData(kMaximum, 0), -1e30);
    EXPECT_EQ(effect.GetData(kScale, 0), 100.0);
}

TEST(CrackRecords, ThePairReportsBothEndsEdgeByEdge) {
    CrackPair pair;
    pair.m_Left = FullCrack();
    const std::string text = DetailFileText([&] { pair.Print(); });
    const std::string defaultEnd =
        "<验算 位置=\"上缘\" 裂缝宽度=\"0\" 允许值=\"0.0002\" 是否满足=\"1\" 换算直径=\"0\" 钢筋应力=\"0\"  中性轴角度=\"0\"/>\n"
        "<验算 位置=\"下缘\" 裂缝宽度=\"0\" 允许值=\"0.0002\" 是否满足=\"1\" 换算直径=\"0\" 钢筋应力=\"0\" 中性轴角度=\"0\"/>\n"
        "<验算 位置=\"左侧\" 裂缝宽度=\"0\" 允许值=\"0.0002\" 是否满足=\"1\" 换算直径=\"0\" 钢筋应力=\"0\" 中性轴角度=\"0\"/>\n"
        "<验算 位置=\"右侧\" 裂缝宽度=\"0\" 允许值=\"0.0002\" 是否满足=\"1\" 换算直径=\"0\" 钢筋应力=\"0\" 中性轴角度=\"0\"/>\n";
    const std::string leftEnd =
        "<验算 位置=\"上缘\" 裂缝宽度=\"0.0001\" 允许值=\"0.00015\" 是否满足=\"1\" 换算直径=\"0.025\" 钢筋应力=\"1.2E+08\"  中性轴角度=\"12.5\"/>\n"
        "<验算 位置=\"下缘\" 裂缝宽度=\"0.0002\" 允许值=\"0.00015\" 是否满足=\"0\" 换算直径=\"0.028\" 钢筋应力=\"1.9E+08\" 中性轴角度=\"12.5\"/>\n"
        "<验算 位置=\"左侧\" 裂缝宽度=\"5E-05\" 允许值=\"0.00015\" 是否满足=\"1\" 换算直径=\"0.016\" 钢筋应力=\"4E+07\" 中性轴角度=\"12.5\"/>\n"
        "<验算 位置=\"右侧\" 裂缝宽度=\"0.0003\" 允许值=\"0.00015\" 是否满足=\"0\" 换算直径=\"0.02\" 钢筋应力=\"2.2E+08\" 中性轴角度=\"12.5\"/>\n";
    EXPECT_EQ(text, "<左端>\n" + leftEnd + "</左端>\n<右端>\n" + defaultEnd + "</右端>\n");
}

TEST(CrackRecords, ACrackStoresItsTenItemsInto128BytesWithoutTheGoverningSlots) {
    const Crack crack = FullCrack();
    const Bytes bytes = BlockOf(crack);
    ASSERT_EQ(bytes.size(), 128u);
    Crack read;
    read.m_nIndex[2] = 5;
    ASSERT_TRUE(ReadBlock(bytes, read));
    EXPECT_EQ(read, WithoutSlots(crack));
    EXPECT_TRUE(CutsThatRead<Crack>(bytes).empty());
}

TEST(CrackRecords, TheStageBlockStoresEachSlotsCountIdsAndPairs) {
    StageCrack block;
    block.m_mapCrack[0][7].m_Left = FullCrack();
    block.m_mapCrack[0][7].m_Right = Crack::Empty();
    CVnBlockFile written;
    block.Write(&written);
    ASSERT_EQ(written.GetPayload().size(), 356u);  // twelve counts, one id and two cracks

    StageCrack read;
    read.m_mapCrack[0][7].m_Left.m_dWidth[0] = 9.0;  // replaced by what is read
    CVnBlockFile stored(written.GetPayload());
    read.Read(&stored);
    ASSERT_FALSE(stored.IsFailed());
    EXPECT_EQ(stored.GetRemaining(), 0u);
    EXPECT_EQ(read.m_mapCrack[0].at(7).m_Left, WithoutSlots(FullCrack()));
    EXPECT_EQ(read.m_mapCrack[0].at(7).m_Right, Crack::Empty());
    EXPECT_TRUE(read.IsValid());

    CrackPair found;
    EXPECT_FALSE(read.Find(12, 7, found));
    EXPECT_FALSE(read.Find(-1, 7, found));
    EXPECT_FALSE(read.Find(1, 7, found));
    ASSERT_TRUE(read.Find(0, 7, found));
    for (int edge = 0; edge < 4; ++edge) EXPECT_EQ(found.m_Right.m_nIndex[edge], 0);

    CVnBlockFile cut(std::vector<BYTE>(written.GetPayload().begin(), written.GetPayload().end() - 1));
    StageCrack partial;
    partial.Read(&cut);
    EXPECT_TRUE(cut.IsFailed());
}

TEST(CrackRecords, TheStageBlockPrintsItsFilledSlotsUnderTheirReportNames) {
    StageCrack empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(DetailFileText([&] { empty.Print(); }), "<阶段裂缝>\n</阶段裂缝>\n");

    StageCrack block;
    block.m_mapCrack[2][4] = CrackPair();
    const std::string text = DetailFileText([&] { block.Print(); });
    const std::string pair = DetailFileText([] { CrackPair().Print(); });
    EXPECT_EQ(text, "<阶段裂缝>\n<MAX_FY>\n<单元 ID=\"4\">\n" + pair + "</单元>\n</MAX_FY>\n</阶段裂缝>\n");
}

TEST(CrackRecords, TheLongTermCoefficientsFollowTheForceRatiosWithinTheirBounds) {
    struct Case {
        int plane;
        double shortN, longN, shortMy, longMy, shortMz, longMz;
        double axial, moment;
    };
    const Case cases[] = {
        {0, 1000.0, 600.0, 300.0, 200.0, 0.0, 0.0, 1.3, 1.0 + 0.5 * 200.0 / 300.0},
        {0, 1000.0, 600.0, 200.0, 300.0, 0.0, 0.0, 1.3, 1.5},
        {1, 1000.0, 2500.0, 0.0, 0.0, 400.0, 100.0, 1.5, 1.125},
        {2, 0.0, 500.0, 300.0, 120.0, 400.0, 160.0, 1.0, 1.2},
        {2, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0},  // no moment: 0/0 is no number
        {3, 1.0, 0.0, 0.0, 3.0, 0.0, 4.0, 1.0, 1.5},  // long moment over none
        {1, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0},  // a guarded zero divisor
    };
    for (const Case& each : cases) {
        CrackCheck check;
        check.m_ForceShort[0] = each.shortN;
        check.m_ForceLong[0] = each.longN;
        check.m_ForceShort[4] = each.shortMy;
        check.m_ForceLong[4] = each.longMy;
        check.m_ForceShort[5] = each.shortMz;
        check.m_ForceLong[5] = each.longMz;
        check.UpdateCoff(nullptr, nullptr, each.plane);
        EXPECT_NEAR(check.m_dC3Axial, each.axial, 1e-12) << each.plane << " " << each.shortN;
        EXPECT_NEAR(check.m_dC3Moment, each.moment, 1e-12) << each.plane << " " << each.shortMy;
        EXPECT_EQ(check.m_dC3MomentKind3, check.m_dC3Moment);
    }
}

TEST(CrackRecords, BothPlanesKeepTheirOwnMomentCoefficient) {
    CrackCheck check;
    check.m_ForceShort[4] = 100.0;
    check.m_ForceLong[4] = 50.0;
    check.m_ForceShort[5] = 100.0;
    check.m_ForceLong[5] = 100.0;
    check.UpdateCoffEx(nullptr);
    EXPECT_DOUBLE_EQ(check.m_dC3Moment, 1.25);
    EXPECT_DOUBLE_EQ(check.m_dC3MomentKind3, 1.5);
    check.m_nMomentKind = 3;
    EXPECT_DOUBLE_EQ(check.GetC2_M(true), 1.5);
    EXPECT_DOUBLE_EQ(check.GetC2_M(false), 1.25);
    check.m_nMomentKind = 2;
    EXPECT_DOUBLE_EQ(check.GetC2_M(true), 1.25);
}

TEST(CrackRecords, TheCheckersEdgeSelectionDecidesWhatTheCrackTakes) {
    CrackCheck check = TopAndRightCracked();
    check.m_nVerticalEdges = 0;
    check.m_nHorizontalEdges = 0;
    Crack all;
    check.GetData(all);
    EXPECT_EQ(all.m_dWidth[1], 9e-5);
    EXPECT_EQ(all.m_dWidth[2], 4e-5);
    EXPECT_EQ(all.m_dDiameterLeft, 0.016);
    EXPECT_EQ(all.m_dBarStressBottom, 1.1e8);
    EXPECT_EQ(all.m_bOK[3], 0);
    EXPECT_EQ(check.isOK(false, true), 0);
    EXPECT_EQ(check.isOK(true, false), 1);

    check.m_nVerticalEdges = VnData::EDGES_NOT_SET;
    check.m_nHorizontalEdges = 2;
    Crack none = FullCrack();
    check.GetData(none);
    Crack expected = FullCrack();
    expected.m_dPermit = 2e-4;
    expected.m_dNeutralAngle = 30.0;
    EXPECT_EQ(none, expected);
}
