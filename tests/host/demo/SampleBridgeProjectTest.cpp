// The shipped box girder's project as the demonstration writes it and the
// road recalculates and post-processes it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/demo/SampleBridgeFixture.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/DataBlock.h"

namespace {

using namespace sample_bridge;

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
