// The shipped three-span prestressed box girder (30 + 40 + 30 m) from its
// sample file through the demonstration's project, recalculated, solved
// and post-processed, checked against hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "host/OperationCaseReader.h"
#include "platform/afx/CodePage.h"
#include "modelkeeper/resulthubcenter/records/VnStressPoint.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/mainstress/VnStructElasticMainStress.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/records/steel/StageTendonResult.h"
#include "resulthub/records/strengths/StageShearStrength.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/results/effects/Infp_ElementValue.h"
#include "resulthub/results/effects/StgBasicRst.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;

const std::string kBridge = Utf8(u8"三跨预应力连续箱梁");

// The demonstration writes the project once; the jobs of the road run on it.
class SampleBridge : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        const HostRun demo = RunHost(folder_->path(), {"demo", "d"});
        ASSERT_EQ(demo.status, kDone) << demo.err;
        for (const char* job : {"recalc", "solve", "postprocess"}) {
            runs_[job] = RunHost(folder_->path(), {job, Project()});
            ASSERT_EQ(runs_[job].status, kDone) << job << "\n" << runs_[job].err;
        }
    }
    static void TearDownTestSuite() { folder_.reset(); }
    static std::string Project() { return "d/" + kBridge + ".vnr"; }
    static CString ResultFile() {
        const std::string path = (folder_->path() / "d" / kBridge / kBridge / Utf8(u8"计算结果") / (kBridge + ".vn")).string();
        return codepage::FromFsPath(path);
    }
    static const HostRun& Run(const char* job) { return runs_[job]; }
    // The operation stage's stress-point sections of the result file, which
    // it opens; null when either is missing.
    static const VnData::SubStageStressSection* OperationSections(CVnResultFile& file) {
        if (!file.OpenEx(ResultFile(), CVnDataFile::modeQuery, CVnFileVersion::nVersion)) return nullptr;
        CVnDataIndex path;
        path.SetStressSectionPath(0);
        return dynamic_cast<const VnData::SubStageStressSection*>(file.ReadResult(path, -1));
    }

    static inline std::unique_ptr<TempFolder> folder_;
    static inline std::map<std::string, HostRun> runs_;
};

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
// vertical reaction in all, which the solve prints as 0.000 kN, never as
// the -0.000 of a rounding residue below zero.
TEST_F(SampleBridge, SelfBalancedCasesPrintNoReaction) {
    const std::string& out = Run("solve").out;
    int balanced = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  ", 0) != 0) continue;  // the model's name
        if (line.find(Utf8(u8"预应力")) == std::string::npos && line.find(Utf8(u8"温")) == std::string::npos) continue;
        ++balanced;
        EXPECT_NE(line.find(Utf8(u8"竖向反力 增量 0.000 kN  全量 0.000 kN")), std::string::npos) << line;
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

// The operation stage's own prestress case: the change of the tendons'
// forces by their long-term losses there.
Vn::LoadCase SampleOperationPrestress() {
    Vn::LoadCase loadCase = OperationWeightCase("预应力总效应_运营阶段", 1);
    loadCase.m_eLoadProp = Vn::LOAD_PRESTRESS_TOTAL;
    return loadCase;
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

// Every stage names the supports standing in it, so the later stages
// repeat Z0 and Z1: the first recalculation of the new project, whose
// girder is not laid out yet when the stages' supports are compared, finds
// them the same and reports nothing.
TEST_F(SampleBridge, TheFirstRecalculationTakesRepeatedSupportsAsTheSame) {
    const HostRun& recalc = Run("recalc");
    EXPECT_EQ(recalc.err.find(Utf8(u8"找不到对应的节点")), std::string::npos) << recalc.err;
    EXPECT_NE(recalc.out.find(Utf8(u8"施工分析3: 节点 41  单元 40  支座 4")), std::string::npos) << recalc.out;
}

// The demonstration writes the two-span girder's project first, in the same
// process: the new project holds the sample's model alone.
TEST_F(SampleBridge, TheProjectHoldsTheSampleModelAlone) {
    const HostRun info = RunHost(folder_->path(), {"info", Project()});
    ASSERT_EQ(info.status, kDone) << info.err;
    EXPECT_NE(info.out.find(Utf8(u8"模型: 1")), std::string::npos) << info.out;
    EXPECT_EQ(info.out.find(Utf8(u8"两跨连续梁")), std::string::npos) << info.out;
}

// The sample's tendons installed on the girder: each bend's instances with
// the code's strand and the polyline lengths of their points (mm), and the
// section tendon records where the girder's sections cut them. The deck is
// level (the sections hang from it) and every bend's points lie below it,
// so their heights hold through the haunches (mm):
// B1, 9 of 15 strands: √(8000² + 1150²) + 12000 + √(10000² + 850²) +
// √(7500² + 200²) = 8082.23 + 12000 + 10036.06 + 7502.67 = 37620.96;
// T1, 6: √(5000² + 200²) + 11000 + √(4000² + 200²) = 20009.00;
// B2, 14: √(11500² + 1050²) + 12000 + √(14000² + 1350²) + √(7500² + 300²)
// = 11547.84 + 12000 + 14064.94 + 7506.00 = 45118.77;
// T2, 2: √(5000² + 200²) + 8000 + √(4000² + 200²) = 17008.99;
// B3, 9: √(12000² + 1050²) + 8000 + √(8000² + 1150²) = 28128.08.
// At mid-span (50 m) B2 lies 150 mm above the bottom, 1850 mm below the
// deck, after √(11500² + 1050²) + 6000 = 17547.84 of its length; over pier
// 1 (30 m) T1 lies 150 mm below the deck after √(5000² + 200²) + 8000 =
// 13004.00, and B1 1000 mm below it after √(8000² + 1150²) + 12000 +
// √(10000² + 850²) = 30118.29.
TEST_F(SampleBridge, TheTendonsInstallOnTheGirderWithTheirGeometry) {
    const std::string model = kBridge;
    const HostRun listed = RunHost(folder_->path(), {"tendons", Project(), model});
    ASSERT_EQ(listed.status, kDone) << listed.err;
    struct Bend {
        const char* name;
        int count;
        double length;  // m
    };
    for (const Bend& bend : {Bend{"B1", 9, 37.620960}, Bend{"T1", 6, 20.008995}, Bend{"B2", 14, 45.118772},
                             Bend{"T2", 2, 17.008995}, Bend{"B3", 9, 28.128084}}) {
        SCOPED_TRACE(bend.name);
        std::istringstream lines(listed.out);
        int count = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.find(Utf8(u8"竖弯 ") + bend.name + " ") == std::string::npos) continue;
            ++count;
            EXPECT_NE(line.find(Utf8(u8"材料 15-15  规范材料 钢绞线d=15.2_fpk=1860  束数 1  根数 15")), std::string::npos)
                << line;
            double length = 0.0;
            const std::size_t at = line.find(Utf8(u8"长度 "));
            ASSERT_NE(at, std::string::npos) << line;
            length = std::strtod(line.c_str() + at + Utf8(u8"长度 ").size(), nullptr);
            EXPECT_NEAR(length, bend.length, 1e-5) << line;
        }
        EXPECT_EQ(count, bend.count);
    }

    const HostRun sections = RunHost(folder_->path(), {"tendons", Project(), model, Utf8(u8"主梁")});
    ASSERT_EQ(sections.status, kDone) << sections.err;
    struct Cut {
        const char8_t* end;
        std::map<double, int> countByDistance;      // mm along the tendon
        std::map<double, double> heightByDistance;  // mm, from the deck
    };
    for (const Cut& cut : {Cut{u8"  单元 20 右  ", {{17547.84, 14}}, {{17547.84, -1850.0}}},
                           Cut{u8"  单元 12 右  ", {{13004.0, 6}, {30118.29, 9}}, {{13004.0, -150.0}, {30118.29, -1000.0}}}}) {
        SCOPED_TRACE(Utf8(cut.end));
        std::istringstream lines(sections.out);
        std::map<double, int> counted;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(Utf8(cut.end), 0) != 0) continue;
            double x = 0.0, y = 0.0, distance = 0.0;
            const std::size_t at = line.find(Utf8(u8"点 ("));
            ASSERT_NE(at, std::string::npos) << line;
            const std::string format = Utf8(u8"点 (%lf, %lf)  距离 %lf");
            ASSERT_EQ(std::sscanf(line.c_str() + at, format.c_str(), &x, &y, &distance), 3) << line;
            // The listing prints six figures.
            const auto expected = std::find_if(cut.countByDistance.begin(), cut.countByDistance.end(),
                                               [distance](const auto& entry) { return std::abs(entry.first - distance) < 0.06; });
            ASSERT_NE(expected, cut.countByDistance.end()) << line;
            EXPECT_NEAR(y, cut.heightByDistance.at(expected->first), 1e-6) << line;
            ++counted[expected->first];
        }
        EXPECT_EQ(counted, cut.countByDistance);
    }
}

