// The post-processing summary of each check kind, read in-process from
// blocks made here: the governing record, its figures with their units and
// the verdict the record holds, and no verdict where the record holds none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/HostRun.h"
#include "host/reports/OperationCheckReportKinds.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/cases/records/VnStressPoint.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/stress/StressElementSection.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "resulthub/mainstress/VnStructElasticMainStress.h"
#include "resulthub/records/effects/VnStageSupportDisEngaging.h"
#include "resulthub/records/steel/OperaStageSteelRate.h"
#include "resulthub/records/strengths/StageCrack.h"
#include "resulthub/records/strengths/StageNormalStrength.h"
#include "resulthub/records/strengths/StageShearStrength.h"
#include "resulthub/records/strengths/StageTorsionStrength.h"
#include "resulthub/records/strengths/StrengthCalcOptions.h"
#include "resulthub/checks/engine/ShearTorsionCheckFixture.h"

namespace {

using host_test::Utf8;

using Blocks = std::vector<std::pair<const DataBlock*, const char8_t*>>;

// The summary's lines of the blocks, joined in UTF-8.
std::string SummaryLines(std::unique_ptr<host::CheckKindSummary> summary, const Blocks& blocks) {
    if (!summary) return "no summary";
    for (const auto& [block, combination] : blocks) summary->Take(*block, codepage::Utf8ToGbk(Utf8(combination)).c_str());
    std::vector<CString> lines;
    summary->Lines(lines);
    std::string text;
    for (const CString& line : lines) text += codepage::GbkToUtf8(line.GetString()) + "\n";
    return text;
}

// The kind's summary lines of the blocks, without the code's limits.
std::string Summary(const char8_t* word, const Blocks& blocks) {
    return SummaryLines(host::MakeCheckKindSummary(codepage::Utf8ToGbk(Utf8(word)).c_str(), nullptr), blocks);
}

VnData::SectShearStrength Shear(double resistance, double shear, double upper) {
    VnData::SectShearStrength section;
    section.m_bValid = true;
    section.m_dUltimate = resistance;
    section.m_dMaxShearInCrack = shear;
    section.m_dUpperLimit = upper;
    // The checker's verdicts: magnitudes, as a minimum shear is negative.
    section.m_nResistCheck = std::fabs(shear) <= std::fabs(resistance) ? 1 : 0;
    section.m_nUpperCheck = std::fabs(shear) <= std::fabs(upper) ? 1 : 0;
    return section;
}

// A bending end of the given resistance, safety factor and compression
// zone against its permitted height (mm).
VnData::NormalStrength Bending(double resistance, double safety, double zone, double permitted) {
    VnData::NormalStrength end;
    end.m_bCalculated = 1;
    end.m_My1 = resistance;
    end.m_dSafetyX = safety;
    end.m_nForceTypeX = VnData::FORCE_PURE_BENDING;
    end.m_dCompressHeight[0] = zone;
    end.m_dPermitCompressHeight[0] = permitted;
    return end;
}

// Element 3's right end passes nearest its resistance; element 4's left end
// has its resistance twice over but a zone of 600 mm past its 503.5 mm and
// fails: the failed end governs, and the summary says why, without the
// factor 2.000 of a comparison that passes.
TEST(OperationCheckSummary, AnOverReinforcedEndGovernsAPassedOneOfASmallerFactor) {
    VnData::StageNormalStrength block;
    constexpr int kSagging = 8;  // MAX_MY
    block.m_mapElement[kSagging][3].m_Right = Bending(1.2e6, 1.2, 88.0, 503.5);
    VnData::NormalStrength over = Bending(2.0e6, 2.0, 600.0, 503.5);
    over.m_bOK = 0;
    block.m_mapElement[kSagging][4].m_Left = over;
    const std::string text = Summary(u8"正截面强度", {{&block, u8"基本组合"}});
    EXPECT_EQ(text, Utf8(u8"    控制截面: 单元 4 左端 (基本组合, MAX_MY)\n"
                         u8"    抗力 Mu = 2000.0 kN·m, 设计弯矩 γ0·Md = 1000.0 kN·m, 不通过: 受压区高度超过 ξb·h0 (超筋)\n"
                         u8"    受压区高度 x = 600.0 mm, 超过 ξb·h0 = 503.5 mm (超筋)\n"));
}

// Element 3's left end fails on 1200 kN against 1000 kN; element 4's right
// end passes nearer its resistance than element 5 does, so the failing end
// governs though the passing one has the larger shear. An end the checker
// left at 0 is counted apart, neither passed nor failed.
TEST(OperationCheckSummary, TheShearsFailingEndGovernsWithItsFiguresInKilonewtons) {
    VnData::StageShearStrength block;
    block.m_mapXOZ[0][3].m_Left = Shear(1.0e6, 1.2e6, 3.0e6);
    block.m_mapXOZ[0][3].m_Right = Shear(5.0e6, 1.0e6, 6.0e6);
    block.m_mapXOZ[1][4].m_Right = Shear(-2.0e6, -1.9e6, -4.0e6);
    block.m_mapXOZ[0][5].m_Left = Shear(9.0e6, 2.0e6, 9.5e6);
    block.m_mapXOZ[0][6].m_Left = Shear(0.0, 0.0, 0.0);
    const std::string text = Summary(u8"斜截面强度", {{&block, u8"基本组合"}});
    EXPECT_NE(text.find(Utf8(u8"控制截面: 单元 3 左端 (基本组合, XOZ平面最大剪力)\n")), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8(u8"抗力 Vu = 1000.0 kN, 斜截面范围内最大剪力 γ0·Vd = 1200.0 kN, 截面尺寸上限 3000.0 kN; "
                             u8"抗力不通过, 上限通过")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(Utf8(u8"1 个截面的记录中抗力与截面尺寸上限均为 0")), std::string::npos) << text;

    // Without the failing end the one nearest its resistance governs, of
    // the minimum shears: 1900 of 2000 kN.
    block.m_mapXOZ[0].erase(3);
    const std::string passing = Summary(u8"斜截面强度", {{&block, u8"基本组合"}});
    EXPECT_NE(passing.find(Utf8(u8"单元 4 右端 (基本组合, XOZ平面最小剪力)\n    抗力 Vu = 2000.0 kN, "
                                u8"斜截面范围内最大剪力 γ0·Vd = 1900.0 kN, 截面尺寸上限 4000.0 kN; 抗力通过, 上限通过")),
              std::string::npos)
        << passing;
}

// The ratio record gives its minimum in percent and its ratio as a
// fraction; a ratio without a minimum the code gives is no verdict, even
// where the record's table would count it as reached.
TEST(OperationCheckSummary, AReinforcementRatioWithoutAMinimumIsNoVerdict) {
    VnData::OperaStageSteelRate block;
    VnData::ElementSteelRate& element = block.m_mapComb["基本组合"].m_mapElement[4][7];
    element.m_bValid = 1;
    const std::string uncomputed = Summary(u8"截面配筋率", {{&block, u8"截面配筋率"}});
    EXPECT_EQ(uncomputed, Utf8(u8"    没有按规范最小配筋率算出配筋率的截面, 不作判断\n"));
    element.m_Left.m_dBottomRate = 0.0012;  // 0.12 %, no minimum
    element.m_Right.m_dBottomRate = 0.0012;
    const std::string none = Summary(u8"截面配筋率", {{&block, u8"截面配筋率"}});
    EXPECT_EQ(none, Utf8(u8"    规范数据未给出该构件验算类型的最小配筋率, 算出的配筋率不作判断\n"));

    // 0.12 % of the bottom against the code's 0.2 % at the right end fails
    // and governs over the left end's 0.5 % of the whole against 0.2 %.
    element.m_Right.m_dMinBottomRate = 0.2;
    element.m_Left.m_dTotalRate = 0.005;
    element.m_Left.m_dMinTotalRate = 0.2;
    const std::string text = Summary(u8"截面配筋率", {{&block, u8"截面配筋率"}});
    EXPECT_NE(text.find(Utf8(u8"控制截面: 单元 7 右端 (基本组合, MAX_QZ)\n    底部配筋率 ρ = 0.120 %, 最小配筋率 "
                             u8"0.200 %, 不通过\n")),
              std::string::npos)
        << text;
}

// The support uplift governs by the smallest reaction (N in the record, kN
// in the summary, upwards positive), which may be an uplift; the record's
// factor -max/min stands beside it. The verdict is JTG 3362-2018 4.1.8-1's:
// under the basic combination a support stays in compression; another
// combination's reaction is not judged.
TEST(OperationCheckSummary, TheSupportOfTheSmallestReactionGovernsTheUplift) {
    VnData::VnStageSupportDisEngaging block;
    const struct {
        int id;
        double largest, smallest;
    } supports[] = {{1, 6.0e6, 2.9e6}, {13, 1.4e7, -4.0e5}, {29, 1.5e7, -4.0e5}, {41, 6.2e6, 2.8e6}};
    for (const auto& support : supports) {
        VnData::VnSupportDisEngaging& record = block.m_vecSupport.emplace_back();
        record.m_nSupportID = support.id;
        record.m_strMaxComb = "基本组合";
        record.m_strMinComb = "频遇组合";
        record.m_dMax = support.largest;
        record.m_dMin = support.smallest;
        record.m_dFactor = -support.largest / support.smallest;
    }
    // Supports 13 and 29 lift off alike by 400 kN: the first governs, with
    // -14000 / -400 = 35.
    const std::string text = Summary(u8"支座脱空", {{&block, u8"支座脱空"}});
    EXPECT_EQ(text, Utf8(u8"    控制支座: 支座 13 (频遇组合, MIN_QZ)\n"
                         u8"    最小支座反力 -400.0 kN, 最大支座反力 14000.0 kN (基本组合, MAX_QZ), "
                         u8"系数 -最大/最小 = 35.000 (反力向上为正)\n"
                         u8"    支座保持受压以作用基本组合判断, 该组合的反力不作判断\n"));
    // Under the basic combination 4.1.8-1 binds: -400 kN < 0 fails, the
    // 2800 kN of the others would pass.
    for (VnData::VnSupportDisEngaging& record : block.m_vecSupport) record.m_strMinComb = "基本组合";
    const std::string basic = Summary(u8"支座脱空", {{&block, u8"支座脱空"}});
    EXPECT_NE(basic.find(Utf8(u8"    作用基本组合下单向受压支座保持受压 (最小支座反力 ≥ 0), 不通过\n")), std::string::npos)
        << basic;
    block.m_vecSupport.erase(block.m_vecSupport.begin() + 1, block.m_vecSupport.begin() + 3);
    const std::string held = Summary(u8"支座脱空", {{&block, u8"支座脱空"}});
    EXPECT_NE(held.find(Utf8(u8"    作用基本组合下单向受压支座保持受压 (最小支座反力 ≥ 0), 通过\n")), std::string::npos)
        << held;
    const VnData::VnStageSupportDisEngaging empty;
    EXPECT_EQ(Summary(u8"支座脱空", {{&empty, u8"支座脱空"}}), Utf8(u8"    没有读出组合支反力的支座, 不作判断\n"));
}

// The rows of the book's table, in UTF-8: item, combination, where
// (element or node, end), design value, resistance or limit, unit, verdict.
struct SummaryRowText {
    std::string item, combination;
    host::CheckPlace::Kind kind;
    unsigned id;
    bool left;
    std::string design, limit, unit, verdict;
};

std::vector<SummaryRowText> SummaryRows(const char8_t* word, const Blocks& blocks) {
    auto summary = host::MakeCheckKindSummary(codepage::Utf8ToGbk(Utf8(word)).c_str(), nullptr);
    for (const auto& [block, combination] : blocks) summary->Take(*block, codepage::Utf8ToGbk(Utf8(combination)).c_str());
    std::vector<SummaryRowText> rows;
    const auto text = [](const CString& gbk) { return codepage::GbkToUtf8(gbk.GetString()); };
    for (const host::CheckRow& row : summary->Rows())
        rows.push_back({text(row.item), text(row.combination), row.place.kind, row.place.id, row.place.left,
                        text(row.design), text(row.limit), text(row.unit), text(row.verdict)});
    return rows;
}

void ExpectSummaryRows(const std::vector<SummaryRowText>& actual, const std::vector<SummaryRowText>& expected,
                       const char* label) {
    ASSERT_EQ(actual.size(), expected.size()) << label;
    for (std::size_t at = 0; at < actual.size(); ++at) {
        const SummaryRowText &a = actual[at], &e = expected[at];
        EXPECT_EQ(a.item, e.item) << label << " row " << at;
        EXPECT_EQ(a.combination, e.combination) << label << " row " << at;
        EXPECT_EQ(a.kind, e.kind) << label << " row " << at;
        EXPECT_EQ(a.id, e.id) << label << " row " << at;
        EXPECT_EQ(a.left, e.left) << label << " row " << at;
        EXPECT_EQ(a.design, e.design) << label << " row " << at;
        EXPECT_EQ(a.limit, e.limit) << label << " row " << at;
        EXPECT_EQ(a.unit, e.unit) << label << " row " << at;
        EXPECT_EQ(a.verdict, e.verdict) << label << " row " << at;
    }
}

// The book's rows carry the governing figures of the lines in the units
// they name, beside the place of the governing end, and a kind without a
// governing record still has its row, saying why it gives no verdict.
//  bending: Mu = 2.0e6 N·m = 2000.0 kN·m, γ0·Md = Mu / 2.0 = 1000.0 kN·m;
//           the zone 600.0 mm past ξb·h0 = 503.5 mm fails;
//  shear:   γ0·Vd = 1.2e6 N = 1200.0 kN against Vu = 1000.0 kN (fails)
//           and the upper limit 3000.0 kN (passes);
//  uplift:  support 13's -4.0e5 N = -400.0 kN under the basic combination,
//           below 0 (4.1.8-1): fails.
TEST(OperationCheckSummary, TheBooksRowsCarryTheGoverningFiguresWithTheirUnits) {
    using Kind = host::CheckPlace::Kind;
    VnData::StageNormalStrength bending;
    VnData::NormalStrength over = Bending(2.0e6, 2.0, 600.0, 503.5);
    over.m_bOK = 0;
    bending.m_mapElement[8][4].m_Left = over;  // MAX_MY
    ExpectSummaryRows(SummaryRows(u8"正截面强度", {{&bending, u8"基本组合"}}),
                      {{Utf8(u8"抗弯承载力 γ0·Md ≤ Mu"), Utf8(u8"基本组合 MAX_MY"), Kind::kElementEnd, 4, true, "1000.0",
                        "2000.0", Utf8(u8"kN·m"), Utf8(u8"不通过 (超筋)")},
                       {Utf8(u8"受压区高度 x ≤ ξb·h0"), Utf8(u8"基本组合 MAX_MY"), Kind::kElementEnd, 4, true, "600.0",
                        "503.5", "mm", Utf8(u8"不通过 (超筋)")}},
                      "bending");

    VnData::StageShearStrength shear;
    shear.m_mapXOZ[0][3].m_Right = Shear(1.0e6, 1.2e6, 3.0e6);
    const std::string combination = Utf8(u8"基本组合 XOZ平面最大剪力");
    ExpectSummaryRows(SummaryRows(u8"斜截面强度", {{&shear, u8"基本组合"}}),
                      {{Utf8(u8"斜截面抗剪承载力 γ0·Vd ≤ Vu"), combination, Kind::kElementEnd, 3, false, "1200.0",
                        "1000.0", "kN", Utf8(u8"不通过")},
                       {Utf8(u8"抗剪截面尺寸 γ0·Vd ≤ 上限"), combination, Kind::kElementEnd, 3, false, "1200.0",
                        "3000.0", "kN", Utf8(u8"通过")}},
                      "shear");

    VnData::VnStageSupportDisEngaging uplift;
    for (const auto& [id, smallest] : {std::pair{1, 2.9e6}, std::pair{13, -4.0e5}}) {
        VnData::VnSupportDisEngaging& record = uplift.m_vecSupport.emplace_back();
        record.m_nSupportID = id;
        record.m_strMinComb = "基本组合";
        record.m_dMin = smallest;
    }
    ExpectSummaryRows(SummaryRows(u8"支座脱空", {{&uplift, u8"支座脱空"}}),
                      {{Utf8(u8"最小支座反力 (向上为正)"), Utf8(u8"基本组合 MIN_QZ"), Kind::kSupport, 13, true,
                        "-400.0", "0.0", "kN", Utf8(u8"不通过")}},
                      "uplift");

    const VnData::StageShearStrength none;
    ExpectSummaryRows(SummaryRows(u8"斜截面强度", {{&none, u8"基本组合"}}),
                      {{Utf8(u8"斜截面抗剪承载力 γ0·Vd ≤ Vu"), "", Kind::kNone, 0, true, "", "", "kN",
                        Utf8(u8"不作判断: 没有计算出抗力的截面")}},
                      "no shear");
}

// A crack width the code gives no permitted width for is no verdict; with
// one, the widest crack over its permitted width governs, in mm.
TEST(OperationCheckSummary, ACrackWidthWithoutAPermittedWidthIsNoVerdict) {
    VnData::StageCrack block;
    VnData::CrackPair& pair = block.m_mapCrack[8][11];
    pair.m_Left.m_dPermit = pair.m_Right.m_dPermit = VnData::Crack::kNoPermitted;
    pair.m_Left.m_dWidth[1] = 0.00015;
    const std::string none = Summary(u8"裂缝宽度", {{&block, u8"频遇组合"}});
    EXPECT_EQ(none, Utf8(u8"    规范未给出允许裂缝宽度, 不作判断\n"));
    EXPECT_EQ(none.find(Utf8(u8"通过")), std::string::npos);

    pair.m_Left.m_dPermit = pair.m_Right.m_dPermit = 0.0002;
    pair.m_Right.m_dWidth[1] = 0.00018;
    const std::string text = Summary(u8"裂缝宽度", {{&block, u8"频遇组合"}});
    EXPECT_NE(text.find(Utf8(u8"控制截面: 单元 11 右端 下缘 (频遇组合, MAX_MY)\n    裂缝宽度 Wcr = 0.180 mm, "
                             u8"允许值 0.200 mm, 通过\n")),
              std::string::npos)
        << text;
}

// An end without bars, whose width the checker marks 1 m and fails, does
// not hide the widest computed crack: 0.39 mm 2.5 m further against 0.20
// mm governs (0.39 / 0.20 = 1.95), and the end not computed is counted and
// named on a line of its own, neither passed nor governing.
TEST(OperationCheckSummary, AnEndWithoutAComputedWidthNeverHidesTheWorstComputedOne) {
    VnData::StageCrack block;
    VnData::CrackPair& end = block.m_mapCrack[8][1];
    VnData::CrackPair& span = block.m_mapCrack[8][2];
    for (VnData::Crack* crack : {&end.m_Left, &end.m_Right, &span.m_Left, &span.m_Right}) crack->m_dPermit = 0.0002;
    end.m_Left.m_dWidth[1] = 1.0;  // m: not computed
    end.m_Left.m_bOK[1] = 0;
    span.m_Right.m_dWidth[1] = 0.00039;
    span.m_Right.m_bOK[1] = 0;
    span.m_Left.m_dWidth[1] = 0.00012;
    const std::string text = Summary(u8"裂缝宽度", {{&block, u8"频遇组合"}});
    EXPECT_EQ(text, Utf8(u8"    控制截面: 单元 2 右端 下缘 (频遇组合, MAX_MY)\n"
                         u8"    裂缝宽度 Wcr = 0.390 mm, 允许值 0.200 mm, 不通过\n"
                         u8"    未计算: 单元 1 左端 (共 1 个截面); 未能算出裂缝宽度 (记录以 1 m 标记), 不作通过\n"));
}

// A torsion record left at its defaults was never calculated, and a
// calculated end in N·m, N and Pa, passing everything, is summarised in
// kN·m, kN and MPa with the record's verdicts.
TEST(OperationCheckSummary, TorsionSummarisesOnlyCalculatedEnds) {
    VnData::StageTorsionStrength block;
    block.m_mapElement[2][9] = VnData::ElementTorsionStrength();
    EXPECT_EQ(Summary(u8"抗扭强度", {{&block, u8"基本组合"}}), Utf8(u8"    没有计算出抗力的截面, 不作判断\n"));

    VnData::SectTorsionStrength& passed = block.m_mapElement[2][9].m_Left;
    passed.m_dTorsionCapacity = 1.25e6;
    passed.m_dShearCapacity = 2.5e6;
    passed.m_dTorsionStress = 1.5e6;
    passed.m_dUpperLimit = 3.6e6;
    passed.m_dStrengthRatio = 1.2;
    const std::string calculated = Summary(u8"抗扭强度", {{&block, u8"基本组合"}});
    EXPECT_NE(calculated.find(Utf8(u8"控制截面: 单元 9 左端 (基本组合, MAX_T)\n    抗扭承载力 Tu = 1250.0 kN·m, "
                                   u8"剪扭构件抗剪承载力 Vu = 2500.0 kN, 剪扭应力 1.500 MPa, 上限 3.600 MPa, "
                                   u8"强度比 ζ = 1.200; 抗扭通过, 抗剪通过, 上限通过, 强度比通过\n")),
              std::string::npos)
        << calculated;
}

// The checker's 400 × 600 C30 rectangle under T = 40 kN·m (core 340 × 540,
// hoops Φ10 at 100, 6Φ16) resists Tu = 71.51 kN·m at τ = 1.0714 MPa
// against 0.51·√30 = 2.7934 MPa, ζ = 0.8727 (worked out in the checker's
// torsion tests). Made a box of 30 mm webs, thinner than 0.1·h = 60 mm,
// the 2018 highway code gives no βa for it: the engine answers "本规范的该项
// 计算未收录". In every envelope and combination the box is told not
// computed, once, and not failed; the rectangle's verdict stands alone, and
// without it the kind has no verdict.
TEST(OperationCheckSummary, ATorsionSectionTheEngineDoesNotCoverIsNotComputedNotFailed) {
    ShearCheckFixture fixture;
    fixture.section.m_vecTorsion = {Vn::TorsionSection()};
    Vn::TorsionSection& torsion = fixture.section.m_vecTorsion.front();
    torsion.m_dHeight = 600;
    torsion.m_dWidth = 400;
    torsion.m_dCoreWidth = 340;
    torsion.m_dCoreHeight = 540;
    torsion.m_Material = torsion.m_HoopMaterial = VND_MatInfo("HRB400", VND_MAT_BAR);
    torsion.m_dHoopDiameter = 10;
    torsion.m_dHoopSpacing = 100;
    torsion.m_vecValue1 = {16};
    torsion.m_vecValue2 = {6};
    VnData::SectTorsionCalcOption option;
    option.m_Force[3] = 4e4;
    option.m_dCoef[0] = option.m_dCoef[1] = 1.0;
    option.m_nCodeID = GuiFanConst::CAL_JTG_3362_2018;
    VnData::StageTorsionStrength block;
    VnData::SectTorsionStrength& rectangle = block.m_mapElement[2][8].m_Left;
    ASSERT_TRUE(fixture.checker.GetSectTorsion(&fixture.section, option, rectangle));

    torsion.m_nType = Vn::TorsionSection::SECTION_BOX;
    torsion.m_dWebThickness = 30;
    torsion.m_dTopThickness = torsion.m_dBottomThickness = 100;
    VnData::StageTorsionStrength boxes;
    for (auto& map : boxes.m_mapElement) {
        VnData::SectTorsionStrength& box = map[9].m_Right;
        EXPECT_FALSE(fixture.checker.GetSectTorsion(&fixture.section, option, box));
    }
    const CString uncovered = codepage::Utf8ToGbk(Utf8(u8"本规范的该项计算未收录")).c_str();
    const std::vector<CString> warnings = fixture.sink.Texts(hostlink::kMessageWarning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [&](const CString& text) { return text.Find(uncovered) >= 0; }));
    block.m_mapElement[3][9] = boxes.m_mapElement[3][9];

