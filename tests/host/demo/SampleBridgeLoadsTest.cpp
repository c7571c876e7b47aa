// The shipped box girder's loads through the road: its self-weight stage by
// stage, the operation stage's temperatures and permanent sum, and the
// lane load against the solver's influence line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "host/demo/SampleBridgeFixture.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/results/effects/Infp_ElementValue.h"
#include "resulthub/results/effects/StgBasicRst.h"
#include "resulthub/results/forces/ForcePair.h"

namespace {

using namespace sample_bridge;

// The increment and the total (kN) that the solve prints for a case of a
// stage; false when the line is not there.
bool StageReaction(const std::string& out, const std::string& stageCase, double& increment, double& total) {
    std::istringstream lines(out);
    const std::string head = "  " + stageCase + ": ";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(head, 0) != 0) continue;
        const std::string rest = line.substr(head.size());
        const std::string format = Utf8(u8"竖向反力 增量 %lf kN  全量 %lf kN");
        return std::sscanf(rest.c_str(), format.c_str(), &increment, &total) == 2;
    }
    return false;
}

// The box (B 12 m, bottom 5 m) has A(H, T) = outline − cell: the outline
// is the 12 × 0.2 m flange, the 0.3 m band from 6 to 12 m wide and the
// trapezoid 5 → 6 m over H − 0.5 m: 2.4 + 2.7 + 5.5(H − 0.5); the cell is
// 4.16 → 5.0 m over H − 0.75 m and 5.0 → 4.0 m over 0.25 m:
// 4.58(H − 0.75) + 1.125, less 2T at every level of its H − 0.5 m where
// each web is T thicker: + 2T(H − 0.5). So A(2.0, 0) = 13.35 − 6.85 =
// 6.5 m² and A(2.8, 0) = 17.75 − 10.514 = 7.236 m², linear in H. Each of
// the four 5 m haunches adds 5 × 0.736 / 2 = 1.84 m³. The webs' T is
// 0.4 m over the girder's last 5 m at either end, down to 0 2.5 m further:
// 2 × 1.5 × (0.4 × 5 + 0.4 × 2.5 / 2) = 7.5 m³ an end; and 0.6 m within
// 7.5 m of a pier, down to 0 5 m further: 2 × 1.5 × (0.6 × 15 + 2 × 0.6 ×
// 5 / 2) = 36 m³, with 2 × 0.6 × (0.8 × 10 / 2) = 4.8 m³ more where the
// haunches deepen those webs, 40.8 m³ a pier; the ramp beyond a
// construction joint (37.5–42.5 m, 77.5–82.5 m) holds 2 × 1.5 × 1.5 =
// 4.5 m³ of it.
// Stage 1 (0–37.5 m, the haunch either side of pier 1): 26 × (6.5 × 37.5 + 3.68 + 7.5 + 40.8 − 4.5) = 7571.98 kN;
// stage 2 (37.5–77.5 m, both haunches of pier 2): 26 × (6.5 × 40 + 3.68 + 4.5 + 40.8 − 4.5) = 7916.48 kN;
// stage 3 (77.5–100 m): 26 × (6.5 × 22.5 + 4.5 + 7.5) = 4114.5 kN;
// the girder: 26 × (6.5 × 100 + 4 × 1.84 + 2 × 7.5 + 2 × 40.8) = 19602.96 kN;
// the deck's 36.4 kN/m over 100 m: 3640 kN.
TEST_F(SampleBridge, SelfWeightReactionsAreTheGirdersWeightStageByStage) {
    const std::string& out = Run("solve").out;
    struct Row {
        const char8_t* stageCase;
        double increment;  // kN
        double total;      // kN
    };
    const Row rows[] = {
        {u8"施工分析1 结构重力", 7571.98, 7571.98},
        {u8"施工分析2 结构重力", 7916.48, 7571.98 + 7916.48},
        {u8"施工分析3 结构重力", 4114.5, 19602.96},
        {u8"运营分析 结构重力", 0.0, 19602.96},
        {u8"运营分析 二期恒载", 3640.0, 3640.0},
        {u8"运营分析 阶段累计", 3640.0, 19602.96 + 3640.0},
    };
    double sum = 0.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(Utf8(row.stageCase));
        double increment = 0.0, total = 0.0;
        ASSERT_TRUE(StageReaction(out, Utf8(row.stageCase), increment, total)) << out;
        EXPECT_NEAR(increment, row.increment, 1e-3 * row.total);
        EXPECT_NEAR(total, row.total, 1e-3 * row.total);
        if (Utf8(row.stageCase).find(Utf8(u8"结构重力")) != std::string::npos) {
            sum += increment;
            // Each stage's total is the sum of its increments so far.
            EXPECT_NEAR(total, sum, 0.01);
        }
    }
}

