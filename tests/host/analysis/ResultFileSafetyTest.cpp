// The shipped girder's result file through solves cut short, damage and
// reading: the earlier results stay whole, an unfinished or incomplete file
// is refused by name, a damaged block fails the job, and reading writes
// nothing beside the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "platform/blockstore/CPathString.h"
#include "support/TempFolder.h"
#include "support/bytes/RawBlockRows.h"

using namespace host_test;
using testing::HasSubstr;
using testing::Not;

namespace {

std::set<std::string> FolderNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// The first action the file holds, as the refusal names it: stage "case".
std::string FirstHeldAction(const fs::path& file, std::string& stage, std::string& name) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_prepare_v2(db, "SELECT stage, name FROM actions WHERE held=1 ORDER BY position DESC", -1, &statement,
                       nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        stage = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return stage + " \"" + name + "\"";
}

// Whether the file holds its solve's mark of completion, read behind the
// store's back.
bool IsMarkedComplete(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE name='complete'", -1, &statement, nullptr);
    const bool complete = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) == 1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return complete;
}

// A host job started without waiting for it, its output thrown away.
pid_t StartHost(const fs::path& folder, std::vector<std::string> arguments) {
    return StartHostInto(folder, std::move(arguments), "/dev/null", "/dev/null");
}

void SleepMilliseconds(int milliseconds) {
    timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (::nanosleep(&pause, &pause) != 0) {
    }
}

class ResultFileSafety : public testing::Test {
protected:
    void SetUp() override {
        const DemoGirderRun run = PostProcessDemoGirder(m_folder.path());
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        m_file = m_folder / run.file;
        m_resultFolder = m_file.parent_path();
        m_project = "d/" + Utf8(u8"两跨连续梁.vnr");
    }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    TempFolder m_folder;
    fs::path m_file;
    fs::path m_resultFolder;
    std::string m_project;
};

// Killed, hung up, terminated or interrupted at several points of its run,
// a solve leaves the post-processed file byte for byte as it was; one that
// finished before its signal has put a whole new file in its place.
TEST_F(ResultFileSafety, ASolveCutShortLeavesTheEarlierResultsWhole) {
    struct Cut {
        int signal;
        int afterMilliseconds;
    };
    const Cut cuts[] = {{SIGKILL, 15}, {SIGTERM, 40}, {SIGHUP, 70}, {SIGINT, 90}, {SIGKILL, 110}, {SIGTERM, 150}};
    std::string expected = ReadBytes(m_file);
    ASSERT_FALSE(expected.empty());
    int cutShort = 0;
    size_t replaced = 0;
    for (const Cut& cut : cuts) {
        const pid_t solve = StartHost(m_folder.path(), {"solve", m_project});
        ASSERT_GT(solve, 0);
        SleepMilliseconds(cut.afterMilliseconds);
        ::kill(solve, cut.signal);
        int status = 0;
        ASSERT_EQ(::waitpid(solve, &status, 0), solve);
        const std::string now = ReadBytes(m_file);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != kDone) ++cutShort;
        if (now == expected) continue;
        // The new file took the place of the old one before the signal
        // came: then it is whole, and post-processes.
        EXPECT_TRUE(IsMarkedComplete(m_file)) << cut.signal << " after " << cut.afterMilliseconds << " ms";
        EXPECT_EQ(Run({"postprocess", m_project}).status, kDone) << cut.signal << " " << cut.afterMilliseconds;
        expected = ReadBytes(m_file);
        ++replaced;
    }
    EXPECT_LT(replaced, std::size(cuts)) << "no signal came before the new file was in place";
    EXPECT_GT(cutShort, 0) << "every solve finished before its signal";
    // The next solve clears what the cut ones left beside the file.
    ASSERT_EQ(Run({"solve", m_project}).status, kDone);
    for (const std::string& name : FolderNames(m_resultFolder)) {
        EXPECT_EQ(name.find(".new-"), std::string::npos) << name;
        EXPECT_EQ(name.find("-wal"), std::string::npos) << name;
        EXPECT_EQ(name.find("-shm"), std::string::npos) << name;
    }
}