    const std::string uncomputed = Utf8(u8"    未计算: 单元 9 右端 (共 1 个截面); 设计规范引擎未给出其抗扭结果, 不作判断, "
                                        u8"原因见计算时各截面\"抗扭承载力计算单元=…\"的警告\n");
    const std::string both =
        Summary(u8"抗扭强度", {{&block, u8"基本组合"}, {&boxes, u8"基本组合"}, {&boxes, u8"频遇组合"}});
    EXPECT_EQ(both, Utf8(u8"    控制截面: 单元 8 左端 (基本组合, MAX_T)\n    抗扭承载力 Tu = 71.5 kN·m, "
                         u8"剪扭构件抗剪承载力 Vu = 273.1 kN, 剪扭应力 1.071 MPa, 上限 2.793 MPa, 强度比 ζ = 0.873; "
                         u8"抗扭通过, 抗剪通过, 上限通过, 强度比通过\n") +
                        uncomputed);

    // A failing computed end still governs beside the uncomputed one.
    option.m_Force[3] = 8e4;
    torsion.m_nType = Vn::TorsionSection::SECTION_RECTANGLE;
    torsion.m_dWebThickness = torsion.m_dTopThickness = torsion.m_dBottomThickness = 0;
    ASSERT_TRUE(fixture.checker.GetSectTorsion(&fixture.section, option, rectangle));
    const std::string failing = Summary(u8"抗扭强度", {{&block, u8"基本组合"}});
    EXPECT_NE(failing.find(Utf8(u8"抗扭不通过")), std::string::npos) << failing;
    EXPECT_TRUE(failing.ends_with(uncomputed)) << failing;

