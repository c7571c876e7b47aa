#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <tbb/task_arena.h>

#include "StoreTestSupport.h"
#include "support/TempFolder.h"

namespace {

class DataFileBufferTest : public testing::Test {
protected:
    void SetUp() override {
        StoreTestBlock::RegisterOnce();
        ASSERT_EQ(m_file.OpenEx(GbkPath(m_folder / "buffer.vn"), CVnDataFile::modeCalculate, 1, CVnDataFile::flagCreate), 1);
        for (const char* name : {"a", "b", "c"}) {
            StoreTestBlock block(name, {1});
            ASSERT_NE(m_file.WriteResult(MakePath({"\\", name}), &block, 0), 0);
        }
        m_alive = StoreTestBlock::s_alive;
        m_preDeletes = StoreTestBlock::s_preDeletes;
    }

    // Counted once the releases so far have freed their blocks.
    int Alive() const {
        m_file.WaitForFrees();
        return StoreTestBlock::s_alive - m_alive;
    }
    int PreDeletes() const { return StoreTestBlock::s_preDeletes - m_preDeletes; }
    CVnDataBlock* Read(const char* name, int stage = -1) { return m_file.ReadResult(MakePath({"\\", name}), stage); }

    TempFolder m_folder;
    CVnDataFile m_file;
    int m_alive = 0;
    int m_preDeletes = 0;
};

TEST_F(DataFileBufferTest, EightThreadsGetOneObject) {
    CVnDataBlock* seen[8] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] { seen[i] = Read("a", 3); });
    }
    for (std::thread& thread : threads) thread.join();
    ASSERT_NE(seen[0], nullptr);
    for (CVnDataBlock* block : seen) EXPECT_EQ(block, seen[0]);
    EXPECT_EQ(Alive(), 1);
}

TEST_F(DataFileBufferTest, EachReleaseCallsOnPreDeleteOncePerObject) {
    auto* hub = reinterpret_cast<CVnResultHub*>(&m_preDeletes);  // only passed on, never followed
    m_file.AttachDataCenter(hub);
    CVnDataBlock* plain = Read("a");
    CVnDataBlock* staged = Read("a", 4);
    EXPECT_NE(plain, staged);  // one object per path and stage
    Read("b");
    EXPECT_EQ(Read("a", 4), staged);
    std::vector<CString> names;
    m_file.GetBufferList(names);
    EXPECT_EQ(names, (std::vector<CString>{"\\a", "\\a", "\\b"}));
    EXPECT_EQ(Alive(), 3);
    m_file.Clear();
    EXPECT_EQ(PreDeletes(), 3);
    EXPECT_EQ(Alive(), 0);
    EXPECT_EQ(static_cast<const void*>(StoreTestBlock::s_lastHub), static_cast<const void*>(hub));
    m_file.Clear();
    EXPECT_EQ(PreDeletes(), 3);
}

TEST_F(DataFileBufferTest, ClearKeepingLeavesEveryStageOfTheKeptPathsBuffered) {
    CVnDataBlock* kept = Read("a");
    CVnDataBlock* keptStaged = Read("a", 2);
    Read("b");
    Read("c", 1);
    EXPECT_EQ(Alive(), 4);
    m_file.ClearKeeping({MakePath({"\\", "a"})});
    EXPECT_EQ(PreDeletes(), 2);
    EXPECT_EQ(Alive(), 2);
    EXPECT_EQ(Read("a"), kept);
    EXPECT_EQ(Read("a", 2), keptStaged);
    std::vector<CString> names;
    m_file.GetBufferList(names);
    EXPECT_EQ(names, (std::vector<CString>{"\\a", "\\a"}));
    m_file.Clear();
    EXPECT_EQ(Alive(), 0);
}