// Every block's stored bytes by its path.
std::map<std::string, std::vector<BYTE>> BlockPayloads(const CString& path) {
    std::map<std::string, std::vector<BYTE>> payloads;
    CVnResultFile file;
    if (!file.OpenEx(path, CVnDataFile::modeQuery, CVnFileVersion::nVersion)) return payloads;
    for (const VnData::DataBlockBaseInfo& info : file.GetBlockList(CPathString())) {
        const CString blockPath = info.GetPath().c_str();
        const DataBlock* block = file.ReadResult(blockPath, -1);
        if (!block) continue;
        CVnBlockFile bytes;
        block->Write(&bytes);
        payloads[blockPath.str()] = bytes.GetPayload();
    }
    return payloads;
}

// Each span's bottom tendons lose by friction as their stage tensions them,
// counted from the near anchor (JTG 3362-2018 6.2.2), μθ + kx with μ = 0.25
// and k = 0.0015 1/m, σl1 = 1395·(1 − e^−(μθ + kx)):
// - B2 at mid-span (50 m) in stage 2, from its anchor at node 14 (32.5 m):
//   x = √(11500² + 1050²) + 6000 = 17547.84 mm, θ = atan(1050/11500) =
//   0.091052 rad, μθ + kx = 0.022763 + 0.026322 = 0.049085, σl1 = 66.820
//   MPa; from the far anchor at 77.5 m θ = atan(300/7500) + 2·atan(1350/
//   14000) = 0.232241 over 27570.94 mm gives 0.099417, so the near one
//   governs;
// - B3 at 87.5 m in stage 3, from its anchor at 72 m inside element 29,
//   not from the first element end it crosses at 72.5 m: x = √(12000² +
//   1050²) + 3500 = 15545.85 mm, θ = atan(1050/12000) = 0.087278 rad, μθ +
//   kx = 0.021819 + 0.023319 = 0.045138, σl1 = 61.568 MPa; from 100 m θ =
//   atan(1150/8000) = 0.142772 over 12582.23 mm gives 0.054566.
TEST_F(SampleBridge, TheSpansTendonsLoseTheirFrictionFromTheirNearAnchors) {
    CVnResultFile file;
    ASSERT_TRUE(file.OpenEx(ResultFile(), CVnDataFile::modeQuery, CVnFileVersion::nVersion));
    struct Case {
        const char* block;
        double distance;  // mm along the tendon
        int count;
        double loss;  // Pa
    };
    for (const Case& c : {Case{"\\施工\\2\\单元效应\\钢束效应\\单元\\全量", 17547.84, 14, 66.820e6},
                          Case{"\\施工\\3\\单元效应\\钢束效应\\单元\\全量", 15545.85, 9, 61.568e6}}) {
        SCOPED_TRACE(c.block);
        const auto* block = dynamic_cast<const VnData::StageTendonResult*>(file.ReadResult(CString(c.block), -1));
        ASSERT_NE(block, nullptr);
        int found = 0;
        for (const auto& [id, record] : block->m_mapTendon) {
            const std::vector<double>& distance = record.m_vecDistance;
            const auto at = std::find_if(distance.begin(), distance.end(),
                                         [&c](double value) { return std::abs(value - c.distance) < 0.5; });
            if (at == distance.end()) continue;
            ++found;
            EXPECT_NEAR(record.m_loss.m_vecLoss1.at(static_cast<size_t>(at - distance.begin())), c.loss, 0.005e6) << id;
        }
        EXPECT_EQ(found, c.count);
    }
}

// A second post-processing of the solved bridge stores the same blocks,
// byte for byte.
TEST_F(SampleBridge, ASecondPostProcessingGivesByteIdenticalBlocks) {
    const auto first = BlockPayloads(ResultFile());
    ASSERT_FALSE(first.empty());
    const HostRun again = RunHost(folder_->path(), {"postprocess", Project()});
    ASSERT_EQ(again.status, kDone) << again.err;
    const auto second = BlockPayloads(ResultFile());
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [path, bytes] : first) {
        const auto found = second.find(path);
        ASSERT_NE(found, second.end()) << codepage::GbkToUtf8(path);
        EXPECT_TRUE(found->second == bytes) << codepage::GbkToUtf8(path);
    }
}