    EXPECT_EQ(Summary(u8"抗扭强度", {{&boxes, u8"基本组合"}}),
              Utf8(u8"    没有计算出抗力的截面, 不作判断\n") + uncomputed);
}

// The principal stresses' block of one combination: each element's left
// end holds a sub-section whose governing points give the compression and
// the tension (Pa, tension negative).
struct PrincipalAt {
    unsigned element;
    double compression;
    double tension;
};

VnData::VnStructElasticMainStress PrincipalBlock(const std::vector<PrincipalAt>& ends) {
    VnData::VnStructElasticMainStress block;
    for (const PrincipalAt& end : ends) {
        VnData::VnEnvelopMainStress& envelope = block.m_mapElement[end.element].m_mapLeftEnvelop[1];
        envelope.m_Compressive.m_strName = codepage::Utf8ToGbk(Utf8(u8"顶板上缘")).c_str();
        envelope.m_Compressive.m_Stress.m_dCompressive = end.compression;
        envelope.m_Tensile.m_strName = codepage::Utf8ToGbk(Utf8(u8"腹板")).c_str();
        envelope.m_Tensile.m_Stress.m_dTensile = end.tension;
    }
    return block;
}

// Limits by hand for C50 (fck 32.4, ftk 2.65 MPa): 0.6·fck = 19.44 MPa of
// principal compression under the standard combination, 0.4·ftk = 1.06 MPa
// of principal tension under the frequent one, and a tension limit of 0
// under the quasi-permanent one; none other.
host::StressLimit HandLimit(unsigned, bool, int, const CString& quantity, const CString& combination) {
    const std::string asked = codepage::GbkToUtf8(quantity.GetString());
    const std::string under = codepage::GbkToUtf8(combination.GetString());
    host::StressLimit limit;
    limit.grade = "C50";
    const auto set = [&](const char* formula, double value) {
        limit.found = true;
        limit.formula = formula;
        limit.value = value;
    };
    if (asked == Utf8(u8"主压应力") && under == Utf8(u8"标准组合")) set("0.6*fck", 19.44);
    if (asked == Utf8(u8"主拉应力") && under == Utf8(u8"频遇组合")) set("0.4*ftk", 1.06);
    if (asked == Utf8(u8"主拉应力") && under == Utf8(u8"准永久组合")) set("0", 0.0);
    return limit;
}