// The prestress of every stage and the temperatures are self-balanced: no
// vertical reaction in all, which the solve prints as 0 kN, never as
// the -0 of a rounding residue below zero.
TEST_F(SampleBridge, SelfBalancedCasesPrintNoReaction) {
    const std::string& out = Run("solve").out;
    int balanced = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  ", 0) != 0) continue;   // the model's name
        if (line.rfind("    ", 0) == 0) continue;  // the table of a case's supports
        if (line.find(Utf8(u8"预应力")) == std::string::npos && line.find(Utf8(u8"温")) == std::string::npos) continue;
        ++balanced;
        EXPECT_NE(line.find(Utf8(u8"竖向反力 增量 0 kN  全量 0 kN")), std::string::npos) << line;
    }
    // Three prestress cases in each of the three construction stages, six in
    // the operation stage (its own and the construction stages' carried on),
    // and the four temperatures.
    EXPECT_EQ(balanced, 9 + 6 + 4) << out;
}

// The operation stage's temperatures (JTG D60-2015 4.3.12): the uniform
// rise of 19 °C and fall of 25 °C let the girder slide on every bearing but
// the fixed one on pier 1, so they leave no axial force or moment in it;
// the vertical gradients bend the continuous girder, the negative one by
// the clause's −0.5 times the positive, and their reactions balance.
TEST_F(SampleBridge, TheOperationStagesTemperaturesAreSolved) {
    const HostRun& solve = Run("solve");
    for (const char8_t* name : {u8"日照正温差", u8"日照反温差", u8"整体升温", u8"整体降温"}) {
        SCOPED_TRACE(Utf8(name));
        double increment = 1.0, total = 1.0;
        ASSERT_TRUE(StageReaction(solve.out, Utf8(u8"运营分析 ") + Utf8(name), increment, total)) << solve.out;
        EXPECT_NEAR(total, 0.0, 1e-3);
        EXPECT_EQ(solve.err.find(Utf8(u8"荷载工况\"") + Utf8(name) + Utf8(u8"\"未计算")), std::string::npos);
    }
    CVnResultFile file;
    ASSERT_TRUE(file.OpenEx(ResultFile(), CVnDataFile::modeQuery, CVnFileVersion::nVersion));
    const auto forces = [&](const char* path, VnData::ForcePair& pair) {
        const auto* block = dynamic_cast<const VnData::StgBasicRst*>(
            file.ReadResult(CString("\\运营\\0\\效应\\单项\\") + path + "\\单元\\全量", -1));
        return block && block->GetElementForce(20, pair);
    };
    for (const char* uniform : {"整体温度\\整体升温", "整体温度\\整体降温"}) {
        VnData::ForcePair pair;
        ASSERT_TRUE(forces(uniform, pair)) << uniform;
        EXPECT_NEAR(pair.second[0], 0.0, 1e-3) << uniform;
        EXPECT_NEAR(pair.second[4], 0.0, 1e-3) << uniform;
    }
    VnData::ForcePair positive, negative;
    ASSERT_TRUE(forces("梯度温度\\日照正温差", positive));
    ASSERT_TRUE(forces("梯度温度\\日照反温差", negative));
    EXPECT_GT(positive.second[4], 0.0);
    EXPECT_NEAR(negative.second[4], -0.5 * positive.second[4], 1e-9 * positive.second[4]);
}

// The operation stage's sum is its permanent actions alone: the girder's
// weight, the deck's load, whose reactions the first test sums by hand,
// the total prestress effect that the construction stages leave and the
// operation stage's own change of it (the tendons' relaxation), the
// shrinkage and creep, and so at mid-span of the middle span their forces;
// the gradients, which bend the girder there, and the uniform temperatures
// stay out.
TEST_F(SampleBridge, TheOperationStageSumIsTheDeadLoadsAlone) {
    ResultReader reader;
    ASSERT_TRUE(reader.OpenFileEx(ResultFile(), CVnDataFile::modeQuery));
    VnData::ForcePair weight, deck, prestress, sum, gradient;
    ASSERT_TRUE(reader.GetElementForce(20, OperationWeightCase("结构重力", 1), weight));
    ASSERT_TRUE(reader.GetElementForce(20, OperationWeightCase("二期恒载", 0), deck));
    Vn::LoadCase tendons = OperationWeightCase("预应力总效应_施工阶段", 1);
    tendons.m_eLoadProp = Vn::LOAD_PRESTRESS_TOTAL;
    tendons.m_eStageType = Vn::STAGE_CONSTRUCTION;
    tendons.m_nStageNo = 3;
    ASSERT_TRUE(reader.GetElementForce(20, tendons, prestress));
    ASSERT_GT(prestress.second[0], 1e6);
    VnData::ForcePair relaxation;
    ASSERT_TRUE(reader.GetElementForce(20, SampleOperationPrestress(), relaxation));
    ASSERT_LT(relaxation.second[0], 0.0);
    Vn::LoadCase stageSum = OperationWeightCase("阶段累计", 1);
    stageSum.m_eLoadProp = Vn::LOAD_OTHER;
    ASSERT_TRUE(reader.GetElementForce(20, stageSum, sum));
    CVnResultFile file;
    ASSERT_TRUE(file.OpenEx(ResultFile(), CVnDataFile::modeQuery, CVnFileVersion::nVersion));
    const auto* positive = dynamic_cast<const VnData::StgBasicRst*>(
        file.ReadResult(CString("\\运营\\0\\效应\\单项\\梯度温度\\日照正温差\\单元\\全量"), -1));
    ASSERT_TRUE(positive && positive->GetElementForce(20, gradient));
    ASSERT_GT(std::abs(gradient.second[4]), 1e3);
    // Shrinkage and creep accumulate too: the totals of the construction
    // stages (kept in the last, the third) and the operation stage's own.
    struct TimeCase {
        const char* name;
        Vn::VN_LOAD_PROP property;
        Vn::STAGE_TYPE stage;
        unsigned number;
    };
    const TimeCase timeCases[] = {{"收缩_施工阶段", Vn::LOAD_SHRINKAGE, Vn::STAGE_CONSTRUCTION, 3},
                                  {"徐变_施工阶段", Vn::LOAD_CREEP, Vn::STAGE_CONSTRUCTION, 3},
                                  {"收缩_运营阶段", Vn::LOAD_SHRINKAGE, Vn::STAGE_OPERATION, 0},
                                  {"徐变_运营阶段", Vn::LOAD_CREEP, Vn::STAGE_OPERATION, 0}};
    double dead[2] = {weight.second[0] + deck.second[0] + prestress.second[0] + relaxation.second[0],
                      weight.second[4] + deck.second[4] + prestress.second[4] + relaxation.second[4]};
    for (const TimeCase& timeCase : timeCases) {
        Vn::LoadCase loadCase = OperationWeightCase(timeCase.name, 1);
        loadCase.m_eLoadProp = timeCase.property;
        loadCase.m_eStageType = timeCase.stage;
        loadCase.m_nStageNo = timeCase.number;
        VnData::ForcePair pair;
        ASSERT_TRUE(reader.GetElementForce(20, loadCase, pair)) << timeCase.name;
        dead[0] += pair.second[0];
        dead[1] += pair.second[4];
    }
    EXPECT_NEAR(sum.second[0], dead[0], 1e-9 * std::abs(weight.second[4]));
    EXPECT_NEAR(sum.second[4], dead[1], 1e-9 * std::abs(weight.second[4]));
}