// A file its solve did not finish, one whose solve left an action out, and
// one that lacks an action the stages list now: post-processing refuses
// each, naming the file and what is missing, judges nothing and leaves the
// file as it was.
TEST_F(ResultFileSafety, PostProcessingRefusesAnUnfinishedOrIncompleteFileByName) {
    ASSERT_EQ(Run({"solve", m_project}).status, kDone);
    const std::string solved = ReadBytes(m_file);
    std::string stage, name;
    const std::string held = FirstHeldAction(m_file, stage, name);
    ASSERT_FALSE(name.empty());
    struct Case {
        std::string change;
        std::string named;
    };
    const Case cases[] = {
        {"DELETE FROM meta WHERE name='complete'", Utf8(u8"不完整")},
        {"INSERT INTO actions(stage, name, held) VALUES('', '" + Utf8(u8"荷载工况\"整体升温\"") + "', 0)",
         Utf8(u8"缺少组合所需的作用: 荷载工况\"整体升温\"未计算")},
        {"DELETE FROM actions WHERE stage='" + stage + "' AND name='" + name + "'",
         Utf8(u8"缺少组合所需的作用: ") + held},
    };
    for (const Case& row : cases) {
        WriteBytes(m_file, solved);
        ASSERT_TRUE(RawExecute(m_file, row.change)) << row.change;
        const std::string before = ReadBytes(m_file);
        const HostRun post = Run({"postprocess", m_project});
        EXPECT_EQ(post.status, kFailed) << row.change;
        EXPECT_THAT(post.err, HasSubstr(row.named)) << row.change;
        EXPECT_THAT(post.err, HasSubstr(m_file.filename().string())) << row.change;
        EXPECT_THAT(post.out + post.err, Not(HasSubstr(Utf8(u8"通过")))) << row.change;
        EXPECT_TRUE(ReadBytes(m_file) == before) << row.change;
    }
}

// One byte of a block's payload changed: the block is refused by name and
// file, and the jobs that read it fail.
TEST_F(ResultFileSafety, AFlippedByteInABlockIsRefusedByName) {
    ASSERT_EQ(Run({"solve", m_project}).status, kDone);
    const std::string blockText = Utf8(u8"\\运营\\0\\模型\\有限元");
    CPathString path;
    ASSERT_TRUE(path.fromFullPath(CString("\\运营\\0\\模型\\有限元")));
    RawRow row = ReadRawRow(m_file, path.GetKey());
    ASSERT_GT(row.payload.size(), 40u);
    row.payload[row.payload.size() / 2] ^= 0x10;  // the checksum stays that of the old bytes
    ASSERT_TRUE(WriteRawRow(m_file, path.GetKey(), row));
    const std::string named = Utf8(u8"不能读取结果文件 \"") + m_file.filename().string();

    const HostRun printed = Run({"results", m_file.string(), blockText});
    EXPECT_EQ(printed.status, kFailed);
    EXPECT_THAT(printed.err, HasSubstr(blockText));
    EXPECT_THAT(printed.err, HasSubstr(Utf8(u8"校验和不符")));
    const HostRun post = Run({"postprocess", m_project});
    EXPECT_EQ(post.status, kFailed);
    EXPECT_THAT(post.err, HasSubstr(blockText));
    EXPECT_THAT(post.err, HasSubstr(Utf8(u8"校验和不符")));
    EXPECT_THAT(post.err, HasSubstr(Utf8(u8"验算报告未写出")));
    EXPECT_THAT(post.out, Not(HasSubstr(Utf8(u8"通过"))));
}

// Listing and printing the file, as the post-processing left it and as
// earlier builds left theirs (under a log), makes nothing beside it.
TEST_F(ResultFileSafety, ReadingTheResultsWritesNothingBesideTheFile) {
    const std::set<std::string> before = FolderNames(m_resultFolder);
    for (const bool underLog : {false, true}) {
        if (underLog) {
            ASSERT_TRUE(RawExecute(m_file, "PRAGMA journal_mode=WAL"));
        }
        const std::string bytes = ReadBytes(m_file);
        const HostRun listed = Run({"results", m_file.string()});
        EXPECT_EQ(listed.status, kDone) << listed.err;
        const HostRun printed = Run({"results", m_file.string(), Utf8(u8"\\运营\\0\\模型\\有限元")});
        EXPECT_EQ(printed.status, kDone) << printed.err;
        EXPECT_EQ(FolderNames(m_resultFolder), before) << underLog;
        EXPECT_TRUE(ReadBytes(m_file) == bytes) << underLog;
    }
}

}  // namespace