// A fully prestressed member's tension under the frequent combination: the
// factor 0.80 of its crack check (cast in segments), and no fixed limit.
host::StressLimit CrackCheckLimit(unsigned, bool, int, const CString& quantity, const CString& combination) {
    host::StressLimit limit;
    if (codepage::GbkToUtf8(quantity.GetString()) != Utf8(u8"拉应力") ||
        codepage::GbkToUtf8(combination.GetString()) != Utf8(u8"频遇组合"))
        return limit;
    limit.grade = "C50";
    limit.precompressionFactor = 0.80;
    limit.precompressionClause = "JTG 3362-2018 6.3.1-2";
    limit.unjudged = codepage::Utf8ToGbk(Utf8(u8"没有预加力的单项应力")).c_str();
    return limit;
}

std::string PrincipalSummary(const Blocks& blocks) {
    return SummaryLines(host::MakeStressSummary(codepage::Utf8ToGbk(Utf8(u8"截面主应力")).c_str(), HandLimit), blocks);
}

// Each extreme is judged against the limit of its own combination: the
// standard combination's 20 MPa of principal compression fails 19.44 MPa,
// the frequent one's 1.0 MPa of principal tension passes 1.06 MPa, and
// neither is judged where its combination has no limit of its quantity.
// The failing extreme governs the kind though the passing tension is the
// nearer to its limit (0.943 against 1.029 of its limit).
TEST(OperationCheckSummary, EachStressIsJudgedAgainstTheLimitOfItsCombinationAndAFailureGoverns) {
    const VnData::VnStructElasticMainStress standard = PrincipalBlock({{3, 20.0e6, -0.5e6}, {4, 12.0e6, -0.2e6}});
    const VnData::VnStructElasticMainStress frequent = PrincipalBlock({{3, 18.0e6, -1.0e6}});
    const std::string text = PrincipalSummary({{&standard, u8"标准组合"}, {&frequent, u8"频遇组合"}});
    EXPECT_NE(text.find(Utf8(u8"    标准组合: 最大主压应力 σcp = 20.000 MPa (单元 3 左端 应力点 顶板上缘), "
                             u8"主压应力限值 0.6*fck = 19.440 MPa (C50), 不通过; 最大主拉应力 σtp = -0.500 MPa "
                             u8"(单元 3 左端 应力点 腹板), 规范数据未给出主拉应力限值 (压为正)\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(Utf8(u8"    频遇组合: 最大主压应力 σcp = 18.000 MPa (单元 3 左端 应力点 顶板上缘), "
                             u8"规范数据未给出主压应力限值; 最大主拉应力 σtp = -1.000 MPa (单元 3 左端 应力点 腹板), "
                             u8"主拉应力限值 0.4*ftk = 1.060 MPa (C50), 即 σtp ≥ -1.060 MPa, 通过 (压为正)\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(Utf8(u8"    结论: 不通过, 控制: 标准组合 最大主压应力 σcp = 20.000 MPa (单元 3 左端 应力点 顶板上缘); "
                             u8"规范数据未给出限值的项不作判断\n")),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(Utf8(u8"结果块不含结论")), std::string::npos) << text;

    // Passing alone, the tension nearest its limit governs; without any
    // limit nothing is judged.
    const VnData::VnStructElasticMainStress easy = PrincipalBlock({{3, 10.0e6, -0.5e6}});
    const std::string passing = PrincipalSummary({{&easy, u8"标准组合"}, {&frequent, u8"频遇组合"}});
    EXPECT_NE(passing.find(Utf8(u8"    结论: 通过, 控制: 频遇组合 最大主拉应力 σtp = -1.000 MPa")), std::string::npos)
        << passing;
    const std::string none = PrincipalSummary({{&easy, u8"基本组合"}});
    EXPECT_EQ(none.substr(none.find('\n') + 1), Utf8(u8"    结果块不含结论, 汇总不作判断\n")) << none;
}