// A path kept when read keeps the block decoded from the file; the block a
// writer handed over at such a path goes, and the next read decodes the
// stored bytes, so that no later reader gets the writer's object.
TEST_F(DataFileBufferTest, ClearKeepingWhenReadKeepsOnlyBlocksReadFromTheFile) {
    CVnDataBlock* read = Read("a");
    auto* handed = new StoreTestBlock("交", {4});
    ASSERT_NE(m_file.WriteResult(MakePath({"\\", "d"}), handed, 1), 0);
    ASSERT_EQ(Read("d"), handed);
    Read("b");
    EXPECT_EQ(Alive(), 3);
    m_file.ClearKeeping({}, {MakePath({"\\", "a"}), MakePath({"\\", "d"})});
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(Read("a"), read);
    auto* again = dynamic_cast<StoreTestBlock*>(Read("d"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_text, "交");
    EXPECT_EQ(again->m_values, std::vector<int>{4});
    EXPECT_EQ(Alive(), 2);
    // The block read anew is kept by the next clear.
    m_file.ClearKeeping({}, {MakePath({"\\", "d"})});
    EXPECT_EQ(Read("d"), again);
    EXPECT_EQ(Alive(), 1);
}

TEST_F(DataFileBufferTest, OverwrittenObjectsLiveToTheNextRelease) {
    auto* old = dynamic_cast<StoreTestBlock*>(Read("a"));
    ASSERT_NE(old, nullptr);
    StoreTestBlock replacement("新", {2, 3});
    ASSERT_NE(m_file.WriteResult(MakePath({"\\", "a"}), &replacement, 0), 0);
    EXPECT_EQ(old->m_text, "a");  // still alive and unchanged
    auto* fresh = dynamic_cast<StoreTestBlock*>(Read("a"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->m_values, replacement.m_values);
    EXPECT_EQ(Alive(), 3);  // the old, the fresh and the caller's replacement
    EXPECT_TRUE(m_file.ClearAsBuffer(MakePath({"\\", "a"})));
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(PreDeletes(), 2);
    EXPECT_FALSE(m_file.ClearAsBuffer(MakePath({"\\", "a"})));
}

TEST_F(DataFileBufferTest, HandedOverBlocksBelongToTheFile) {
    auto* handed = new StoreTestBlock("交", {4});
    ASSERT_NE(m_file.WriteResult(MakePath({"\\", "d"}), handed, 1), 0);
    EXPECT_EQ(Read("d"), handed);
    ASSERT_NE(m_file.WriteResult(MakePath({"\\", "d"}), handed, 1), 0);  // the same block again stays
    EXPECT_EQ(Alive(), 1);
    m_file.Close();
    EXPECT_EQ(Alive(), 0);
    EXPECT_EQ(PreDeletes(), 1);
}

// A block that tells which thread freed it.
class BufferTestFreedBlock : public StoreTestBlock {
public:
    explicit BufferTestFreedBlock(std::atomic<std::thread::id>& freedOn) : m_freedOn(freedOn) {}
    ~BufferTestFreedBlock() override { m_freedOn = std::this_thread::get_id(); }

private:
    std::atomic<std::thread::id>& m_freedOn;
};

// The releasing thread goes on while its blocks are freed, a lone block
// too; a process held to one thread frees them itself, at once.
TEST_F(DataFileBufferTest, ReleasedBlocksAreFreedOffTheReleasingThread) {
    for (const int threads : {4, 1}) {
        std::atomic<std::thread::id> freedOn;
        bool freedAtOnce = false;
        tbb::task_arena(threads).execute([&] {
            ASSERT_NE(m_file.WriteResult(MakePath({"\\", "e"}), new BufferTestFreedBlock(freedOn), 1), 0);
            m_file.Clear();
            freedAtOnce = freedOn.load() == std::this_thread::get_id();
            m_file.WaitForFrees();
        });
        EXPECT_NE(freedOn.load(), std::thread::id()) << threads;
        EXPECT_EQ(freedAtOnce, threads == 1) << threads;
    }
}

TEST_F(DataFileBufferTest, TemporaryPhasesNest) {
    CVnDataBlock* outside = Read("a");
    m_file.TempBufferStart();
    Read("b");
    m_file.TempBufferStart();
    Read("c");
    EXPECT_EQ(Read("a"), outside);
    m_file.TempBufferEnd();
    EXPECT_EQ(Alive(), 2);  // c went with the inner phase
    m_file.TempBufferEnd();
    EXPECT_EQ(Alive(), 1);  // b with the outer one; a stays
    m_file.TempBufferEnd();  // no phase open: nothing happens
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(PreDeletes(), 2);
}

// Two histories writing one file in parallel, on threads that live through
// their phases and take turns: each ends its own phase, and the end of one
// releases neither the blocks the other read nor those of the other's that
// a write replaced.
TEST_F(DataFileBufferTest, EachWriterEndsOnlyItsOwnPhases) {
    StoreTestBlock* secondsB = nullptr;
    std::atomic<int> turn{0};
    const auto waitFor = [&turn](int mine) {
        while (turn.load() != mine) std::this_thread::yield();
    };
    std::thread first([&] {
        waitFor(0);
        m_file.TempBufferStart();
        EXPECT_NE(Read("a"), nullptr);
        turn = 1;
        waitFor(2);
        EXPECT_EQ(m_file.GetTempBufferDepth(), 1);
        m_file.TempBufferEnd();
        EXPECT_EQ(m_file.GetTempBufferDepth(), 0);
        turn = 3;
    });
    std::thread second([&] {
        waitFor(1);
        m_file.TempBufferStart();
        secondsB = dynamic_cast<StoreTestBlock*>(Read("b"));
        StoreTestBlock replacement("新", {5});
        EXPECT_NE(m_file.WriteResult(MakePath({"\\", "b"}), &replacement, 0), 0);  // over its own b
        EXPECT_NE(m_file.WriteResult(MakePath({"\\", "a"}), &replacement, 0), 0);  // over the first one's a
        EXPECT_EQ(m_file.GetTempBufferDepth(), 1);
        turn = 2;
        waitFor(3);
        EXPECT_EQ(Alive(), 2);  // the first one's a went; the second one's b and its replacement stay
        ASSERT_NE(secondsB, nullptr);
        EXPECT_EQ(secondsB->m_text, "b");
        m_file.TempBufferEnd();
        turn = 4;
    });
    first.join();
    second.join();
    EXPECT_EQ(m_file.GetTempBufferDepth(), 0);  // this thread opened none
    EXPECT_EQ(Alive(), 0);
    EXPECT_EQ(PreDeletes(), 2);
}

// A buffered block is looked up by its path's fields without their key:
// paths that share a prefix, that differ in a byte above 0x7F (GBK) or
// only in their stage each find their own block, and a path that is a
// prefix of another's finds nothing.
TEST_F(DataFileBufferTest, PathsSharingPrefixesOrHighBytesEachFindTheirOwnBlock) {
    const std::vector<std::vector<const char*>> paths = {
        {"\\", "a", "b"}, {"\\", "ab"}, {"\\", "a\x7F"}, {"\\", "a\xC0"}, {"\\", "\xD4\xCB\xD3\xAA"},
        {"\\", "\xD4\xCB\xD3\xAA", "0"}, {"\\", "", "a"}};
    const auto pathOf = [](const std::vector<const char*>& fields) {
        CPathString path;
        for (const char* field : fields) path.push(field);
        return path;
    };
    for (std::size_t at = 0; at < paths.size(); ++at) {
        StoreTestBlock block(pathOf(paths[at]).c_str(), {static_cast<int>(at)});
        ASSERT_NE(m_file.WriteResult(pathOf(paths[at]), &block, 0), 0);
    }
    for (const int round : {1, 2}) {  // read, then found in the buffer
        SCOPED_TRACE(round);
        for (const std::vector<const char*>& fields : paths) {
            for (const int stage : {-1, 2}) {
                const auto* block = dynamic_cast<StoreTestBlock*>(m_file.ReadResult(pathOf(fields), stage));
                ASSERT_NE(block, nullptr) << pathOf(fields).c_str().GetString();
                EXPECT_EQ(block->m_text, pathOf(fields).c_str());
            }
        }
        for (const std::vector<const char*>& fields :
             std::vector<std::vector<const char*>>{{"\\"}, {"\\", "\xD4\xCB"}, {"\\", "a", "c"}, {"\\", ""}}) {
            EXPECT_EQ(m_file.ReadResult(pathOf(fields)), nullptr) << pathOf(fields).c_str().GetString();
        }
    }
    EXPECT_EQ(Alive(), 2 * static_cast<int>(paths.size()));  // one object per path and stage
}

// A path found empty, or a block's description, is remembered by a file open
// for writing until the file writes or removes the path: a write, a
// handed-over block, a longer block over it or a write after a removal is
// found at once, by a read and by the block's description.
TEST_F(DataFileBufferTest, APathFoundEmptyIsFoundOnceWritten) {
    const CPathString path = MakePath({"\\", "d"});
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(m_file.ReadResult(path), nullptr);
        EXPECT_EQ(m_file.ReadResult(path), nullptr);
        EXPECT_EQ(m_file.GetBlockInfo(path), nullptr);
        StoreTestBlock block("d", {round});
        ASSERT_NE(m_file.WriteResult(path, &block, 0), 0);
        const auto* found = dynamic_cast<StoreTestBlock*>(m_file.ReadResult(path));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->m_values, std::vector<int>{round});
        const auto described = m_file.GetBlockInfo(path);
        ASSERT_NE(described, nullptr);
        // A longer block written over it is described anew.
        StoreTestBlock longer("d", {round, 1, 2, 3});
        ASSERT_NE(m_file.WriteResult(path, &longer, 0), 0);
        const auto redescribed = m_file.GetBlockInfo(path);
        ASSERT_NE(redescribed, nullptr);
        EXPECT_EQ(redescribed->GetByteCount(), described->GetByteCount() + 3 * sizeof(int));
        ASSERT_NE(m_file.RemoveResult(path), 0);
        EXPECT_EQ(m_file.GetBlockInfo(path), nullptr);
        m_file.Clear();  // the removal committed
    }
    const CPathString handed = MakePath({"\\", "e"});
    EXPECT_EQ(m_file.GetBlockInfo(handed), nullptr);
    auto* block = new StoreTestBlock("e", {7});
    ASSERT_NE(m_file.WriteResult(handed, block, 1), 0);
    EXPECT_EQ(m_file.ReadResult(handed), block);
    // Another file of the same path reads what this one committed.
    m_file.Close();
    CVnDataFile reader;
    ASSERT_EQ(reader.Open(GbkPath(m_folder / "buffer.vn"), CVnDataFile::modeQuery), 1);
    EXPECT_NE(reader.ReadResult(handed), nullptr);
    EXPECT_EQ(reader.ReadResult(path), nullptr);
}

