// The shipped box girder's operation summary and calculation report: each
// check kind's governing place and verdict.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "host/demo/SampleBridgeFixture.h"
#include "modelkeeper/cases/records/VnStressPoint.h"
#include "resulthub/records/strengths/StageShearStrength.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"

namespace {

using namespace sample_bridge;

// The post-processing's summary names the operation stage's actions that
// its combinations take: the weight, the deck's load, the prestress's total
// and secondary effects, the shrinkage and creep, the lane load with its
// impact and the four temperatures; the prestress's primary effects apart,
// which the combinations take only within the total (the stress blocks'
// combination factors give them 0); then, for each check kind of the operation
// stage, its combinations; the normal-section strength with its
// governing end and that end's resistance as the block's record holds it,
// and a verdict from the record (the other kinds' lines are tested apart),
// and the kinds without blocks as not computed, never as passed. The
// calculation book in the model's "计算书" folder opens with the same
// summary, and its appendix frames each block with its path.
TEST_F(SampleBridge, PostProcessingSummarisesTheChecksAndWritesTheCalculationReport) {
    const std::string& out = Run("postprocess").out;
    const std::string head = Utf8(u8"  正截面抗弯承载力: 基本组合\n    控制截面: 单元 ");
    const std::size_t governing = out.find(head);
    ASSERT_NE(governing, std::string::npos) << out;
    unsigned element = 0;
    char side[8] = {};
    char slot[16] = {};
    double resistance = 0.0;
    const std::string format = Utf8(u8"%u %3s端 (基本组合, %6s)\n    抗力 Mu = %lf kN·m");
    ASSERT_EQ(std::sscanf(out.c_str() + governing + head.size(), format.c_str(), &element, side, slot, &resistance), 4)
        << out;
    const std::string file = "d/" + kBridge + "/" + kBridge + "/" + Utf8(u8"计算结果") + "/" + kBridge + ".vn";
    const HostRun printed = RunHost(folder_->path(), {"results", file, Utf8(u8"\\运营\\0\\正截面强度\\基本组合")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::size_t block = printed.out.find("<" + std::string(slot) + ">");
    ASSERT_NE(block, std::string::npos) << slot;
    const std::size_t record = printed.out.find(Utf8(u8"<单元 ID=\"") + std::to_string(element) + "\">", block);
    ASSERT_NE(record, std::string::npos);
    const std::size_t end = printed.out.find(std::string(side) == Utf8(u8"左") ? Utf8(u8"<左截面>") : Utf8(u8"<右截面>"), record);
    const double stored = TaggedNumber(printed.out, end, std::string(slot) == "MAX_MY" ? "My1" : "My2") / 1e3;
    EXPECT_NEAR(resistance, stored, 0.05);
    for (const char8_t* line : {
             u8"运营阶段验算汇总 (三跨预应力连续箱梁):\n"
             u8"  组合所含作用: 结构重力, 预应力总效应_运营阶段, 预应力次效应_运营阶段, "
             u8"预应力总效应_施工阶段, 预应力次效应_施工阶段, 收缩_运营阶段, 收缩_施工阶段, "
             u8"徐变_运营阶段, 徐变_施工阶段, 汽车, 汽车_汽车冲击力, 日照正温差, 日照反温差, 整体升温, 整体降温, 二期恒载\n"
             u8"  已算出而不单独计入组合的作用 (组合取预应力的总效应或次效应): "
             u8"预应力主效应_运营阶段, 预应力主效应_施工阶段\n",
             u8"  斜截面抗剪承载力: 基本组合\n    ",
             u8"  抗扭承载力: 基本组合\n    没有计算出抗力的截面, 不作判断\n",
             u8"  正截面应力 (抗裂与压应力): 标准组合, 频遇组合\n",
         })
        EXPECT_NE(out.find(Utf8(line)), std::string::npos) << Utf8(line) << "\n" << out;
    // Every action of the operation stage is computed now.
    EXPECT_EQ(out.find(Utf8(u8"未计算的作用")), std::string::npos) << out;
    const fs::path report = folder_->path() / "d" / kBridge / kBridge / Utf8(u8"计算书") / Utf8(u8"运营阶段验算.xml");
    // The message names the file as this system spells its paths.
    const std::string& messages = Run("postprocess").err;
    const std::string written = (fs::path("d") / kBridge / kBridge / Utf8(u8"计算书") / Utf8(u8"运营阶段验算.xml")).string();
    EXPECT_NE(messages.find(Utf8(u8"报告写入 \"") + written + "\""), std::string::npos) << messages.substr(0, 2000);
    const std::string text = codepage::GbkToUtf8(ReadBytes(report));
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n<", 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.find(Utf8(u8"<行>  抗扭承载力: 基本组合</行>")), std::string::npos);
    // The blocks stand in the book's appendix beside it, under the same
    // title. The ratio block's ratios are fractions and its minimums percent
    // (the class A variant's 0.0030768 beside 0.3), the shear block's crack
    // angle radians (-2.48 at 0.5 m): the units line names each.
    EXPECT_EQ(text.find(Utf8(u8"<结果块 ")), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 8), "</Root>\n");
    const std::string appendix =
        codepage::GbkToUtf8(ReadBytes(report.parent_path() / Utf8(u8"运营阶段验算_附录.xml")));
    EXPECT_EQ(appendix.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n<", 0), 0u) << appendix.substr(0, 200);
    EXPECT_NE(appendix.find(Utf8(u8"<单位>结果块中的数值单位: 力 N, 弯矩 N·m, 应力 Pa, 截面尺寸、坐标和长度 mm, 角度 rad; "
                             u8"配筋率为比值, 最小配筋率为百分数; 安全系数和各系数无量纲; 汇总中的单位如各行所注</单位>")),
              std::string::npos);
    EXPECT_NE(appendix.find(Utf8(u8"<结果块 路径=\"\\运营\\0\\正截面强度\\基本组合\">")), std::string::npos);
    EXPECT_EQ(appendix.substr(appendix.size() - 8), "</Root>\n");
}

// The support uplift is summarised by the support of the smallest reaction
// in the stored block (N there, kN in the summary) under the combinations
// its records name. No bearing of the girder lifts off: the smallest
// reaction is an end bearing's, of the order of its share of the weight
// (19598 kN over the 100 m, about 0.4 × 196 kN/m × 30 m = 2350 kN of it at
// either end) under the favourable factors.
TEST_F(SampleBridge, TheUpliftSummaryGivesTheSmallestReactionOfTheStoredBlock) {
    const std::string file = "d/" + kBridge + "/" + kBridge + "/" + Utf8(u8"计算结果") + "/" + kBridge + ".vn";
    const HostRun printed = RunHost(folder_->path(), {"results", file, Utf8(u8"\\运营\\0\\支座脱空")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    double smallest = std::numeric_limits<double>::infinity();
    int support = 0, supports = 0;
    for (std::size_t at = printed.out.find(Utf8(u8"<支座 ID=\"")); at != std::string::npos;
         at = printed.out.find(Utf8(u8"<支座 ID=\""), at + 1), ++supports) {
        const double reaction = TaggedNumber(printed.out, at, Utf8(u8"最小的支座力"));
        if (reaction < smallest) {
            smallest = reaction;
            support = std::atoi(printed.out.c_str() + at + Utf8(u8"<支座 ID=\"").size());
        }
    }
    ASSERT_EQ(supports, 4) << printed.out;
    EXPECT_GT(smallest, 1.5e6);
    EXPECT_LT(smallest, 3.5e6);
    EXPECT_TRUE(support == 1 || support == 41) << support;

    const std::string& out = Run("postprocess").out;
    char expected[160];
    std::snprintf(expected, sizeof expected, "    控制支座: 支座 %d (基本组合, MIN_QZ)\n    最小支座反力 %.1f kN, ", support,
                  smallest / 1e3);
    EXPECT_NE(out.find(Utf8(u8"  支座脱空: 基本组合\n") + codepage::GbkToUtf8(std::string(expected))), std::string::npos) << out;
    // Every bearing stays in compression under the basic combination
    // (JTG 3362-2018 4.1.8-1).
    EXPECT_NE(out.find(Utf8(u8"    作用基本组合下单向受压支座保持受压 (最小支座反力 ≥ 0), 通过\n")), std::string::npos) << out;
}

// The code's check items of the fully prestressed girder's operation stage
// that no kind of the summary reads are named, not passed over: the
// tendons' stress under the standard combination (JTG 3362-2018 7.1.5,
// σpe + σp ≤ 0.65·fpk), the deflection under the frequent one (6.5) and the
// overturning under the standard one (4.1.8), each once though the
// girder's check type lists its items twice. A kind without blocks says
// whether the items ask for it: the crack width is not asked of a fully
// prestressed member (6.4 checks reinforced and class B members). The
// torsion under the basic combination (5.5) is asked and checked on the
// girder's torsion box, whose sections the engine does not cover.
TEST_F(SampleBridge, TheSummaryTellsTheCodesCheckItemsItDoesNotComputeOrRead) {
    const std::string& out = Run("postprocess").out;
    EXPECT_NE(out.find(Utf8(u8"  抗扭承载力: 基本组合\n")), std::string::npos) << out;
    EXPECT_NE(out.find(Utf8(u8"  裂缝宽度: 未计算 (规范验算项未要求)\n")), std::string::npos) << out;
    EXPECT_NE(out.find(Utf8(u8"  规范验算项中本汇总未含的项, 不作判断: "
                            u8"验算结构刚度 (频遇组合), 验算结构倾覆稳定 (标准组合)\n")),
              std::string::npos)
        << out;
}

// The shear summary's governing check point, looked up in the stored block:
// its resistance and the largest shear in its crack as the record holds
// them in N, and the record's own verdicts.
TEST_F(SampleBridge, TheShearSummaryGivesTheGoverningCheckPointsRecord) {
    const std::string& out = Run("postprocess").out;
    const std::string head = Utf8(u8"  斜截面抗剪承载力: 基本组合\n");
    const std::size_t kind = out.find(head);
    ASSERT_NE(kind, std::string::npos) << out;
    const std::size_t place = out.find(Utf8(u8"    控制截面: 构件 "), kind);
    ASSERT_NE(place, std::string::npos) << out.substr(kind);
    char component[64] = {}, side[8] = {}, extreme[8] = {}, resist[16] = {}, upper[16] = {};
    double x = 0.0, resistance = 0.0, shear = 0.0, limit = 0.0;
    const std::string format = Utf8(u8"    控制截面: 构件 %63s x = %lf m %3s截面 (基本组合, XOZ平面%6s剪力)\n"
                                    u8"    抗力 Vu = %lf kN, 斜截面范围内最大剪力 γ0·Vd = %lf kN, 截面尺寸上限 %lf kN; "
                                    u8"抗力%15[^,], 上限%15s");
    ASSERT_EQ(std::sscanf(out.c_str() + place, format.c_str(), component, &x, side, extreme, &resistance, &shear, &limit,
                          resist, upper),
              9)
        << out.substr(place, 400);
    CVnResultFile file;
    ASSERT_TRUE(file.OpenEx(ResultFile(), CVnDataFile::modeQuery, CVnFileVersion::nVersion));
    const auto* block = dynamic_cast<const VnData::StageShearStrength*>(file.ReadResult(CString("\\运营\\0\\斜截面强度\\基本组合"), -1));
    ASSERT_NE(block, nullptr);
    const auto points = block->m_mapCheckPoint.find(codepage::Utf8ToGbk(component).c_str());
    ASSERT_NE(points, block->m_mapCheckPoint.end()) << component;
    const bool maximum = std::string(extreme) == Utf8(u8"最大");
    const VnData::CheckSectShearStrength* record = nullptr;
    for (const VnData::CheckPointShearStrength& point : points->second.m_vecXOZ[maximum ? 0 : 1])
        if (std::fabs(point.m_dXi - 1e3 * x) < 0.5) record = std::string(side) == Utf8(u8"左") ? &point.m_Left : &point.m_Right;
    ASSERT_NE(record, nullptr) << x;
    EXPECT_NEAR(resistance, std::fabs(record->m_dUltimate) / 1e3, 0.05);
    EXPECT_NEAR(shear, std::fabs(record->m_dMaxShearInCrack) / 1e3, 0.05);
    EXPECT_NEAR(limit, std::fabs(record->m_dUpperLimit) / 1e3, 0.05);
    EXPECT_EQ(std::string(resist), Utf8(record->m_nResistCheck ? u8"通过" : u8"不通过"));
    EXPECT_EQ(std::string(upper), Utf8(record->m_nUpperCheck ? u8"通过" : u8"不通过"));
}

// The shipped girder is designed to pass every check its operation summary
// judges, along the whole girder: the normal-section strength and the
// shear under the basic combination, the standard combination's normal and
// principal compressions, the frequent combination's crack check and its
// principal tension. Near the piers that rests on the bottom tendons
// rising only to 1000 mm (pier 1) and 500 mm (pier 2) below the deck and on
// the next span's bottom tendons anchoring at the joint where the previous
// span's ones end, with no overlap in the hogging zone. The tendons' line,
// which gives no verdict, finds their effective prestress within 0.65·fpk
// = 1209 MPa (JTG 3362-2018 7.1.5), leaving room for σp: tensioned to
// 0.70·fpk, not to the 0.75·fpk that left 1250.6 MPa in B1.
//
// The strength governs at mid-span of the main span, whose sagging
// resistance is the flange's 69768.9 kN·m (tested apart), and no end is
// over-reinforced: at 72.5 m (element 30's left end), where B3 overlapped
// B2 and T2 before, the hogging tension holds T2 at 150 mm and B2 at 500 +
// 800 × 2.5 / 7.5 = 766.67 mm below the deck (5292 and 37044 kN at fpd =
// 1260 MPa) and the 47 top bars of 16 mm at 60 mm (3118.5 kN): h0 = 2400 −
// 646.39 = 1753.61 mm and ξb·h0 = 0.40 × 1753.61 = 701.44 mm (strands in
// C50, table 5.2.1 and its note 1). With H = 2400 mm and the webs 600 mm
// thicker, the zone holds 5000·x + x²/3.8 less the void 2960·(x − 250) +
// (840/1650)·(x − 250)²/2 above the solid 250 mm, and fcd·A(x) = 45454.5 −
// 1969.8 kN (the 19 bottom bars of 20 mm compressed) at fcd = 22.4 MPa
// gives A(x) = 1941281 mm² and x = 560.38 mm, within ξb·h0 (5.2.2).
TEST_F(SampleBridge, TheShippedGirderPassesEveryCheckItsSummaryJudges) {
    const std::string& out = Run("postprocess").out;
    const std::size_t summary = out.find(Utf8(u8"运营阶段验算汇总"));
    ASSERT_NE(summary, std::string::npos) << out;
    // The operation stage's summary, up to that of the construction stages.
    const std::string text = out.substr(summary, out.find(Utf8(u8"施工阶段短暂状况应力验算汇总")) - summary);
    EXPECT_EQ(text.find(Utf8(u8"不通过")), std::string::npos) << text;
    EXPECT_EQ(text.find(Utf8(u8"超筋")), std::string::npos) << text;
    const std::size_t strength = text.find(Utf8(u8"  正截面抗弯承载力: 基本组合\n"));
    ASSERT_NE(strength, std::string::npos) << text;
    const std::size_t shear = text.find(Utf8(u8"  斜截面抗剪承载力: "), strength);
    ASSERT_NE(shear, std::string::npos) << text;
    const std::string governing = text.substr(strength, shear - strength);
    EXPECT_TRUE(governing.find(Utf8(u8"控制截面: 单元 21 左端 (基本组合, MAX_MY)")) != std::string::npos ||
                governing.find(Utf8(u8"控制截面: 单元 20 右端 (基本组合, MAX_MY)")) != std::string::npos)
        << governing;
    EXPECT_NE(governing.find(Utf8(u8"抗力 Mu = 69768.9 kN·m, ")), std::string::npos) << governing;
    EXPECT_NE(governing.find(Utf8(u8", 通过\n")), std::string::npos) << governing;

    const std::string file = "d/" + kBridge + "/" + kBridge + "/" + Utf8(u8"计算结果") + "/" + kBridge + ".vn";
    const HostRun printed = RunHost(folder_->path(), {"results", file, Utf8(u8"\\运营\\0\\正截面强度\\基本组合")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::size_t hogging = printed.out.find("<MIN_MY>");
    ASSERT_NE(hogging, std::string::npos);
    const std::size_t element = printed.out.find(Utf8(u8"<单元 ID=\"30\">"), hogging);
    ASSERT_NE(element, std::string::npos);
    const std::size_t left = printed.out.find(Utf8(u8"<左截面>"), element);
    ASSERT_NE(left, std::string::npos);
    const double fpd = 1260.0 * 2100.0;                                       // N per tendon
    const double t2 = 2 * fpd, b2 = 14 * fpd;                                 // N
    const double top = 330.0 * 47 * std::numbers::pi * 16.0 * 16.0 / 4.0;      // N
    const double bottom = 330.0 * 19 * std::numbers::pi * 20.0 * 20.0 / 4.0;   // N
    const double tension = t2 + b2 + top;
    const double h0 = 2400.0 - (t2 * 150.0 + b2 * (500.0 + 800.0 * 2.5 / 7.5) + top * 60.0) / tension;
    // A(x) = a2·x² + a1·x + a0 above the solid 250 mm.
    const double widening = 840.0 / 1650.0 / 2.0;
    const double a2 = 1.0 / 3.8 - widening;
    const double a1 = 5000.0 - 2960.0 + 2.0 * widening * 250.0;
    const double a0 = 2960.0 * 250.0 - widening * 250.0 * 250.0;
    const double area = (tension - bottom) / 22.4;
    ASSERT_GT(area, 5000.0 * 250.0 + 250.0 * 250.0 / 3.8);
    const double x = (-a1 + std::sqrt(a1 * a1 - 4.0 * a2 * (a0 - area))) / (2.0 * a2);
    EXPECT_NEAR(TaggedNumber(printed.out, left, Utf8(u8"受压区高度x")), x, 0.1);
    EXPECT_NEAR(TaggedNumber(printed.out, left, Utf8(u8"受压区容许高度x")), 0.40 * h0, 0.06);
    EXPECT_LT(x, 0.40 * h0);
    EXPECT_EQ(TaggedNumber(printed.out, left, "bOK"), 1.0);

    EXPECT_NE(text.find(Utf8(u8"抗力通过, 上限通过\n")), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8(u8"即 σtp ≥ -1.060 MPa, 通过 (压为正)\n")), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8(u8"限值 0.65*fpk = 1209.000 MPa, σpe 未超过限值\n")), std::string::npos) << text;
    std::size_t verdicts = 0;
    for (std::size_t at = text.find(Utf8(u8"    结论: 通过, ")); at != std::string::npos;
         at = text.find(Utf8(u8"    结论: 通过, "), at + 1)) {
        ++verdicts;
    }
    EXPECT_EQ(verdicts, 2u) << text;
}

// The tendons' line gives the largest tension of the standard combination
// over the tendon points of both ends of every element, as the stored
// record holds it (tension negative), beside the code's limit for the
// sample's strands of fpk 1860: 0.65 × 1860 = 1209 MPa (JTG 3362-2018
// 7.1.5-2). The record is the tendon's effective prestress alone: the sum
// of the two prestress cases' tendon stresses at the point (at element 9's
// right end −1201.75 + 47.90 = −1153.85 MPa), while a load case's block,
// the second-stage dead load's, holds no tendon stress, so σp = αEP·σkt is
// missing and the kind gives no verdict.
TEST_F(SampleBridge, TheTendonLineGivesTheEffectivePrestressOfTheStandardCombinationBesideItsStrandsLimit) {
    const std::string& out = Run("postprocess").out;
    const std::string head = Utf8(u8"  钢束应力 (使用阶段预应力钢筋拉应力): 标准组合\n    标准组合: 最大钢束拉应力 σpe = ");
    const std::size_t line = out.find(head);
    ASSERT_NE(line, std::string::npos) << out;
    double tension = 0.0;
    unsigned element = 0;
    char side[8] = {}, compared[32] = {};
    int point = 0;
    const std::string format = Utf8(
        u8"%lf MPa (单元 %u %3s端 应力点 %d, 钢绞线d=15.2_fpk=1860), σpe + σp 的限值 0.65*fpk = 1209.000 MPa, σpe %31s");
    ASSERT_EQ(std::sscanf(out.c_str() + line + head.size(), format.c_str(), &tension, &element, side, &point, compared), 5)
        << out.substr(line, 400);
    EXPECT_EQ(std::string(compared), Utf8(tension <= 1209.0 ? u8"未超过限值" : u8"已超过限值"));
    EXPECT_NE(out.find(Utf8(u8"    不作判断: 组合记录中钢束应力点的应力只含有效预应力 σpe"), line), std::string::npos);

    CVnResultFile file;
    const VnData::SubStageStressSection* sections = OperationSections(file);
    CVnDataIndex combinationPath;
    combinationPath.SetCombStress(codepage::Utf8ToGbk(Utf8(u8"标准组合")).c_str(), 0);
    const auto* standard = dynamic_cast<const VnData::VnStructElasticCombStress*>(file.ReadResult(combinationPath, -1));
    ASSERT_NE(sections, nullptr);
    ASSERT_NE(standard, nullptr);
    struct Largest {
        double tension = -std::numeric_limits<double>::infinity();  // MPa
        unsigned element = 0;
        bool left = true;
        int point = 0, id = 0;
    } largest;
    std::vector<unsigned> elements;
    standard->GetElementIDList(elements);
    for (const unsigned id : elements) {
        const VnData::VnElementElasticCombStress* records = standard->FindElementStress(id);
        for (const bool left : {true, false}) {
            const auto& points = left ? records->m_LeftPoints : records->m_RightPoints;
            const CVnStressPointSection* section = sections->Find(id, left);
            for (int index = 1; section && index <= points.Size(); ++index) {
                const Vn::VnStressPoint* at = section->GetPoint(index);
                double max = 0.0, min = 0.0;
                if (!at || !at->IsTendonPoint() || !points.GetAt(index) || !points.GetAt(index)->GetMaxAndMinSigmaX(max, min))
                    continue;
                if (-min / 1e6 > largest.tension) largest = {-min / 1e6, id, left, index, at->m_nID};
            }
        }
    }
    EXPECT_EQ(element, largest.element);
    EXPECT_EQ(std::string(side) == Utf8(u8"左"), largest.left);
    EXPECT_EQ(point, largest.point);
    EXPECT_NEAR(tension, largest.tension, 5e-4);

    const Vn::VnStressPoint* tendon = sections->Find(largest.element, largest.left)->GetPoint(largest.point);
    double prestress = 0.0;  // MPa, tension negative
    for (const char8_t* path : {u8"\\施工\\3\\截面应力\\单项\\预应力总效应_施工阶段\\全量",
                                u8"\\运营\\0\\截面应力\\单项\\预应力总效应_运营阶段\\全量",
                                u8"\\运营\\0\\截面应力\\单项\\二期恒载\\全量"}) {
        const auto* block = dynamic_cast<const VnData::VnStructElasticSingleStress*>(
            file.ReadResult(CString(codepage::Utf8ToGbk(Utf8(path)).c_str()), -1));
        ASSERT_NE(block, nullptr) << Utf8(path);
        const VnData::VnElementElasticSingleStress* stresses = block->FindElementStress(largest.element);
        ASSERT_NE(stresses, nullptr) << Utf8(path);
        const double stress = stresses->GetTendonSingleStress(tendon->GetLinkedID(), largest.left) / 1e6;
        if (std::u8string(path).find(u8"二期恒载") != std::u8string::npos) {
            EXPECT_EQ(stress, 0.0);
        }
        prestress += stress;
    }
    EXPECT_NEAR(tension, -prestress, 5e-4);
    EXPECT_GT(tension, 0.0);
    EXPECT_LT(tension, 0.70 * 1860.0);
}

}  // namespace