// A zero limit of tension is a limit: any tension fails it, a stress of
// compression passes it.
TEST(OperationCheckSummary, AZeroTensionLimitFailsAnyTension) {
    const struct {
        double tension;  // Pa
        const char8_t* verdict;
    } rows[] = {{-0.01e6, u8"不通过"}, {0.3e6, u8"通过"}, {0.0, u8"通过"}};
    for (const auto& row : rows) {
        const VnData::VnStructElasticMainStress block = PrincipalBlock({{7, 5.0e6, row.tension}});
        const std::string text = PrincipalSummary({{&block, u8"准永久组合"}});
        // A figure that rounds to zero prints as 0.
        char value[32];
        std::snprintf(value, sizeof value, "%.3f", row.tension / 1e6);
        const std::string shown = row.tension == 0.0 ? std::string("0") : std::string(value);
        const std::string judged = Utf8(u8"σtp = ") + shown +
                                   Utf8(u8" MPa (单元 7 左端 应力点 腹板), 主拉应力限值 0 = 0 MPa (C50), "
                                        u8"即 σtp ≥ 0 MPa, ") +
                                   Utf8(row.verdict) + " ";
        EXPECT_NE(text.find(judged), std::string::npos) << text;
        EXPECT_NE(text.find(Utf8(u8"    结论: ") + Utf8(row.verdict) + ","), std::string::npos) << text;
    }
}