// Each thread answers repeated reads from a cache of its own: a block
// written over, a block removed and a path found empty and then written,
// each by another thread, are read as they now are by a thread that had
// looked them up before (and a block kept in the buffer stays the same
// object).
TEST_F(DataFileBufferTest, AThreadsOwnLookupsFollowChangesMadeOnAnother) {
    const auto values = [](CVnDataBlock* block) {
        const auto* read = dynamic_cast<StoreTestBlock*>(block);
        return read ? read->m_values : std::vector<int>{-1};
    };
    CVnDataBlock* kept = Read("c");
    for (int round = 0; round < 2; ++round) {  // the second round reads from the thread's cache
        EXPECT_EQ(values(Read("a")), std::vector<int>{1});
        EXPECT_NE(Read("b"), nullptr);
        EXPECT_EQ(Read("d"), nullptr);
        EXPECT_EQ(m_file.GetBlockInfo(MakePath({"\\", "d"})), nullptr);
    }
    std::thread([&] {
        StoreTestBlock over("a", {2});
        ASSERT_NE(m_file.WriteResult(MakePath({"\\", "a"}), &over, 0), 0);
        ASSERT_NE(m_file.RemoveResult(MakePath({"\\", "b"})), 0);
        StoreTestBlock written("d", {3});
        ASSERT_NE(m_file.WriteResult(MakePath({"\\", "d"}), &written, 0), 0);
    }).join();
    EXPECT_EQ(values(Read("a")), std::vector<int>{2});
    EXPECT_EQ(Read("b"), nullptr);
    EXPECT_EQ(values(Read("d")), std::vector<int>{3});
    EXPECT_NE(m_file.GetBlockInfo(MakePath({"\\", "d"})), nullptr);
    EXPECT_EQ(Read("c"), kept);
}

}  // namespace
