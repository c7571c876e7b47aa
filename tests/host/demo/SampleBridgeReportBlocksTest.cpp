// The blocks the reports share, read on several threads: each path gives
// the block a plain read of the file gives, byte for byte, and is read
// once; a path that holds nothing gives none; a stopped run reads nothing.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "host/demo/SampleBridgeFixture.h"
#include "host/reports/ReportBlocks.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "resulthub/records/containers/DataBlock.h"

namespace sample_bridge {
namespace {

std::vector<BYTE> BlockBytes(const DataBlock& block) {
    CVnBlockFile file;
    block.Write(&file);
    return file.TakePayload();
}

TEST_F(SampleBridge, TheReportsBlocksAreTheFilesOwnOnEveryThreadCount) {
    CVnResultFile plain;
    ASSERT_TRUE(plain.OpenEx(ResultFile(), CVnDataFile::modeQuery, CVnFileVersion::nVersion));
    const CString absent = "\\运营\\0\\没有的块";
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        host::ReportBlocks blocks(ResultFile(), threads);
        ASSERT_TRUE(blocks.Open());
        std::vector<CString> paths = blocks.Paths();
        ASSERT_GT(paths.size(), 20u);
        paths.push_back(absent);
        paths.push_back(paths.front());  // asked twice, read once
        ASSERT_TRUE(blocks.Read(paths));
        std::map<CString, const DataBlock*> first;
        for (const CString& path : blocks.Paths()) {
            const DataBlock* block = blocks.Find(path);
            const DataBlock* expected = plain.ReadResult(path, -1);
            ASSERT_NE(block, nullptr) << path.GetString();
            ASSERT_NE(expected, nullptr) << path.GetString();
            EXPECT_TRUE(BlockBytes(*block) == BlockBytes(*expected)) << path.GetString();
            first[path] = block;
        }
        EXPECT_EQ(blocks.Find(absent), nullptr);
        // A later reader asking again is given the blocks already read.
        ASSERT_TRUE(blocks.Read(blocks.Paths()));
        for (const auto& [path, block] : first) EXPECT_EQ(blocks.Find(path), block) << path.GetString();
    }
}

TEST_F(SampleBridge, AStoppedRunLeavesTheReportsBlocksUnread) {
    host::ReportBlocks blocks(ResultFile(), 4);
    ASSERT_TRUE(blocks.Open());
    vn_global_parameters::request_stop_calculate();
    const bool read = blocks.Read(blocks.Paths());
    vn_global_parameters::clear_stop_calculate();
    EXPECT_FALSE(read);
    for (const CString& path : blocks.Paths()) EXPECT_EQ(blocks.Find(path), nullptr) << path.GetString();
}

// Blocks being released are handed out no more, and none is read again
// into connections that are closing.
TEST_F(SampleBridge, ReleasedReportsBlocksAreNotHandedOutOrReadAgain) {
    host::ReportBlocks blocks(ResultFile(), 4);
    ASSERT_TRUE(blocks.Open());
    ASSERT_TRUE(blocks.Read(blocks.Paths()));
    ASSERT_NE(blocks.Find(blocks.Paths().front()), nullptr);
    blocks.ReleaseMeanwhile();
    blocks.ReleaseMeanwhile();  // once is enough; a second asks nothing
    for (const CString& path : blocks.Paths()) EXPECT_EQ(blocks.Find(path), nullptr) << path.GetString();
    EXPECT_FALSE(blocks.Read(blocks.Paths()));
}

TEST_F(SampleBridge, AResultFileThatDoesNotOpenGivesNoReportsBlocks) {
    host::ReportBlocks blocks(ResultFile() + ".missing", 4);
    EXPECT_FALSE(blocks.Open());
    EXPECT_FALSE(blocks.Read({"\\运营\\0\\截面应力"}));
}

}  // namespace
}  // namespace sample_bridge