// Element 1's two ends, each with a top point 1 and a bottom point 2 of
// concrete, under the names given (GBK), none by default.
void AddConcretePoints(VnData::SubStageStressSection& sections, const CString& top = "",
                       const CString& bottom = "") {
    sections.Init(1);
    auto* element = new VnData::StressElementSection;
    for (std::unique_ptr<CVnStressPointSection>* end : {&element->m_pLeft, &element->m_pRight}) {
        *end = std::make_unique<CVnStressPointSection>();
        for (const auto& [id, z] : {std::pair(1, 900.0), std::pair(2, -900.0)}) {
            Vn::VnStressPoint point(id, id == 1 ? top : bottom, 1);
            point.m_dZ = z;
            point.m_MatInfo.m_MatType = VND_MAT_CONCRETE;
            (*end)->m_vecPoint.push_back(point);
        }
    }
    sections.SetAt(1, element);
}

// The frequent combination's smallest stresses (Pa) of element 1's points
// and the two prestress cases' stresses there (Pa, compression positive).
struct PointStresses {
    bool left;
    int point;
    double combined;
    double construction;
    double operation;
};

// The crack check of a fully prestressed member, σst − 0.80·σpc ≤ 0 read as
// σ ≥ 0.20·σpc, with σpc the two prestress cases added: at the left bottom
// point σ = 1.5 MPa against 0.20 × (9 + 1) = 2.0 MPa fails (σst = 8.5 MPa
// over 0.80 × 10 = 8 MPa) and governs; the right bottom point's 2.5 MPa
// passes 2.0 MPa, the top's 3.0 MPa passes 0.20 × 2 = 0.4 MPa.
TEST(OperationCheckSummary, AFullyPrestressedCrackCheckJudgesEachPointAgainstItsPrecompression) {
    VnData::SubStageStressSection sections;
    AddConcretePoints(sections);
    const auto run = [&](const std::vector<PointStresses>& rows, bool withPrestress) {
        VnData::VnStructElasticCombStress combined;
        VnData::VnStructElasticSingleStress construction, operation;
        auto* element = new VnData::VnElementElasticCombStress;
        auto* first = new VnData::VnElementElasticSingleStress;
        auto* second = new VnData::VnElementElasticSingleStress;
        for (auto* points : {&element->m_LeftPoints, &element->m_RightPoints}) points->Init(2);
        for (auto* points : {&first->m_LeftPoints, &first->m_RightPoints, &second->m_LeftPoints, &second->m_RightPoints})
            points->Init(2);
        for (const PointStresses& row : rows) {
            VnData::Stress stress(false);
            auto* record = new VnData::VnPointElasticCombStress;
            stress.SigmaX() = row.combined + 1e6;
            record->SetCombStress(1, stress, 0.0);
            stress.SigmaX() = row.combined;
            record->SetCombStress(2, stress, 0.0);
            (row.left ? element->m_LeftPoints : element->m_RightPoints).SetAt(row.point, record);
            for (const auto& [block, value] : {std::pair(first, row.construction), std::pair(second, row.operation)}) {
                auto* single = new VnData::VnPointElasticSingleStress;
                stress.SigmaX() = value;
                single->SetSingleStress(stress, 0.0);
                (row.left ? block->m_LeftPoints : block->m_RightPoints).SetAt(row.point, single);
            }
        }
        combined.SetAt(1, element);
        construction.SetAt(1, first);
        operation.SetAt(1, second);
        auto summary = host::MakeStressSummary(codepage::Utf8ToGbk(Utf8(u8"截面应力")).c_str(), CrackCheckLimit);
        summary->TakeStressPoints(sections);
        if (withPrestress) summary->TakePrestress({&construction, &operation});
        return SummaryLines(std::move(summary), {{&combined, u8"频遇组合"}});
    };
    const std::string failing = run({{true, 1, 3.0e6, 1.5e6, 0.5e6}, {true, 2, 1.5e6, 9.0e6, 1.0e6},
                                     {false, 2, 2.5e6, 9.0e6, 1.0e6}},
                                    true);
    EXPECT_NE(failing.find(Utf8(u8"最小正应力 σmin = 1.500 MPa (单元 1 左端 应力点 2), 按该点预压应力的抗裂验算见下行 (压为正)\n"
                                u8"    频遇组合正截面抗裂: σst - 0.80σpc ≤ 0 (JTG 3362-2018 6.3.1-2), 即 σ ≥ 0.20σpc; "
                                u8"控制: 单元 1 左端 应力点 2, σ = 1.500 MPa, σpc = 10.000 MPa, 0.20σpc = 2.000 MPa, 不通过\n"
                                u8"    结论: 不通过, 控制: 频遇组合 正截面抗裂 σ = 1.500 MPa (单元 1 左端 应力点 2)")),
              std::string::npos)
        << failing;

    // Passing, the smallest margin governs the check: the left bottom's
    // 2.4 − 2.0 = 0.4 MPa against the right's 0.5 MPa.
    const std::string passing = run({{true, 2, 2.4e6, 9.0e6, 1.0e6}, {false, 2, 2.5e6, 9.0e6, 1.0e6}}, true);
    EXPECT_NE(passing.find(Utf8(u8"控制: 单元 1 左端 应力点 2, σ = 2.400 MPa, σpc = 10.000 MPa, 0.20σpc = 2.000 MPa, 通过\n"
                                u8"    结论: 通过, 控制: 频遇组合 正截面抗裂")),
              std::string::npos)
        << passing;

    // Without the prestress's stresses the check is not judged, and the
    // line says why.
    const std::string without = run({{true, 2, 1.5e6, 9.0e6, 1.0e6}}, false);
    EXPECT_NE(without.find(Utf8(u8"σmin = 1.500 MPa (单元 1 左端 应力点 2), 没有预加力的单项应力 (压为正)\n")), std::string::npos)
        << without;
    EXPECT_EQ(without.find(Utf8(u8"正截面抗裂")), std::string::npos) << without;

    // Where the section names its points, the lines name the point beside
    // its number, as the principal stresses' lines call it.
    AddConcretePoints(sections, codepage::Utf8ToGbk(Utf8(u8"顶板上缘")).c_str(),
                      codepage::Utf8ToGbk(Utf8(u8"底板下缘")).c_str());
    const std::string named = run({{true, 1, 3.0e6, 1.5e6, 0.5e6}, {true, 2, 1.5e6, 9.0e6, 1.0e6}}, true);
    EXPECT_NE(named.find(Utf8(u8"最大正应力 σmax = 4.000 MPa (单元 1 左端 应力点 1 顶板上缘)")), std::string::npos)
        << named;
    EXPECT_NE(named.find(Utf8(u8"控制: 单元 1 左端 应力点 2 底板下缘, σ = 1.500 MPa")), std::string::npos) << named;
    EXPECT_NE(named.find(Utf8(u8"控制: 频遇组合 正截面抗裂 σ = 1.500 MPa (单元 1 左端 应力点 2 底板下缘)")),
              std::string::npos)
        << named;
}

