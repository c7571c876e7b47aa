/*
 * Shows that a writer killed by SIGKILL loses only the blocks it had not yet committed. A forked
 * child stores two runs of blocks with one commit between them, reports over a pipe and sleeps
 * until the parent kills it. The parent then opens the file again, compares each block with one
 * rebuilt from its index, and has SQLite check the whole file. BlockPath and BlockOf depend on the
 * index alone, so both processes agree on the contents without exchanging them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "StoreTestSupport.h"
#include "support/ForkSafeWork.h"
#include "support/TempFolder.h"

namespace {

constexpr int kCommitted = 1000;
constexpr int kPending = 500;

CPathString BlockPath(int index) {
    CPathString path;
    path.push("\\");
    path.push("施工");
    path.push(CString(std::to_string(index)));
    return path;
}

// Sizes cycle through 1 to 17 values: index 20 gives 20 % 17 + 1 = 4 values, 620 to 623.
StoreTestBlock BlockOf(int index) {
    std::vector<int> values(static_cast<std::size_t>(index % 17 + 1));
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = index * 31 + static_cast<int>(i);
    return StoreTestBlock(CString("块" + std::to_string(index)), values);
}

// The child writes, commits, writes more, tells the parent and waits to be
// killed; it never returns into the test framework.
[[noreturn]] void RunWriter(const CString& path, int ready) {
    CVnDataFile file;
    bool ok = file.OpenEx(path, CVnDataFile::modeCalculate, 7, CVnDataFile::flagCreate) == 1;
    for (int i = 0; ok && i < kCommitted; ++i) {
        StoreTestBlock block = BlockOf(i);
        ok = file.WriteResult(BlockPath(i), &block, 0) != 0;
    }
    // Commits the first 1000 blocks; the 500 that follow are accepted but stay uncommitted, as no
    // Clear or Close comes after them.
    file.Clear();
    for (int i = kCommitted; ok && i < kCommitted + kPending; ++i) {
        StoreTestBlock block = BlockOf(i);
        ok = file.WriteResult(BlockPath(i), &block, 0) != 0;
    }
    const char answer = ok ? 'y' : 'n';
    if (::write(ready, &answer, 1) != 1) ::_exit(3);
    for (;;) ::pause();
}

TEST(DataFileKill, AKilledWriterLeavesEveryCommittedBlock) {
    const ForkSafeWork forkSafe;
    StoreTestBlock::RegisterOnce();
    TempFolder folder;
    const CString path = GbkPath(folder / "killed.vn");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ForkWhenQuiet();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        RunWriter(path, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    char answer = 0;
    ASSERT_EQ(::read(pipeEnds[0], &answer, 1), 1);
    ::close(pipeEnds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked only once the child is killed and reaped, so that a failed write reported by it
    // leaves no process behind.
    ASSERT_EQ(answer, 'y');
    ASSERT_TRUE(WIFSIGNALED(status));

    CVnDataFile file;
    ASSERT_EQ(file.OpenEx(path, CVnDataFile::modeCalculate, 7), 1);
    EXPECT_EQ(file.GetBlockList(CPathString()).size(), static_cast<std::size_t>(kCommitted));
    for (int i = 0; i < kCommitted + kPending; ++i) {
        auto* block = dynamic_cast<StoreTestBlock*>(file.ReadResult(BlockPath(i)));
        if (i >= kCommitted) {
            EXPECT_EQ(block, nullptr) << i;
            continue;
        }
        ASSERT_NE(block, nullptr) << i;
        const StoreTestBlock expected = BlockOf(i);
        // Both blocks are serialized again and compared as payload bytes, so a difference in
        // anything Write stores would show.
        CVnBlockFile readBytes, expectedBytes;
        block->Write(&readBytes);
        expected.Write(&expectedBytes);
        EXPECT_EQ(readBytes.GetPayload(), expectedBytes.GetPayload()) << i;
    }
    file.Close();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.path().string().append("/killed.vn").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

}  // namespace
