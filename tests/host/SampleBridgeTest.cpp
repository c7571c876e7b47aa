// The shipped three-span prestressed box girder (30 + 40 + 30 m) from its
// sample file through the demonstration's project, recalculated, solved
// and post-processed, checked against hand calculations.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"
#include "platform/afx/CodePage.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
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

// The box (B 12 m, bottom 5 m) has A(H) = outline − cell: the outline is
// the 12 × 0.2 m flange, the 0.3 m band from 6 to 12 m wide and the
// trapezoid 5 → 6 m over H − 0.5 m: 2.4 + 2.7 + 5.5(H − 0.5); the cell is
// 4.16 → 5.0 m over H − 0.75 m and 5.0 → 4.0 m over 0.25 m:
// 4.58(H − 0.75) + 1.125. So A(2.0) = 13.35 − 6.85 = 6.5 m² and
// A(2.8) = 17.75 − 10.514 = 7.236 m², linear in H. Each of the four 5 m
// haunches adds 5 × 0.736 / 2 = 1.84 m³.
// Stage 1 (0–37.5 m, the haunch either side of pier 1): 26 × (6.5 × 37.5 + 3.68) = 6433.18 kN;
// stage 2 (37.5–77.5 m, both haunches of pier 2): 26 × (6.5 × 40 + 3.68) = 6855.68 kN;
// stage 3 (77.5–100 m): 26 × 6.5 × 22.5 = 3802.5 kN;
// the girder: 26 × (6.5 × 100 + 4 × 1.84) = 17091.36 kN;
// the deck's 36.4 kN/m over 100 m: 3640 kN.
TEST_F(SampleBridge, SelfWeightReactionsAreTheGirdersWeightStageByStage) {
    const std::string& out = Run("solve").out;
    struct Row {
        const char8_t* stageCase;
        double increment;  // kN
        double total;      // kN
    };
    const Row rows[] = {
        {u8"施工分析1 结构重力", 6433.18, 6433.18},
        {u8"施工分析2 结构重力", 6855.68, 6433.18 + 6855.68},
        {u8"施工分析3 结构重力", 3802.5, 17091.36},
        {u8"运营分析 结构重力", 0.0, 17091.36},
        {u8"运营分析 二期恒载", 3640.0, 3640.0},
        {u8"运营分析 阶段累计", 3640.0, 17091.36 + 3640.0},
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

}  // namespace