// The standard combination's normal stresses of element 1's concrete
// points: the largest and the smallest of each (Pa, compression positive).
struct NormalAt {
    bool left;
    int point;
    double largest;
    double smallest;
};

// Limits that differ between the ends of element 1, as those of a
// construction stage whose concrete is younger at the left end: 0.70·f'ck
// and 1.15·f'tk of C50 at 7 days (f'cu = 50·e^-0.25 = 38.94 MPa, between
// C35 and C40: f'ck = 26.079, f'tk = 2.358 MPa) and at 17 days (f'cu =
// 46.58 MPa: f'ck = 30.485, f'tk = 2.554 MPa).
host::StressLimit EndLimit(unsigned, bool left, int, const CString& quantity, const CString&) {
    const bool compression = codepage::GbkToUtf8(quantity.GetString()) == Utf8(u8"压应力");
    host::StressLimit limit;
    limit.found = true;
    limit.formula = compression ? "0.7*fck" : "1.15*ftk";
    limit.grade = left ? "C50 7 d" : "C50 17 d";
    limit.value = compression ? (left ? 18.255 : 21.339) : (left ? 2.711 : 2.937);
    return limit;
}

std::string EndLimitSummary(const std::vector<NormalAt>& rows) {
    VnData::SubStageStressSection sections;
    AddConcretePoints(sections);
    VnData::VnStructElasticCombStress combined;
    auto* element = new VnData::VnElementElasticCombStress;
    for (auto* points : {&element->m_LeftPoints, &element->m_RightPoints}) points->Init(2);
    for (const NormalAt& row : rows) {
        VnData::Stress stress(false);
        auto* record = new VnData::VnPointElasticCombStress;
        stress.SigmaX() = row.largest;
        record->SetCombStress(1, stress, 0.0);
        stress.SigmaX() = row.smallest;
        record->SetCombStress(2, stress, 0.0);
        (row.left ? element->m_LeftPoints : element->m_RightPoints).SetAt(row.point, record);
    }
    combined.SetAt(1, element);
    auto summary = host::MakeStressSummary(codepage::Utf8ToGbk(Utf8(u8"截面应力")).c_str(), EndLimit);
    summary->TakeStressPoints(sections);
    return SummaryLines(std::move(summary), {{&combined, u8"标准组合"}});
}