// The lane load of the highway class I at mid-span of the 30 m end span
// (element 6's right end, 15 m), from the solver's own influence line of
// My there: one lane carries qk = 10.5 kN/m over the line's positive part
// and Pk at its peak, Pk = 2(L0 + 130) kN with L0 the longest span, 40 m,
// so 340 kN (JTG D60-2015 4.3.1); two lanes load it at the factor 1.0. The
// peak falls below the simply supported span's L/4 = 7.5 m by the
// continuity, and the moment is at least one lane of the 30 m span's own
// Pk = 320 kN on that line, twice.
TEST_F(SampleBridge, TheLaneLoadAtTheEndSpansMiddleLoadsTheSolversInfluenceLine) {
    CVnResultFile file;
    ASSERT_TRUE(file.OpenEx(ResultFile(), CVnDataFile::modeQuery, CVnFileVersion::nVersion));
    const auto* line = dynamic_cast<const VnData::Infp_ElementValue*>(file.ReadResult(CString("\\运营\\0\\影响面\\汽车\\单元内力\\6"), -1));
    ASSERT_NE(line, nullptr);
    // The first lane's ordinates (m) by position (m); both element ends at a
    // node give one point.
    std::map<double, double> ordinates;
    const double firstLane = line->m_rightSection.m_vecValue[4].front().m_dY;
    for (const VnData::Infp_NodeValue& point : line->m_rightSection.m_vecValue[4])
        if (point.m_dY == firstLane) ordinates.emplace(point.m_dX, point.m_dValue);
    ASSERT_GE(ordinates.size(), 41u);
    double positiveArea = 0.0, peak = 0.0;
    for (auto at = ordinates.begin(), next = std::next(at); next != ordinates.end(); ++at, ++next) {
        const double a = at->second, b = next->second, length = next->first - at->first;
        if (a >= 0.0 && b >= 0.0) {
            positiveArea += (a + b) / 2.0 * length;
        } else if (a > 0.0 || b > 0.0) {
            // The positive triangle up to the zero crossing.
            const double top = std::max(a, b);
            positiveArea += top * top / (top - std::min(a, b)) * length / 2.0;
        }
        peak = std::max({peak, a, b});
    }
    EXPECT_NEAR(ordinates.at(15.0), peak, 1e-9);
    EXPECT_LT(peak, 30.0 / 4.0);
    const double qk = 10.5e3, lanes = 2.0;
    const double expected = lanes * (qk * positiveArea + 340e3 * peak);
    CVnDataIndex path;
    path.SetLiveLoadPath(Vn::STAGE_OPERATION, 0, "汽车", "公路-I级", 0);
    const auto* traffic = dynamic_cast<const VnData::LiveLoadResult*>(file.ReadResult(path, -1));
    ASSERT_NE(traffic, nullptr);
    const double moment = traffic->GetEleForce(false, true, 4)->at(6).m_dValue[4];
    EXPECT_NEAR(moment, expected, 1e-2 * expected);
    EXPECT_GE(moment, lanes * (qk * positiveArea + 320e3 * peak));
}

}  // namespace