// The number printed in "<TAG>value</TAG>" after the position; NaN when
// there is none.
double TaggedNumber(const std::string& text, std::size_t from, const std::string& tag) {
    const std::size_t at = text.find("<" + tag + ">", from);
    if (at == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
    return std::strtod(text.c_str() + at + tag.size() + 2, nullptr);
}

// The sagging resistance at mid-span of the main span (element 20's right
// end, 50 m, H = 2.0 m) under the basic combination, by the flanged
// section of JTG 3362-2018 5.2.3 with the bottom tendons and bars in
// tension: B2's 14 tendons of 15 strands (Ap = 210 × 140 = 29400 mm²,
// fpd = 1260 MPa, ap = 150 mm) and the 19 HRB400 bars of 20 mm (As =
// 5969.0 mm², fsd = 330 MPa, as = 60 mm) give fpd·Ap + fsd·As = 37044 +
// 1969.8 = 39013.8 kN, below fcd·b′f·h′f + f′sd·A′s = 22.4 × 12000 × 200 +
// 330 × 9449.9 N on the 12 m deck with its 47 top bars of 16 mm: the zone
// stays in the flange, a rectangle of b′f, with x = (39013.8 − 3118.5) kN /
// (22.4 MPa × 12 m) = 133.54 mm, past 2a′s = 120 mm, so the top bars count
// in compression. With h0 = (37044 × 1850 + 1969.8 × 1940) / 39013.8 =
// 1854.54 mm, Mu = fcd·b′f·x·(h0 − x/2) + f′sd·A′s·(h0 − a′s) = 64172.7 +
// 5596.2 = 69768.9 kN·m.
TEST_F(SampleBridge, TheMidSpanSaggingResistanceIsTheFlangesRectangleOverTheTendonsAndBars) {
    const std::string file = "d/" + kBridge + "/" + kBridge + "/" + Utf8(u8"计算结果") + "/" + kBridge + ".vn";
    const HostRun printed = RunHost(folder_->path(), {"results", file, Utf8(u8"\\运营\\0\\正截面强度\\基本组合")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::string& text = printed.out;
    const std::size_t sagging = text.find("<MAX_MY>");
    ASSERT_NE(sagging, std::string::npos);
    const std::size_t element = text.find(Utf8(u8"<单元 ID=\"20\">"), sagging);
    ASSERT_NE(element, std::string::npos);
    const std::size_t right = text.find(Utf8(u8"<右截面>"), element);
    ASSERT_NE(right, std::string::npos);
    const double fcd = 22.4;                                                  // MPa
    const double tendons = 1260.0 * 14 * 15 * 140.0;                         // N
    const double bars = 330.0 * 19 * std::numbers::pi * 20.0 * 20.0 / 4.0;   // N
    const double top = 330.0 * 47 * std::numbers::pi * 16.0 * 16.0 / 4.0;    // N
    const double x = (tendons + bars - top) / (fcd * 12000.0);               // mm
    const double h0 = (tendons * 1850.0 + bars * 1940.0) / (tendons + bars);  // mm
    const double resistance = (fcd * 12000.0 * x * (h0 - x / 2.0) + top * (h0 - 60.0)) / 1e3;  // N·m
    EXPECT_NEAR(TaggedNumber(text, right, "My1"), resistance, 5e-3 * resistance);
    EXPECT_NEAR(TaggedNumber(text, right, "h0"), h0, 0.01);
    EXPECT_NEAR(TaggedNumber(text, right, Utf8(u8"受压区高度x")), x, 0.1);
}

// The hogging resistance over the first pier (element 13's left end, 30 m,
// H = 2.8 m) under the basic combination, by JTG 3362-2018 5.2.2 with the
// top tendons and bars in tension: T1's 6 tendons of 15 strands 150 mm
// and B1's 9 1000 mm below the deck there (Ap = 6 × 2100 and 9 × 2100 mm²,
// fpd = 1260 MPa: 15876 and 23814 kN), and the 47 HRB400 bars of 16 mm (As
// = 9449.9 mm², fsd = 330 MPa, 60 mm) give fpd·Ap + fsd·As = 39690 + 3118.5
// = 42808.5 kN. B2 starts at 32.5 m: only the 19 bottom bars of 20 mm are
// compressed (f′sd·A′s
// = 1969.8 kN, 60 mm up), leaving fcd·A(x) = 40838.7 kN with fcd = 22.4 MPa
// (C50), A(x) = 1823156 mm². The outline widens from 5000 mm by
// y·1000/(H − 500); up to its 250 mm it is solid, 5000·y + y²/4.6 =
// 1263587 mm² there, so the zone reaches the webs, each 600 mm thicker
// there, beside a void that widens from 4160 − 1200 = 2960 mm at 250 mm
// by (y − 250)·840/2050: A(x) = 5000·x + x²/4.6 − 2960·(x − 250) −
// 420·(x − 250)²/2050 gives x = 510.03 mm, below ξb·h0 = 0.40 × 2183.71 =
// 873.5 mm (5.2.1), its first moment about the soffit 2500·x² + x³/6.9 −
// 1480·(x² − 250²) − (840/2050)·((x³ − 250³)/3 − 125·(x² − 250²)) and its
// centroid yc = 203.60 mm. With h0 = (15876 × 2650 + 23814 × 1800 + 3118.5
// × 2740) / 42808.5 = 2183.71 mm, Mu = fcd·A(x)·(h0 − yc) + f′sd·A′s·(h0 −
// a′s) = 80.87 + 4.18 = 85.05 MN·m.
TEST_F(SampleBridge, TheHoggingResistanceOverThePierIsTheTopTendonsAndBarsOverTheBottomSlabAndWebs) {
    const std::string file = "d/" + kBridge + "/" + kBridge + "/" + Utf8(u8"计算结果") + "/" + kBridge + ".vn";
    const HostRun printed = RunHost(folder_->path(), {"results", file, Utf8(u8"\\运营\\0\\正截面强度\\基本组合")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::string& text = printed.out;
    const std::size_t hogging = text.find("<MIN_MY>");
    ASSERT_NE(hogging, std::string::npos);
    const std::size_t element = text.find(Utf8(u8"<单元 ID=\"13\">"), hogging);
    ASSERT_NE(element, std::string::npos);
    const std::size_t left = text.find(Utf8(u8"<左截面>"), element);
    ASSERT_NE(left, std::string::npos);
    const double fcd = 22.4;                                                  // MPa
    const double topTendons = 1260.0 * 6 * 15 * 140.0;                      // N
    const double sideTendons = 1260.0 * 9 * 15 * 140.0;                     // N
    const double tendons = topTendons + sideTendons;                        // N
    const double top = 330.0 * 47 * std::numbers::pi * 16.0 * 16.0 / 4.0;    // N
    const double bottom = 330.0 * 19 * std::numbers::pi * 20.0 * 20.0 / 4.0;  // N
    const double area = (tendons + top - bottom) / fcd;                      // mm²
    // A(x) = a2·x² + a1·x + a0 above the solid 250 mm.
    const double voidWidening = 420.0 / 2050.0;
    const double a2 = 1.0 / 4.6 - voidWidening;
    const double a1 = 5000.0 - 2960.0 + voidWidening * 500.0;
    const double a0 = 2960.0 * 250.0 - voidWidening * 250.0 * 250.0;
    ASSERT_GT(area, 5000.0 * 250.0 + 250.0 * 250.0 / 4.6);
    const double x = (-a1 + std::sqrt(a1 * a1 - 4.0 * a2 * (a0 - area))) / (2.0 * a2);
    const double moment = 2500.0 * x * x + x * x * x / 6.9 - 1480.0 * (x * x - 250.0 * 250.0) -
                          2.0 * voidWidening * ((x * x * x - 250.0 * 250.0 * 250.0) / 3.0 - 125.0 * (x * x - 250.0 * 250.0));
    const double centroid = moment / area;
    const double h0 = (topTendons * 2650.0 + sideTendons * 1800.0 + top * 2740.0) / (tendons + top);
    const double resistance = (fcd * area * (h0 - centroid) + bottom * (h0 - 60.0)) / 1e3;  // N·m
    EXPECT_NEAR(-TaggedNumber(text, left, "My2"), resistance, 5e-3 * resistance);
    EXPECT_NEAR(TaggedNumber(text, left, "h0"), h0, 0.01);
    EXPECT_NEAR(TaggedNumber(text, left, Utf8(u8"受压区高度x")), x, 0.5);
}

// The twelve envelope values of one force component in the right-end
// table of an element, from the printed combined effects of all load types
// ("荷载类型[1:6]=All", the first table of the element); empty when absent.
std::vector<double> RightEndEnvelope(const std::string& text, int element, const std::string& component) {
    char head[32];
    std::snprintf(head, sizeof head, "\nElement: %5d\n", element);
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return {};
    const std::size_t right = text.find(Utf8(u8"右端"), at);
    if (right == std::string::npos) return {};
    // The right end's rows start with N, two rows above the end's name.
    std::size_t line = text.rfind("\n", text.rfind("\n", text.rfind("\n", right) - 1) - 1);
    for (int row = 0; row < 6 && line != std::string::npos; ++row) {
        const std::size_t next = text.find('\n', line + 1);
        std::istringstream fields(text.substr(line + 1, next - line - 1));
        std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
        if (!words.empty() && words.front() == Utf8(u8"右端")) words.erase(words.begin());
        if (words.size() == 13 && words.front() == component) {
            std::vector<double> values;
            for (std::size_t i = 1; i < words.size(); ++i) values.push_back(std::strtod(words[i].c_str(), nullptr));
            return values;
        }
        line = next;
    }
    return {};
}

// The normal-strength record of mid-span (element 20's right end under the
// largest sagging moment) prints under "计算内力" the forces of its check:
// the basic combination's N and My at My=MAX as the element's combined
// effects give them, the amplified My equal to My (a girder without axial
// compression: 5.3.9 gives η = 1) and no moment about z, the plane of Mz
// being unchecked; the safety factor is the resistance over that moment.
TEST_F(SampleBridge, TheMidSpanNormalStrengthRecordPrintsTheForcesOfItsCheck) {
    const std::string file = "d/" + kBridge + "/" + kBridge + "/" + Utf8(u8"计算结果") + "/" + kBridge + ".vn";
    const HostRun combined =
        RunHost(folder_->path(), {"results", file, Utf8(u8"\\运营\\0\\单元效应\\组合\\基本组合\\内力")});
    ASSERT_EQ(combined.status, kDone) << combined.err;
    const std::vector<double> n = RightEndEnvelope(combined.out, 20, "N");
    const std::vector<double> my = RightEndEnvelope(combined.out, 20, "My");
    ASSERT_EQ(n.size(), 12u) << combined.out.substr(0, 3000);
    ASSERT_EQ(my.size(), 12u);
    constexpr std::size_t kMyMax = 9;  // N, Qy, Qz, T, My, Mz, each MIN then MAX
    ASSERT_GT(my[kMyMax], 1e6) << "a sagging moment of some MN·m at mid-span";

    const HostRun printed = RunHost(folder_->path(), {"results", file, Utf8(u8"\\运营\\0\\正截面强度\\基本组合")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::string& text = printed.out;
    const std::size_t element = text.find(Utf8(u8"<单元 ID=\"20\">"), text.find("<MAX_MY>"));
    ASSERT_NE(element, std::string::npos);
    const std::size_t forces = text.find(Utf8(u8"<计算内力>"), text.find(Utf8(u8"<右截面>"), element));
    ASSERT_NE(forces, std::string::npos);
    const double moment = TaggedNumber(text, forces, "My");
    EXPECT_NEAR(moment, my[kMyMax], 1e-5 * my[kMyMax]);
    // The girder's check holds N fixed, so it keeps the combination's N,
    // a rounding residue of the solve with no prestress computed.
    EXPECT_NEAR(TaggedNumber(text, forces, "N0"), n[kMyMax], 1e-5 * std::fabs(n[kMyMax]) + 1e-15);
    EXPECT_DOUBLE_EQ(TaggedNumber(text, forces, Utf8(u8"偏心距增大的My")), moment);
    EXPECT_EQ(TaggedNumber(text, forces, "Mz"), 0.0);
    EXPECT_EQ(TaggedNumber(text, forces, Utf8(u8"偏心距增大的Mz")), 0.0);
    const std::size_t right = text.find(Utf8(u8"<右截面>"), element);
    EXPECT_NEAR(TaggedNumber(text, right, Utf8(u8"安全系数-x")), TaggedNumber(text, right, "My1") / moment, 5e-5);
}

// The shear resistance at mid-span of the main span (50 m, H = 2.0 m)
// under the basic combination's largest shear, from the sample's stirrups:
// 4 upright legs of HRB400 d = 12 mm at 100 mm, ρsv = 4 × 113.10 /
// (100 × 1000) = 0.0045239 with fsv = 330 MPa (JTG 3362-2018 3.2.3), on
// the two webs at their narrowest, at the top of the webs 500 mm below the
// deck, b = 2 × 500 = 1000 mm. The tension side holds B2's 29400 mm² of
// strand (fpd 1260 MPa) 150 mm and the 19 bars of 20 mm (5969.0 mm², fsd
// 330 MPa) 60 mm above the bottom: h0 = 1854.54 mm as for the bending, and
// P = 100 × (29400 + 5969.0) / (1000 × 1854.54) = 1.9072; C50,
// √fcu,k = 7.0711. By 5.2.9 with α1 = 1.0 (sagging), α2 = 1.25 (a
// prestressed member) and α3 = 1.1 (the deck in compression): Vcs =
// 1.0 × 1.25 × 1.1 × 0.45e-3 × 1000 × 1854.54 × √((2 + 0.6 × 1.9072) ×
// 7.0711 × 0.0045239 × 330) = 6611.0 kN; B2 runs level from 44 to 56 m,
// so no bent tendon adds to it.
TEST_F(SampleBridge, TheShearResistanceAtMidSpanCountsTheSamplesStirrups) {
    const std::string file = "d/" + kBridge + "/" + kBridge + "/" + Utf8(u8"计算结果") + "/" + kBridge + ".vn";
    const HostRun printed = RunHost(folder_->path(), {"results", file, Utf8(u8"\\运营\\0\\斜截面强度\\基本组合")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::size_t middle = printed.out.find(Utf8(u8"<截面 xi=\"50000.000\">"));
    ASSERT_NE(middle, std::string::npos);
    const double rootFcu = std::sqrt(50.0);
    const double rhoSv = 4 * std::numbers::pi * 36.0 / (100.0 * 1000.0);
    const double strands = 14 * 15 * 140.0, bars = 19 * std::numbers::pi * 100.0;  // mm²
    const double h0 = (1260.0 * strands * 1850.0 + 330.0 * bars * 1940.0) / (1260.0 * strands + 330.0 * bars);
    const double ratio = 100.0 * (strands + bars) / (1000.0 * h0);
    const double vcs =
        1.25 * 1.1 * 0.45e-3 * 1000.0 * h0 * std::sqrt((2.0 + 0.6 * ratio) * rootFcu * rhoSv * 330.0) * 1e3;
    EXPECT_NEAR(TaggedNumber(printed.out, middle, Utf8(u8"极限抗力")), vcs, 5e-3 * vcs);
}

// Every check point's verdict of the shear under the basic combination
// is the largest shear within its inclined crack against the section's
// resistance and upper limit, both in N. The largest of those shears is at
// least the largest design shear of a check point itself (N as well), as
// each crack's range runs from its point to its compressed end: a crack's
// shear taken in kN would fall a thousand times short of it and pass every
// section.
TEST_F(SampleBridge, EachShearVerdictComparesTheCracksLargestShearWithTheResistanceInNewtons) {
    CVnResultFile file;
    ASSERT_TRUE(file.OpenEx(ResultFile(), CVnDataFile::modeQuery, CVnFileVersion::nVersion));
    const auto* block = dynamic_cast<const VnData::StageShearStrength*>(file.ReadResult(CString("\\运营\\0\\斜截面强度\\基本组合"), -1));
    ASSERT_NE(block, nullptr);
    int checked = 0;
    for (const auto& [component, points] : block->m_mapCheckPoint) {
        for (const auto& extreme : points.m_vecXOZ) {
            double largestInCrack = 0.0, largestAtPoint = 0.0;
            for (const VnData::CheckPointShearStrength& point : extreme) {
                for (const VnData::CheckSectShearStrength* side : {&point.m_Left, &point.m_Right}) {
                    if (!side->m_bValid || !side->IsValid()) continue;
                    ++checked;
                    const double shear = std::fabs(side->m_dMaxShearInCrack);
                    largestInCrack = std::max(largestInCrack, shear);
                    largestAtPoint = std::max(largestAtPoint, std::fabs(side->m_dShear));
                    EXPECT_EQ(side->m_nResistCheck != 0, shear <= std::fabs(side->m_dUltimate)) << point.m_dXi;
                    EXPECT_EQ(side->m_nUpperCheck != 0, shear <= std::fabs(side->m_dUpperLimit)) << point.m_dXi;
                }
            }
            EXPECT_GE(largestInCrack, largestAtPoint * (1.0 - 1e-9)) << codepage::GbkToUtf8(std::string(component.GetString()));
        }
    }
    EXPECT_GT(checked, 100);
}

// A check point's "剪力值" is the design shear at its crack's compressed
// end, in N like the resistances beside it. The point at 0.5 m under the
// basic combination's largest shear has its compressed end at x inside
// element 2 (2.5 to 5.0 m); the combined shear there is the line between
// the element's ends, whose left end's shear is element 1's right end's:
// V = V1 + (x − 2500) / 2500 × (V2 − V1), from the stored envelopes in N.
TEST_F(SampleBridge, ACheckPointsDesignShearIsTheCompressedEndsShearInNewtons) {
    const std::string file = "d/" + kBridge + "/" + kBridge + "/" + Utf8(u8"计算结果") + "/" + kBridge + ".vn";
    const HostRun combined =
        RunHost(folder_->path(), {"results", file, Utf8(u8"\\运营\\0\\单元效应\\组合\\基本组合\\内力")});
    ASSERT_EQ(combined.status, kDone) << combined.err;
    constexpr std::size_t kQzMax = 5;  // N, Qy, Qz, T, My, Mz, each MIN then MAX
    const std::vector<double> first = RightEndEnvelope(combined.out, 1, "Qz");
    const std::vector<double> second = RightEndEnvelope(combined.out, 2, "Qz");
    ASSERT_EQ(first.size(), 12u) << combined.out.substr(0, 3000);
    ASSERT_EQ(second.size(), 12u);

    const HostRun printed = RunHost(folder_->path(), {"results", file, Utf8(u8"\\运营\\0\\斜截面强度\\基本组合")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::size_t point = printed.out.find(Utf8(u8"<截面 xi=\"500.000\">"), printed.out.find(Utf8(u8"<最大剪力>")));
    ASSERT_NE(point, std::string::npos);
    ASSERT_EQ(TaggedNumber(printed.out, point, Utf8(u8"受压端所在单元")), 2.0);
    const double x = TaggedNumber(printed.out, point, Utf8(u8"受压端位置xi"));
    ASSERT_GT(x, 2500.0);
    ASSERT_LT(x, 5000.0);
    const double shear = first[kQzMax] + (x - 2500.0) / 2500.0 * (second[kQzMax] - first[kQzMax]);
    ASSERT_GT(shear, 1e6) << "some MN near the end support";
    EXPECT_NEAR(TaggedNumber(printed.out, point, Utf8(u8"剪力值")), shear, 1e-4 * shear);
}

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
// calculation report in the model's "计算书" folder opens with the same
// summary and frames each block with its path.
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
             u8"  抗扭承载力: 未计算 (规范验算项要求: 基本组合)\n",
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
    EXPECT_NE(text.find(Utf8(u8"<行>  抗扭承载力: 未计算 (规范验算项要求: 基本组合)</行>")), std::string::npos);
    // The ratio block's ratios are fractions and its minimums percent (the
    // class A variant's 0.0030768 beside 0.3), the shear block's crack angle
    // radians (-2.48 at 0.5 m): the units line names each.
    EXPECT_NE(text.find(Utf8(u8"<单位>结果块中的数值单位: 力 N, 弯矩 N·m, 应力 Pa, 截面尺寸、坐标和长度 mm, 角度 rad; "
                             u8"配筋率为比值, 最小配筋率为百分数; 安全系数和各系数无量纲; 汇总中的单位如各行所注</单位>")),
              std::string::npos);
    EXPECT_NE(text.find(Utf8(u8"<结果块 路径=\"\\运营\\0\\正截面强度\\基本组合\">")), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 8), "</Root>\n");
}

// The reinforcement ratio of the prestressed girder is that of its
// ordinary tension bars alone (JTG 3362-2018 9.1.13, 0.003·b·h0 for
// partially prestressed members), over the webs together and h0 from the
// compressed face; the compressed side's is -1, not applicable. The basic
// combination holds the loads and the secondary prestress, never the
// primary part. At mid-span
// of the main span (element 20's right end, H = 2.0 m), sagging under the
// basic combination's largest moment, the webs are 1.0 m together where
// they are narrowest (the outline 6.0 m wide and the cell 5.0 m at 1.5 m
// above the bottom) and the bottom's 19 bars of 20 mm (5969.0 mm², 60 mm
// above the bottom) give 5969.0 / (1000 × 1940) = 0.30768 %. Over pier 1
// (element 12's right end, H = 2.8 m), hogging under the smallest moment,
// the webs, each 0.6 m
// thicker there, are narrowest at the cell's bottom 0.25 m up: 5 +
// 0.25/2.3 − (4.16 − 1.2) = 2.1487 m, and the top's 47 bars of 16 mm
// (9449.9 mm², 60 mm below the top) give 9449.9 / (2148.7 × 2740) =
// 0.16051 %; under the largest moment, where the secondary prestress at
// γ 1.2 outweighs the self-weight at 1.0, it sags, and the bottom's 5969.0
// mm² give 5969.0 / (2148.7 × 2740) = 0.10139 %. The tendons do not count. The sample's fully
// prestressed girder has no minimum ratio in the code's data (only
// Mud/Mcr ≥ 1.0), so the summary gives no verdict; its title names the
// combinations the block keeps a table for, as the block's path names none.
TEST_F(SampleBridge, TheRatiosAreTheOrdinaryTensionBarsOverTheWebsEffectiveDepth) {
    const std::string file = "d/" + kBridge + "/" + kBridge + "/" + Utf8(u8"计算结果") + "/" + kBridge + ".vn";
    const HostRun printed = RunHost(folder_->path(), {"results", file, Utf8(u8"\\运营\\0\\截面配筋率")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::size_t combination = printed.out.find(Utf8(u8"<组合 Name=\"基本组合\">"));
    ASSERT_NE(combination, std::string::npos) << printed.out.substr(0, 2000);
    // The states of the largest and the smallest My.
    const struct {
        const char* element;
        const char* state;
        double top, bottom;
    } rows[] = {{"20", "9", -1.0, 0.0030768}, {"12", "10", 0.0016051, -1.0}, {"12", "9", -1.0, 0.0010139}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.element) + " " + row.state);
        const std::size_t state = printed.out.find(std::string("<Data MaxIndex=\"") + row.state + "\">", combination);
        ASSERT_NE(state, std::string::npos);
        const std::size_t record = printed.out.find(Utf8(u8"<单元 ID=\"") + row.element + "\">", state);
        ASSERT_NE(record, std::string::npos);
        const std::size_t end = printed.out.find(Utf8(u8"<右截面>"), record);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(printed.out.find(Utf8(u8"<XOZ平面内受力类型>预应力受弯</XOZ平面内受力类型>"), end), end + Utf8(u8"<右截面>\n").size());
        EXPECT_NEAR(TaggedNumber(printed.out, end, Utf8(u8"顶部配筋率")), row.top, 0.005 * std::fabs(row.top));
        EXPECT_NEAR(TaggedNumber(printed.out, end, Utf8(u8"底部配筋率")), row.bottom, 0.005 * std::fabs(row.bottom));
        EXPECT_EQ(TaggedNumber(printed.out, end, Utf8(u8"顶部最小配筋率")), -1.0);
    }
    const std::string& out = Run("postprocess").out;
    EXPECT_NE(out.find(Utf8(u8"  纵向钢筋配筋率: 标准组合, 基本组合, 频遇组合\n"
                            u8"    规范数据未给出该构件验算类型的最小配筋率, 算出的配筋率不作判断\n")),
              std::string::npos)
        << out;
    EXPECT_EQ(Run("postprocess").err.find(Utf8(u8"配筋率计算单元")), std::string::npos);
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
}

// The code's check items of the fully prestressed girder's operation stage
// that no kind of the summary reads are named, not passed over: the
// tendons' stress under the standard combination (JTG 3362-2018 7.1.5,
// σpe + σp ≤ 0.65·fpk), the deflection under the frequent one (6.5) and the
// overturning under the standard one (4.1.8), each once though the
// girder's check type lists its items twice. A kind without blocks says
// whether the items ask for it: the torsion under the basic combination
// (5.5) is asked and not computed, the crack width is not asked of a fully
// prestressed member (6.4 checks reinforced and class B members).
TEST_F(SampleBridge, TheSummaryTellsTheCodesCheckItemsItDoesNotComputeOrRead) {
    const std::string& out = Run("postprocess").out;
    EXPECT_NE(out.find(Utf8(u8"  抗扭承载力: 未计算 (规范验算项要求: 基本组合)\n")), std::string::npos) << out;
    EXPECT_NE(out.find(Utf8(u8"  裂缝宽度: 未计算 (规范验算项未要求)\n")), std::string::npos) << out;
    EXPECT_NE(out.find(Utf8(u8"  规范验算项中本汇总未含的项, 不作判断: 验算预应力钢筋应力 (标准组合), "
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

// The normal stresses' summary gives, for each combination, its largest and
// smallest stress with the element end and stress point where the stored
// record holds it, in MPa, compression positive, and beside the standard
// combination's compression the code's limit for the C50 girder: 0.5·fck =
// 0.5 × 32.4 = 16.2 MPa (JTG 3362-2018 7.1.5 with fck of table 3.1.3). Both
// extremes are concrete points' stresses: the standard combination's records
// also hold the tendon points' steel stresses, which the summary leaves out.
// The largest standard stress is judged against that limit; the fully
// prestressed girder's tension has no fixed limit in the code's data (its
// crack check follows each point's prestress, tested below).
TEST_F(SampleBridge, TheStressSummaryGivesEachCombinationsExtremesWhereTheRecordHoldsThem) {
    const std::string& out = Run("postprocess").out;
    const std::size_t kind = out.find(Utf8(u8"  正截面应力 (抗裂与压应力): "));
    ASSERT_NE(kind, std::string::npos) << out;
    const std::size_t next = out.find(Utf8(u8"  斜截面主应力"), kind);
    const std::string lines = out.substr(kind, next - kind);
    const std::size_t standard = lines.find(Utf8(u8"    标准组合: "));
    double largest = 0.0;
    ASSERT_EQ(std::sscanf(lines.c_str() + standard, Utf8(u8"    标准组合: 最大正应力 σmax = %lf").c_str(), &largest), 1);
    const std::string verdict = Utf8(largest <= 16.2 ? u8"通过" : u8"不通过");
    EXPECT_NE(lines.find(Utf8(u8"压应力限值 0.5*fck = 16.200 MPa (C50), ") + verdict + ";", standard), std::string::npos)
        << lines;
    EXPECT_EQ(lines.find(Utf8(u8"结果块不含结论")), std::string::npos) << lines;
    const std::size_t frequent = lines.find(Utf8(u8"    频遇组合: "));
    EXPECT_NE(lines.find(Utf8(u8"按该点预压应力的抗裂验算见下行 (压为正)\n"), frequent), std::string::npos) << lines;
    CVnResultFile file;
    const VnData::SubStageStressSection* sections = OperationSections(file);
    ASSERT_NE(sections, nullptr);
    for (const char8_t* combination : {u8"标准组合", u8"频遇组合"}) {
        const std::size_t line = lines.find("    " + Utf8(combination) + ": ");
        ASSERT_NE(line, std::string::npos) << lines;
        unsigned elements[2] = {};
        char sides[2][8] = {};
        int points[2] = {};
        double stresses[2] = {};
        const std::string format = "    " + Utf8(combination) +
                                   Utf8(u8": 最大正应力 σmax = %lf MPa (单元 %u %3s端 应力点 %d)%*[^;]; "
                                        u8"最小正应力 σmin = %lf MPa (单元 %u %3s端 应力点 %d)");
        ASSERT_EQ(std::sscanf(lines.c_str() + line, format.c_str(), &stresses[0], &elements[0], sides[0], &points[0],
                              &stresses[1], &elements[1], sides[1], &points[1]),
                  8)
            << lines.substr(line, 300);
        CVnDataIndex path;
        path.SetCombStress(codepage::Utf8ToGbk(Utf8(combination)).c_str(), 0);
        const auto* block = dynamic_cast<const VnData::VnStructElasticCombStress*>(file.ReadResult(path, -1));
        ASSERT_NE(block, nullptr);
        for (int extreme = 0; extreme < 2; ++extreme) {
            double unused = 0.0;
            const bool left = std::string(sides[extreme]) == Utf8(u8"左");
            const auto* point = block->FindPointStress(elements[extreme], points[extreme], left, unused);
            ASSERT_NE(point, nullptr) << elements[extreme];
            double max = 0.0, min = 0.0;
            ASSERT_TRUE(point->GetMaxAndMinSigmaX(max, min));
            EXPECT_NEAR(stresses[extreme], (extreme == 0 ? max : min) / 1e6, 5e-4) << Utf8(combination);
            const CVnStressPointSection* section = sections->Find(elements[extreme], left);
            ASSERT_NE(section, nullptr) << elements[extreme];
            const Vn::VnStressPoint* kind = section->GetPoint(points[extreme]);
            ASSERT_NE(kind, nullptr) << points[extreme];
            EXPECT_EQ(kind->GetPointType(), Vn::POINT_CONCRETE)
                << Utf8(combination) << " " << elements[extreme] << " " << points[extreme];
        }
    }
}

// The fully prestressed girder's crack check under the frequent
// combination, σst − 0.80·σpc ≤ 0 (JTG 3362-2018 6.3.1-2, cast in segments):
// with the combined stress σ = σpc − σst (compression positive) it reads
// σ ≥ 0.20·σpc. σ is the frequent combination's smallest stress of a
// concrete point as its stored record holds it, σpc the two stored cases of
// the prestress's total effect that the combination adds (the construction
// stages' to stage 3 and the operation stage's), and the governing point the
// one of the smallest margin σ − 0.20·σpc over every concrete point. Its
// failure decides the kind's verdict.
TEST_F(SampleBridge, TheFullyPrestressedCrackCheckJudgesEachPointAgainstItsPrecompression) {
    const std::string& out = Run("postprocess").out;
    const std::size_t kind = out.find(Utf8(u8"  正截面应力 (抗裂与压应力): "));
    ASSERT_NE(kind, std::string::npos) << out;
    const std::string head = Utf8(u8"    频遇组合正截面抗裂: σst - 0.80σpc ≤ 0 (JTG 3362-2018 6.3.1-2), 即 σ ≥ 0.20σpc; 控制: ");
    const std::size_t line = out.find(head, kind);
    ASSERT_NE(line, std::string::npos) << out.substr(kind, 2000);
    unsigned element = 0;
    char side[8] = {}, verdict[16] = {};
    int point = 0;
    double sigma = 0.0, precompression = 0.0, bound = 0.0;
    const std::string format = Utf8(u8"单元 %u %3s端 应力点 %d, σ = %lf MPa, σpc = %lf MPa, 0.20σpc = %lf MPa, %15s");
    ASSERT_EQ(std::sscanf(out.c_str() + line + head.size(), format.c_str(), &element, side, &point, &sigma,
                          &precompression, &bound, verdict),
              7)
        << out.substr(line, 400);
    EXPECT_NEAR(bound, 0.2 * precompression, 1e-3);
    const bool passed = sigma >= 0.2 * precompression;
    EXPECT_EQ(std::string(verdict), Utf8(passed ? u8"通过" : u8"不通过"));
    if (!passed) {
        EXPECT_NE(out.find(Utf8(u8"    结论: 不通过, 控制: 频遇组合 正截面抗裂 σ = "), line), std::string::npos)
            << out.substr(line, 600);
    }

    CVnResultFile file;
    const VnData::SubStageStressSection* sections = OperationSections(file);
    CVnDataIndex combinationPath;
    combinationPath.SetCombStress(codepage::Utf8ToGbk(Utf8(u8"频遇组合")).c_str(), 0);
    const auto* frequent = dynamic_cast<const VnData::VnStructElasticCombStress*>(file.ReadResult(combinationPath, -1));
    std::vector<const VnData::VnStructElasticSingleStress*> prestress;
    for (const char8_t* path : {u8"\\施工\\3\\截面应力\\单项\\预应力总效应_施工阶段\\全量",
                                u8"\\运营\\0\\截面应力\\单项\\预应力总效应_运营阶段\\全量"}) {
        prestress.push_back(dynamic_cast<const VnData::VnStructElasticSingleStress*>(
            file.ReadResult(CString(codepage::Utf8ToGbk(Utf8(path)).c_str()), -1)));
        ASSERT_NE(prestress.back(), nullptr) << Utf8(path);
    }
    ASSERT_NE(sections, nullptr);
    ASSERT_NE(frequent, nullptr);
    struct Smallest {
        double margin = std::numeric_limits<double>::infinity();
        unsigned element = 0;
        bool left = true;
        int point = 0;
        double sigma = 0.0, precompression = 0.0;  // MPa
    } smallest;
    std::vector<unsigned> elements;
    frequent->GetElementIDList(elements);
    for (const unsigned id : elements) {
        const VnData::VnElementElasticCombStress* records = frequent->FindElementStress(id);
        for (const bool left : {true, false}) {
            const auto& points = left ? records->m_LeftPoints : records->m_RightPoints;
            const CVnStressPointSection* section = sections->Find(id, left);
            for (int index = 1; section && index <= points.Size(); ++index) {
                const Vn::VnStressPoint* at = section->GetPoint(index);
                double max = 0.0, min = 0.0;
                if (!at || at->GetPointType() != Vn::POINT_CONCRETE || !points.GetAt(index) ||
                    !points.GetAt(index)->GetMaxAndMinSigmaX(max, min))
                    continue;
                double pc = 0.0;
                for (const VnData::VnStructElasticSingleStress* block : prestress) {
                    double impact = 1.0;
                    if (const auto* record = block->FindPointStress(id, at->m_nID, left, impact)) pc += record->GetSigmaX();
                }
                const double margin = (min - 0.2 * pc) / 1e6;
                if (margin < smallest.margin) smallest = {margin, id, left, index, min / 1e6, pc / 1e6};
            }
        }
    }
    EXPECT_EQ(element, smallest.element);
    EXPECT_EQ(std::string(side) == Utf8(u8"左"), smallest.left);
    EXPECT_EQ(point, smallest.point);
    EXPECT_NEAR(sigma, smallest.sigma, 5e-4);
    EXPECT_NEAR(precompression, smallest.precompression, 5e-4);
}

// The principal stresses' summary gives, for each combination, the largest
// principal compression and tension (MPa, compression positive) with the
// element end and stress point whose governing record holds them, each
// judged against the code's limit of its combination for the fully
// prestressed C50 girder, cast in situ: the standard combination's
// compression against 0.6·fck = 0.6 × 32.4 = 19.44 MPa (JTG 3362-2018
// 7.1.6-1), the frequent combination's tension against 0.4·ftk = 0.4 × 2.65
// = 1.06 MPa (6.3.1-6); the kind fails when either does.
TEST_F(SampleBridge, ThePrincipalStressSummaryGivesTheGoverningPointsRecords) {
    const std::string& out = Run("postprocess").out;
    const std::size_t kind = out.find(Utf8(u8"  斜截面主应力 (主拉与主压应力): "));
    ASSERT_NE(kind, std::string::npos) << out;
    const std::string lines = out.substr(kind);
    bool failed = false;
    std::string failing;
    CVnResultFile file;
    const VnData::SubStageStressSection* sections = OperationSections(file);
    ASSERT_NE(sections, nullptr);
    for (const char8_t* combination : {u8"标准组合", u8"频遇组合"}) {
        const std::size_t line = lines.find("    " + Utf8(combination) + ": ");
        ASSERT_NE(line, std::string::npos) << lines;
        unsigned elements[2] = {};
        char sides[2][8] = {};
        char points[2][64] = {};
        double stresses[2] = {};
        const std::string format = "    " + Utf8(combination) +
                                   Utf8(u8": 最大主压应力 σcp = %lf MPa (单元 %u %3s端 应力点 %63[^)])%*[^;]; "
                                        u8"最大主拉应力 σtp = %lf MPa (单元 %u %3s端 应力点 %63[^)])");
        ASSERT_EQ(std::sscanf(lines.c_str() + line, format.c_str(), &stresses[0], &elements[0], sides[0], points[0],
                              &stresses[1], &elements[1], sides[1], points[1]),
                  8)
            << lines.substr(line, 400);
        CVnDataIndex path;
        path.SetElementCombMainStressPath(codepage::Utf8ToGbk(Utf8(combination)).c_str(), 0);
        const auto* block = dynamic_cast<const VnData::VnStructElasticMainStress*>(file.ReadResult(path, -1));
        ASSERT_NE(block, nullptr);
        for (int extreme = 0; extreme < 2; ++extreme) {
            const auto element = block->m_mapElement.find(elements[extreme]);
            ASSERT_NE(element, block->m_mapElement.end()) << elements[extreme];
            const bool left = std::string(sides[extreme]) == Utf8(u8"左");
            bool found = false;
            for (const auto& [sub, envelope] : left ? element->second.m_mapLeftEnvelop : element->second.m_mapRightEnvelop) {
                const VnData::EnvelopMainStressItem& item = extreme == 0 ? envelope.m_Compressive : envelope.m_Tensile;
                const double value = extreme == 0 ? item.m_Stress.m_dCompressive : item.m_Stress.m_dTensile;
                if (codepage::GbkToUtf8(item.m_strName.GetString()) != points[extreme]) continue;
                found = found || std::fabs(stresses[extreme] - value / 1e6) < 5e-4;
            }
            EXPECT_TRUE(found) << Utf8(combination) << " " << points[extreme] << " " << stresses[extreme];
        }
        const std::size_t end = lines.find('\n', line);
        const std::string text = lines.substr(line, end - line);
        const bool standard = Utf8(combination) == Utf8(u8"标准组合");
        const bool passed = standard ? stresses[0] <= 19.44 : stresses[1] >= -1.06;
        const std::string verdict = Utf8(passed ? u8"通过" : u8"不通过");
        const std::string judged = standard ? Utf8(u8"主压应力限值 0.6*fck = 19.440 MPa (C50), ") + verdict + ";"
                                            : Utf8(u8"主拉应力限值 0.4*ftk = 1.060 MPa (C50), 即 σtp ≥ -1.060 MPa, ") +
                                                  verdict + " ";
        EXPECT_NE(text.find(judged), std::string::npos) << text;
        EXPECT_NE(text.find(Utf8(standard ? u8"规范数据未给出主拉应力限值" : u8"规范数据未给出主压应力限值")), std::string::npos)
            << text;
        if (!passed && !failed) failing = Utf8(combination) + Utf8(standard ? u8" 最大主压应力" : u8" 最大主拉应力");
        failed = failed || !passed;
    }
    const std::size_t verdict = lines.find(Utf8(u8"    结论: "));
    ASSERT_NE(verdict, std::string::npos) << lines;
    EXPECT_EQ(lines.compare(verdict, Utf8(u8"    结论: 不通过").size(), Utf8(u8"    结论: 不通过")) == 0, failed)
        << lines.substr(verdict);
    if (failed) EXPECT_NE(lines.find(Utf8(u8"控制: ") + failing, verdict), std::string::npos) << lines.substr(verdict);
}

// The shipped girder is designed to pass every check its operation summary
// judges, along the whole girder: the normal-section strength and the
// shear under the basic combination, the standard combination's normal and
// principal compressions, the frequent combination's crack check and its
// principal tension. Near the piers that rests on the bottom tendons
// rising only to 1000 mm (pier 1) and 500 mm (pier 2) below the deck and on
// the main span's tendons anchoring at a node 2.5 m past pier 1.
TEST_F(SampleBridge, TheShippedGirderPassesEveryCheckItsSummaryJudges) {
    const std::string& out = Run("postprocess").out;
    const std::size_t summary = out.find(Utf8(u8"运营阶段验算汇总"));
    ASSERT_NE(summary, std::string::npos) << out;
    const std::string text = out.substr(summary);
    EXPECT_EQ(text.find(Utf8(u8"不通过")), std::string::npos) << text;
    const std::size_t strength = text.find(Utf8(u8"  正截面抗弯承载力: 基本组合\n"));
    ASSERT_NE(strength, std::string::npos) << text;
    EXPECT_NE(text.find(Utf8(u8", 通过\n"), strength), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8(u8"抗力通过, 上限通过\n")), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8(u8"即 σtp ≥ -1.060 MPa, 通过 (压为正)\n")), std::string::npos) << text;
    std::size_t verdicts = 0;
    for (std::size_t at = text.find(Utf8(u8"    结论: 通过, ")); at != std::string::npos;
         at = text.find(Utf8(u8"    结论: 通过, "), at + 1)) {
        ++verdicts;
    }
    EXPECT_EQ(verdicts, 2u) << text;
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

// The section of element 20's right end (mid-span, 50 m) as a stage's
// stress pass holds it: its area (mm²), its moment of inertia about the
// horizontal axis (mm⁴), and its top point with that point's height z (mm)
// above the centroid; false when the stage has no such section.
struct SampleStressSection {
    double area = 0.0;
    double inertia = 0.0;
    const Vn::VnStressPoint* top = nullptr;
    // σ = N/A + M·z/I (Pa) for N (N) and M (N·m), compression positive.
    double Stress(double n, double m) const { return 1e6 * (n / area + 1e3 * m * top->m_dZ / inertia); }
};

bool MidSpanStressSection(CVnResultFile& file, const CString& stage, SampleStressSection& out) {
    const auto* sections = dynamic_cast<const VnData::SubStageStressSection*>(file.ReadResult(stage + "\\验算截面\\应力点", -1));
    const CVnStressPointSection* middle = sections ? sections->Find(20, false) : nullptr;
    if (!middle) return false;
    for (const Vn::VnStressPoint& point : middle->m_vecPoint)
        if (!out.top || point.m_dZ > out.top->m_dZ) out.top = &point;
    const VnData::SectionPropBase* whole = middle->m_SectionProp[0].GetSection(true);
    if (!out.top || !whole) return false;
    out.area = whole->p0;
    out.inertia = whole->p3;
    return true;
}

// The self stress (Pa, compression positive) that the positive gradient
// under 100 mm of asphalt leaves at the deck of the 2.0 m box: T = 14 °C at
// the deck, 5.5 °C 100 mm down, 0 at A = 300 mm (JTG D60-2015 4.3.12), held
// to the plane of the box's free strain ε0 = α·∫T·b/A and curvature κ =
// α·∫T·b·(yc − d)/I over the gross concrete (α = 1e-5, Ec = 34500 MPa):
// σ = Ec·(α·T1 − ε0 − κ·yc), d the depth below the deck and yc the
// centroid's. The box: the outline (±2500, 0), (±3000, 1500), (±6000,
// 1800), (±6000, 2000) less the cell (±2080, 250), (±2500, 1500), (±2000,
// 1750), mm. Over the top 300 mm its width is 12000 down to the flange's
// 200 mm, then the outline narrows by 20 mm per mm and, from 250 mm, the
// cell opens at 4000 mm and widens by 4 mm per mm. T·b is quadratic in d
// on each piece, so Simpson's rule is exact: 1.8069e7 °C·mm² and 1.0988e10
// °C·mm³ about the centroid, 3.0703 MPa.
double GradientSelfStressAtTheDeck() {
    const std::vector<std::pair<double, double>> outline = {{-2500, 0},   {2500, 0},     {3000, 1500}, {6000, 1800},
                                                            {6000, 2000}, {-6000, 2000}, {-6000, 1800}, {-3000, 1500}};
    const std::vector<std::pair<double, double>> cell = {{-2080, 250}, {2080, 250},  {2500, 1500},
                                                         {2000, 1750}, {-2000, 1750}, {-2500, 1500}};
    // Area, first and second moments about the bottom of a polygon (mm).
    const auto moments = [](const std::vector<std::pair<double, double>>& points, double& a, double& s, double& i) {
        a = s = i = 0.0;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const auto [x0, y0] = points[k];
            const auto [x1, y1] = points[(k + 1) % points.size()];
            const double cross = x0 * y1 - x1 * y0;
            a += cross / 2.0;
            s += cross * (y0 + y1) / 6.0;
            i += cross * (y0 * y0 + y0 * y1 + y1 * y1) / 12.0;
        }
    };
    double a1, s1, i1, a2, s2, i2;
    moments(outline, a1, s1, i1);
    moments(cell, a2, s2, i2);
    const double area = a1 - a2, centroid = (s1 - s2) / area;
    const double inertia = i1 - i2 - area * centroid * centroid;
    const double yc = 2000.0 - centroid;  // the centroid's depth below the deck
    const auto temperature = [](double d) { return d <= 100.0 ? 14.0 - 8.5 * d / 100.0 : 5.5 * (300.0 - d) / 200.0; };
    const auto width = [](double d) {
        const double outer = d <= 200.0 ? 12000.0 : 12000.0 - 20.0 * (d - 200.0);
        return d <= 250.0 ? outer : outer - (4000.0 + 4.0 * (d - 250.0));
    };
    double force = 0.0, moment = 0.0;
    const double pieces[] = {0.0, 100.0, 200.0, 250.0, 300.0};
    for (int k = 0; k < 4; ++k) {
        const double from = pieces[k], to = pieces[k + 1], middle = (from + to) / 2.0;
        const auto simpson = [&](auto f) { return (to - from) / 6.0 * (f(from) + 4.0 * f(middle) + f(to)); };
        // Each end of a piece takes its own side's width.
        const auto tb = [&](double d) { return temperature(d) * width(std::clamp(d, from + 1e-9, to - 1e-9)); };
        force += simpson(tb);
        moment += simpson([&](double d) { return tb(d) * (yc - d); });
    }
    const double alpha = 1e-5, modulus = 34500e6;
    return modulus * (alpha * 14.0 - alpha * force / area - alpha * moment / inertia * yc);
}

// The top point of the mid-span section under the frequent combination,
// its largest stress: each effect σ = N/A + M·z/I on the section that bore
// it, with N (N) and M (N·m) from the stored effects. Element 20 is cast in
// stage 2, whose weight acts before B2 is grouted: on the box (6.5e6 mm²,
// centroid 693.33 mm below the deck) with its bars at Es/Ec − 1 = 200000 /
// 34500 − 1 = 4.797 (47 × 201.06 mm² at 60 mm from the deck, 19 × 314.16
// mm² at 60 mm from the bottom) less B2's fourteen ducts of 7854 mm² at
// 150 mm from the bottom: the top edge stands 674.74 mm above the centroid.
// From stage 3 on B2 counts at Ep/Ec − 1 = 195000 / 34500 − 1 = 4.652
// (29400 mm²) instead of its ducts: 717.95 mm. The increments of the weight, of
// the total prestress effect and of the shrinkage and creep of stages 2 and 3,
// the deck's load, the operation stage's own prestress change, shrinkage and
// creep at 1.0 and the lane load at its largest sagging moment at ψf = 0.7
// (JTG D60-2015 4.1.6) add.
TEST_F(SampleBridge, TheTopStressAtMidSpanUnderTheFrequentCombinationIsNOverAPlusMzOverI) {
    CVnResultFile file;
    ASSERT_TRUE(file.OpenEx(ResultFile(), CVnDataFile::modeQuery, CVnFileVersion::nVersion));
    SampleStressSection cast, grouted, operation;
    ASSERT_TRUE(MidSpanStressSection(file, "\\施工\\2", cast));
    ASSERT_TRUE(MidSpanStressSection(file, "\\施工\\3", grouted));
    ASSERT_TRUE(MidSpanStressSection(file, "\\运营\\0", operation));
    EXPECT_NEAR(cast.top->m_dZ, 674.74, 0.01);
    EXPECT_NEAR(grouted.top->m_dZ, 717.95, 0.01);
    EXPECT_NEAR(operation.top->m_dZ, 717.95, 0.01);

    double expected = 0.0;
    for (const auto& [stage, section] : {std::pair{"\\施工\\2", &cast}, std::pair{"\\施工\\3", &grouted}}) {
        for (const char* effect : {"\\效应\\单项\\结构重力\\单元\\增量",
                                   "\\效应\\单项\\预应力\\预应力总效应_施工阶段\\单元\\增量",
                                   "\\效应\\单项\\收缩_施工阶段\\单元\\增量", "\\效应\\单项\\徐变_施工阶段\\单元\\增量"}) {
            const auto* increment = dynamic_cast<const VnData::StgBasicRst*>(file.ReadResult(CString(stage) + effect, -1));
            ASSERT_NE(increment, nullptr) << stage << effect;
            VnData::ForcePair forces;
            ASSERT_TRUE(increment->GetElementForce(20, forces)) << stage << effect;
            expected += section->Stress(forces.second[0], forces.second[4]);
        }
    }
    ResultReader reader;
    ASSERT_TRUE(reader.OpenFileEx(ResultFile(), CVnDataFile::modeQuery));
    VnData::ForcePair deck, relaxation;
    ASSERT_TRUE(reader.GetElementForce(20, OperationWeightCase("二期恒载", 0), deck));
    expected += operation.Stress(deck.second[0], deck.second[4]);
    // The operation stage's own prestress case, the tendons' relaxation.
    ASSERT_TRUE(reader.GetElementForce(20, SampleOperationPrestress(), relaxation));
    expected += operation.Stress(relaxation.second[0], relaxation.second[4]);
    // The operation stage's own shrinkage and creep.
    for (const char* effect : {"\\运营\\0\\效应\\单项\\收缩_运营阶段\\单元\\全量",
                               "\\运营\\0\\效应\\单项\\徐变_运营阶段\\单元\\全量"}) {
        const auto* time = dynamic_cast<const VnData::StgBasicRst*>(file.ReadResult(CString(effect), -1));
        ASSERT_NE(time, nullptr) << effect;
        VnData::ForcePair forces;
        ASSERT_TRUE(time->GetElementForce(20, forces)) << effect;
        expected += operation.Stress(forces.second[0], forces.second[4]);
    }
    CVnDataIndex livePath;
    livePath.SetLiveLoadPath(Vn::STAGE_OPERATION, 0, "汽车", "公路-I级", 0);
    const auto* traffic = dynamic_cast<const VnData::LiveLoadResult*>(file.ReadResult(livePath, -1));
    ASSERT_NE(traffic, nullptr);
    const auto& sagging = traffic->GetEleForce(false, true, 4)->at(20);
    expected += 0.7 * operation.Stress(sagging.m_dValue[0], sagging.m_dValue[4]);
    // The positive gradient compresses the top, by its continuity moment
    // (which sags the girder everywhere) and by its self stress, at ψf = 0.8
    // (4.1.6); the negative one relieves it and the uniform rise and fall
    // leave the girder on its sliding bearings unstressed, so neither counts.
    const auto* gradient = dynamic_cast<const VnData::StgBasicRst*>(
        file.ReadResult(CString("\\运营\\0\\效应\\单项\\梯度温度\\日照正温差\\单元\\全量"), -1));
    ASSERT_NE(gradient, nullptr);
    VnData::ForcePair restraint;
    ASSERT_TRUE(gradient->GetElementForce(20, restraint));
    EXPECT_GT(restraint.second[4], 0.0);
    expected += 0.8 * (operation.Stress(restraint.second[0], restraint.second[4]) + GradientSelfStressAtTheDeck());

    CVnDataIndex combPath;
    combPath.SetCombStress("频遇组合", 0);
    const auto* frequent = dynamic_cast<const VnData::VnStructElasticCombStress*>(file.ReadResult(combPath, -1));
    ASSERT_NE(frequent, nullptr);
    double unused = 0.0;
    const VnData::VnPointElasticCombStress* point = frequent->FindPointStress(20, operation.top->m_nID, false, unused);
    ASSERT_NE(point, nullptr);
    double max = 0.0, min = 0.0;
    ASSERT_TRUE(point->GetMaxAndMinSigmaX(max, min));
    EXPECT_GT(expected, 0.0);
    EXPECT_NEAR(max, expected, 1e-6 * expected);
}

// The bottom edge (stress point 2) of element 13's right end, by the first
// pier, under the frequent combination (JTG D60-2015 4.1.6): the permanent
// actions at 1.0 in both extremes, the weight, the deck, the two totals of
// the prestress, and the shrinkage and creep of the construction stages to
// the last and of the operation stage; the lane load at ψf = 0.7 and the
// vertical gradients at 0.8 only where they raise the largest or lower the
// smallest stress, each at its most unfavourable state. Every case's own
// stress at the point is its stored single-case stress; the girder's
// shrinkage shortens it freely on its sliding bearings and stores none.
TEST_F(SampleBridge, TheFrequentStressOverThePierTakesTheShrinkageAndCreepAsPermanentActions) {
    CVnResultFile file;
    const VnData::SubStageStressSection* sections = OperationSections(file);
    ASSERT_NE(sections, nullptr);
    const CVnStressPointSection* end = sections->Find(13, false);
    ASSERT_NE(end, nullptr);
    const Vn::VnStressPoint* bottom = end->GetPoint(2);
    ASSERT_NE(bottom, nullptr);
    ASSERT_LT(bottom->m_dZ, 0.0);
    // The case's stress at the point (Pa), 0 where it stores none.
    const auto stress = [&](const char* path) {
        const auto* block = dynamic_cast<const VnData::VnStructElasticSingleStress*>(file.ReadResult(CString(path), -1));
        double impact = 0.0;
        const VnData::VnPointElasticSingleStress* record =
            block ? block->FindPointStress(13, bottom->m_nID, false, impact) : nullptr;
        return record ? record->GetSigmaX() : 0.0;
    };
    double permanent = 0.0;
    for (const char* path : {"\\运营\\0\\截面应力\\单项\\结构重力\\全量", "\\运营\\0\\截面应力\\单项\\二期恒载\\全量",
                             "\\施工\\3\\截面应力\\单项\\预应力总效应_施工阶段\\全量",
                             "\\运营\\0\\截面应力\\单项\\预应力总效应_运营阶段\\全量"})
        permanent += stress(path);
    double time = 0.0;
    for (const char* path : {"\\施工\\3\\截面应力\\单项\\收缩_施工阶段\\全量", "\\施工\\3\\截面应力\\单项\\徐变_施工阶段\\全量",
                             "\\运营\\0\\截面应力\\单项\\收缩_运营阶段\\全量", "\\运营\\0\\截面应力\\单项\\徐变_运营阶段\\全量"})
        time += stress(path);
    // The creep weighs in: a combination that left it out would miss.
    EXPECT_GT(std::abs(time), 1e4);
    permanent += time;
    double laneMax = 0.0, laneMin = 0.0;
    for (const char* state : {"MAX_MY", "MIN_MY", "MAX_QZ", "MIN_QZ", "MAX_T", "MIN_T"}) {
        const double lane = stress((std::string("\\运营\\0\\截面应力\\单项\\汽车") + state + "\\全量").c_str());
        laneMax = std::max(laneMax, lane);
        laneMin = std::min(laneMin, lane);
    }
    double gradientMax = 0.0, gradientMin = 0.0;
    for (const char* path : {"\\运营\\0\\截面应力\\单项\\日照正温差\\全量", "\\运营\\0\\截面应力\\单项\\日照反温差\\全量"}) {
        gradientMax = std::max(gradientMax, stress(path));
        gradientMin = std::min(gradientMin, stress(path));
    }
    const double expectedMax = permanent + 0.7 * laneMax + 0.8 * gradientMax;
    const double expectedMin = permanent + 0.7 * laneMin + 0.8 * gradientMin;

    CVnDataIndex combPath;
    combPath.SetCombStress("频遇组合", 0);
    const auto* frequent = dynamic_cast<const VnData::VnStructElasticCombStress*>(file.ReadResult(combPath, -1));
    ASSERT_NE(frequent, nullptr);
    double unused = 0.0;
    const VnData::VnPointElasticCombStress* point = frequent->FindPointStress(13, bottom->m_nID, false, unused);
    ASSERT_NE(point, nullptr);
    double max = 0.0, min = 0.0;
    ASSERT_TRUE(point->GetMaxAndMinSigmaX(max, min));
    EXPECT_NEAR(max, expectedMax, 1e-6 * std::abs(expectedMax));
    EXPECT_NEAR(min, expectedMin, 1e-6 * std::abs(expectedMin));
}

}  // namespace
