#include <gtest/gtest.h>

#include <tbb/task_arena.h>

#include <memory>
#include <vector>

#include "modelkeeper/TraceCapture.h"
#include "resulthub/records/containers/ResultFlags.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/OrderedBlockWriter.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/TempFolder.h"

namespace {

class OrderedWriterInvalidFlags : public VnData::ResultFlags {
public:
    bool IsDataValid() const override { return false; }
};

std::unique_ptr<DataBlock> OrderedWriterFlags(int overturn) {
    auto flags = std::make_unique<VnData::ResultFlags>();
    flags->m_flag.m_nOverturn = overturn;
    return flags;
}

CVnDataIndex OrderedWriterPath(bool tendons) {
    CVnDataIndex path;
    if (tendons) {
        path.SetTendonInfo();
    } else {
        path.SetCalcItem();
    }
    return path;
}

class OrderedBlockWriterTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_hub.GetResultFile()->OpenEx(CString((m_folder / "r.vn").string()), CVnDataFile::modeCalculate,
                                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
    }
    // The overturn flag stored at the path, or -1 when nothing is.
    int StoredOverturn(bool tendons) {
        const auto* flags =
            dynamic_cast<const VnData::ResultFlags*>(m_hub.GetResultFile()->ReadResult(OrderedWriterPath(tendons), -1));
        return flags ? flags->m_flag.m_nOverturn : -1;
    }

    TempFolder m_folder;
    CVnResultHub m_hub;
};

// Many blocks to one path with blocks to another in between: whatever
// finishes serializing first, the last block handed in is the one stored;
// on one thread too, where a writer that blocked waiting for a worker would
// never return.
TEST_F(OrderedBlockWriterTest, TheLastBlockHandedInToAPathIsTheOneStored) {
    for (const int threads : {1, 4}) {
        for (const std::size_t waiting : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
            tbb::task_arena(threads).execute([&] {
                OrderedBlockWriter writer(m_hub, waiting);
                for (int value = 1; value <= 40; ++value) {
                    writer.Write(OrderedWriterPath(value % 7 == 0), OrderedWriterFlags(value + 100 * threads));
                }
                EXPECT_TRUE(writer.Finish());
            });
            // 40 the last to the first path, 35 the last multiple of 7.
            EXPECT_EQ(StoredOverturn(false), 40 + 100 * threads) << threads << " threads, " << waiting;
            EXPECT_EQ(StoredOverturn(true), 35 + 100 * threads) << threads << " threads, " << waiting;
        }
    }
}

TEST_F(OrderedBlockWriterTest, AnInvalidBlockClearsItsPathInItsTurn) {
    OrderedBlockWriter writer(m_hub, 2);
    writer.Write(OrderedWriterPath(false), OrderedWriterFlags(5));
    writer.Write(OrderedWriterPath(false), std::make_unique<OrderedWriterInvalidFlags>());
    writer.Write(OrderedWriterPath(true), std::make_unique<OrderedWriterInvalidFlags>());
    writer.Write(OrderedWriterPath(true), OrderedWriterFlags(6));
    EXPECT_TRUE(writer.Finish());
    EXPECT_EQ(StoredOverturn(false), -1);
    EXPECT_EQ(StoredOverturn(true), 6);
}

// A handed block stays the file's own object, as a handed-over write keeps
// it; an invalid one comes back to its owner with the file's trace.
TEST_F(OrderedBlockWriterTest, AHandedBlockIsKeptByTheFileOrGivenBack) {
    TraceCapture traces;
    auto* kept = new VnData::ResultFlags;
    kept->m_flag.m_nOverturn = 9;
    OrderedWriterInvalidFlags refused;
    std::vector<std::pair<const DataBlock*, bool>> told;
    {
        OrderedBlockWriter writer(m_hub, 3);
        writer.Hand(OrderedWriterPath(false), kept, [&](bool taken) { told.emplace_back(kept, taken); });
        writer.Hand(OrderedWriterPath(true), &refused, [&](bool taken) { told.emplace_back(&refused, taken); });
        EXPECT_TRUE(told.empty());  // told in their turn, not when handed in
        EXPECT_TRUE(writer.Finish());
    }
    const std::vector<std::pair<const DataBlock*, bool>> expected{{kept, true}, {&refused, false}};
    EXPECT_EQ(told, expected);
    EXPECT_EQ(m_hub.GetResultFile()->ReadResult(OrderedWriterPath(false), -1), kept);
    EXPECT_EQ(StoredOverturn(true), -1);
    EXPECT_EQ(traces.TraceCount("无效数据"), 1u);
}

TEST(OrderedBlockWriterRefusal, AFileNotOpenForWritingFailsTheFinish) {
    CVnResultHub hub;
    OrderedBlockWriter writer(hub, 1);
    writer.Write(OrderedWriterPath(false), OrderedWriterFlags(1));
    EXPECT_FALSE(writer.Finish());
    // The refusal is told once.
    EXPECT_TRUE(writer.Finish());
}

}  // namespace