// Where the limits differ from end to end, the largest stress need not be
// the one nearest its limit: each point is judged against its own end's
// limit, and the point nearest it is named and governs when it is not the
// extreme. The right end's 20 MPa is the largest and passes its 21.339 MPa;
// the left end's 18.25 MPa passes its own 18.255 MPa, 18.26 MPa fails it,
// and either governs.
TEST(OperationCheckSummary, EachNormalStressIsJudgedAgainstTheLimitOfItsOwnEnd) {
    const struct {
        double left;  // MPa at the left end's bottom point
        const char8_t* verdict;
    } rows[] = {{18.25, u8"通过"}, {18.26, u8"不通过"}};
    for (const auto& row : rows) {
        const std::string text =
            EndLimitSummary({{false, 1, 20.0e6, -2.5e6}, {true, 2, row.left * 1e6, 1.0e6}});
        char value[16];
        std::snprintf(value, sizeof value, "%.3f", row.left);
        EXPECT_NE(text.find(Utf8(u8"    标准组合: 最大正应力 σmax = 20.000 MPa (单元 1 右端 应力点 1), 压应力限值 0.7*fck = "
                                 u8"21.339 MPa (C50 17 d), 通过; 最小正应力 σmin = -2.500 MPa (单元 1 右端 应力点 1), "
                                 u8"拉应力限值 1.15*ftk = 2.937 MPa (C50 17 d), 即 σmin ≥ -2.937 MPa, 通过 (压为正)\n"
                                 u8"    标准组合最接近压应力限值: σ = ") +
                            value +
                            Utf8(u8" MPa (单元 1 左端 应力点 2), 压应力限值 0.7*fck = 18.255 MPa (C50 7 d), ") +
                            Utf8(row.verdict) + "\n" + Utf8(u8"    结论: ") + Utf8(row.verdict) +
                            Utf8(u8", 控制: 标准组合 最接近压应力限值 σ = ") + value +
                            Utf8(u8" MPa (单元 1 左端 应力点 2)\n")),
                  std::string::npos)
            << text;
    }
    // A young end whose stress is also the largest needs no second line;
    // the older end's tension past its 2.937 MPa fails though the young
    // end's limit is the smaller.
    const std::string alone = EndLimitSummary({{false, 1, 10.0e6, -2.95e6}, {true, 2, 17.0e6, 1.0e6}});
    EXPECT_EQ(alone.find(Utf8(u8"最接近")), std::string::npos) << alone;
    EXPECT_NE(alone.find(Utf8(u8"即 σmin ≥ -2.937 MPa, 不通过 (压为正)\n    结论: 不通过, 控制: 标准组合 最小正应力")),
              std::string::npos)
        << alone;
}

// Element 1's two ends, each with a concrete point 1 and tendon points 2
// (a strand) and 3 (a threaded bar).
void AddTendonPoints(VnData::SubStageStressSection& sections) {
    sections.Init(1);
    auto* element = new VnData::StressElementSection;
    for (std::unique_ptr<CVnStressPointSection>* end : {&element->m_pLeft, &element->m_pRight}) {
        *end = std::make_unique<CVnStressPointSection>();
        for (const auto& [id, grade] : {std::pair(1, "C50"), std::pair(2, "S1860"), std::pair(3, "PSB785")}) {
            Vn::VnStressPoint point(id, "P", 1);
            point.m_MatInfo.m_MatType = id == 1 ? VND_MAT_CONCRETE : VND_MAT_PRESTRESS;
            point.m_MatInfo.m_strName = grade;
            if (id != 1) point.EnableSteel(true);
            (*end)->m_vecPoint.push_back(point);
        }
    }
    sections.SetAt(1, element);
}

// 0.65 × 1860 = 1209 MPa for the strand, 0.75 × 785 = 588.75 MPa for the
// threaded bar, under the standard combination alone.
host::TendonLimit HandTendonLimit(unsigned, const CString& grade, const CString& combination) {
    host::TendonLimit limit;
    if (codepage::GbkToUtf8(combination.GetString()) != Utf8(u8"标准组合")) return limit;
    limit.checked = true;
    limit.found = true;
    const bool strand = grade == "S1860";
    limit.formula = strand ? "0.65*fpk" : "0.75*fpk";
    limit.value = strand ? 1209.0 : 588.75;
    return limit;
}

// The records' smallest stresses (Pa, tension negative) of element 1's
// points: the concrete's is never a tendon's; a tendon point is compared
// with the limit of its own steel, at its limit not past it, and the bar
// past its limit governs though the strand's tension is the larger. As the
// records hold σpe alone, the kind gives no verdict on σpe + σp. A
// combination the code does not check the tendons under is left out.
TEST(OperationCheckSummary, EachTendonPointIsComparedWithTheLimitOfItsSteel) {
    VnData::SubStageStressSection sections;
    AddTendonPoints(sections);
    const auto block = [](const std::vector<std::pair<int, double>>& rows) {
        auto combined = std::make_unique<VnData::VnStructElasticCombStress>();
        auto* element = new VnData::VnElementElasticCombStress;
        for (auto* points : {&element->m_LeftPoints, &element->m_RightPoints}) points->Init(3);
        for (const auto& [point, value] : rows) {
            VnData::Stress stress(false);
            auto* record = new VnData::VnPointElasticCombStress;
            stress.SigmaX() = value + 20e6;
            record->SetCombStress(1, stress, 0.0);
            stress.SigmaX() = value;
            record->SetCombStress(2, stress, 0.0);
            element->m_RightPoints.SetAt(point, record);
        }
        combined->SetAt(1, element);
        return combined;
    };
    const auto run = [&](const Blocks& blocks) {
        auto summary = host::MakeTendonStressSummary(HandTendonLimit);
        summary->TakeStressPoints(sections);
        return SummaryLines(std::move(summary), blocks);
    };
    const auto failing = block({{1, -1500e6}, {2, -1209e6}, {3, -600e6}});
    const auto frequent = block({{2, -1300e6}});
    const std::string text = run({{failing.get(), u8"标准组合"}, {frequent.get(), u8"频遇组合"}});
    EXPECT_EQ(text, Utf8(u8"    标准组合: 最大钢束拉应力 σpe = 1209.000 MPa (单元 1 右端 应力点 2, S1860), "
                         u8"σpe + σp 的限值 0.65*fpk = 1209.000 MPa, σpe 未超过限值\n"
                         u8"    不作判断: 组合记录中钢束应力点的应力只含有效预应力 σpe, 未含作用在钢束处的应力增量 "
                         u8"σp = αEP·σkt, 无从验算 σpe + σp; 控制: 标准组合 σpe = 600.000 MPa (单元 1 右端 应力点 3, "
                         u8"PSB785), 限值 588.750 MPa, σpe 已超过限值\n"));

    // Within their limits, the point nearest its limit governs: the bar's
    // 580 of 588.75 MPa before the strand's 1100 of 1209 MPa.
    const auto passing = block({{2, -1100e6}, {3, -580e6}});
    EXPECT_NE(run({{passing.get(), u8"标准组合"}})
                  .find(Utf8(u8"; 控制: 标准组合 σpe = 580.000 MPa (单元 1 右端 应力点 3, PSB785), 限值 588.750 MPa, "
                             u8"σpe 未超过限值\n")),
              std::string::npos);
    EXPECT_EQ(run({{frequent.get(), u8"频遇组合"}}), Utf8(u8"    结果块中没有规范验算的钢束应力点, 不作判断\n"));
}

}  // namespace
