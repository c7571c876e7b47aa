// A result file says whether its writer finished it and which actions it
// holds; a finished file replaces another whole; a reader leaves nothing
// beside the file and names a failed read in the system's words.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "support/ForkSafeWork.h"
#include "support/TempFolder.h"

namespace {

constexpr ULONGLONG kCompletionFileVersion = 7;
using Action = CVnDataFile::Action;

std::set<std::string> FolderNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A file of one block whose text names it.
void WriteOneBlockFile(const CString& path, const char* text) {
    CVnDataFile file;
    ASSERT_EQ(file.OpenEx(path, CVnDataFile::modeCalculate, kCompletionFileVersion, CVnDataFile::flagCreate), 1);
    StoreTestBlock block(text, {1, 2});
    ASSERT_NE(file.WriteResult(MakePath({"\\", "块"}), &block, 0), 0);
}

CString TextOf(const CString& path) {
    CVnDataFile file;
    if (file.OpenEx(path, CVnDataFile::modeQuery, kCompletionFileVersion) != 1) return "(不能打开)";
    const auto* block = dynamic_cast<StoreTestBlock*>(file.ReadResult(MakePath({"\\", "块"})));
    return block ? block->m_text : CString("(无)");
}

CVnDataFile::Completion CompletionOf(const CString& path) {
    CVnDataFile file;
    CVnDataFile::Completion completion;
    EXPECT_EQ(file.OpenEx(path, CVnDataFile::modeQuery, kCompletionFileVersion), 1);
    EXPECT_TRUE(file.ReadCompletion(completion));
    return completion;
}

// The child writes a committed block, then (when asked) marks the file
// complete without committing, tells the parent and waits to be killed. A
// file that is there already is opened for writing, as post-processing
// does; else it is made new, as the solver does.
[[noreturn]] void RunUnfinishedWriter(const CString& path, bool mark, const char* text, int ready) {
    CVnDataFile file;
    const int flag = std::filesystem::exists(codepage::ToFsPath(path)) ? 0 : CVnDataFile::flagCreate;
    bool ok = file.OpenEx(path, CVnDataFile::modeCalculate, kCompletionFileVersion, flag) == 1;
    StoreTestBlock block(text, {3});
    ok = ok && file.WriteResult(MakePath({"\\", "块"}), &block, 0) != 0;
    file.Clear();
    if (mark) ok = ok && file.MarkComplete({{"施工分析1", "结构重力"}}, {}) != 0;
    const char answer = ok ? 'y' : 'n';
    if (::write(ready, &answer, 1) != 1) ::_exit(3);
    for (;;) ::pause();
}

// Runs an unfinished writer in a child and kills it; true when it got as
// far as it was asked to.
bool KillUnfinishedWriter(const CString& path, bool mark, const char* text) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return false;
    const pid_t child = ForkWhenQuiet();
    if (child == 0) {
        ::close(pipeEnds[0]);
        RunUnfinishedWriter(path, mark, text, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    char answer = 0;
    const bool told = ::read(pipeEnds[0], &answer, 1) == 1;
    ::close(pipeEnds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return told && answer == 'y' && WIFSIGNALED(status);
}

class DataFileCompletion : public testing::Test {
protected:
    void SetUp() override { StoreTestBlock::RegisterOnce(); }
    CString PathOf(const char* name) const { return GbkPath(m_folder / name); }
    const ForkSafeWork m_forkSafe;  // the killed writers are forked
    TempFolder m_folder;
};

TEST_F(DataFileCompletion, TheRecordIsThereOnlyOnceCommittedAndReadsBackWhole) {
    const CString path = PathOf("record.vn");
    const std::vector<Action> held{{"施工分析1", "结构重力"}, {"运营分析", "汽车"}};
    const std::vector<CString> leftOut{"荷载工况\"温度\"", "钢束 1、2 的松弛损失"};
    {
        CVnDataFile writer;
        ASSERT_EQ(writer.OpenEx(path, CVnDataFile::modeCalculate, kCompletionFileVersion, CVnDataFile::flagCreate), 1);
        StoreTestBlock block("甲", {1});
        ASSERT_NE(writer.WriteResult(MakePath({"\\", "块"}), &block, 0), 0);
        writer.Clear();
        EXPECT_FALSE(CompletionOf(path).complete);  // blocks alone do not finish a file
        ASSERT_NE(writer.MarkComplete(held, leftOut), 0);
        EXPECT_FALSE(CompletionOf(path).complete);  // not committed yet
    }
    const CVnDataFile::Completion completion = CompletionOf(path);
    EXPECT_TRUE(completion.complete);
    EXPECT_EQ(completion.held, held);
    EXPECT_EQ(completion.leftOut, leftOut);

    CVnDataFile reader;
    ASSERT_EQ(reader.OpenEx(path, CVnDataFile::modeQuery, kCompletionFileVersion), 1);
    CapturingSink sink;
    EXPECT_EQ(reader.MarkComplete(held, {}), 0);  // a query file writes nothing
}

// The mark goes with the writer's last phase: killed before that phase is
// committed, the file holds its earlier blocks and reads as unfinished.
TEST_F(DataFileCompletion, AWriterKilledBeforeItsLastCommitLeavesAnUnfinishedFile) {
    const CString path = PathOf("killed.vn");
    ASSERT_TRUE(KillUnfinishedWriter(path, true, "半"));
    EXPECT_EQ(TextOf(path), "半");
    EXPECT_FALSE(CompletionOf(path).complete);
}

// While it lives, no file of the process may grow past the size given
// (bytes): a write beyond it fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        ::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set() const { return m_set; }

private:
    rlimit m_before{};
    sighandler_t m_signal = SIG_DFL;
    bool m_set = false;
};

// Whether an error message holds the words.
bool ToldError(const CapturingSink& sink, const char* words) {
    const std::vector<CString> texts = sink.Texts(hostlink::kMessageError);
    return std::any_of(texts.begin(), texts.end(), [words](const CString& text) { return text.Find(words) >= 0; });
}

// A phase whose commit fails, or a store handed over that fails (here on a
// disk that takes no more bytes), loses blocks: the failure is counted and
// told by the time the file is closed, and a file that lacks them is never
// marked complete, even when its writer goes on to finish it.
TEST_F(DataFileCompletion, AFileThatLostAPhaseOrAStoreIsNeverMarkedComplete) {
    struct Loss {
        const char* name;
        bool handedOver;  // the store handed over fails, else the phase's commit
        const char* told;
    };
    for (const Loss& loss : {Loss{"commit.vn", false, "本阶段的结果未能保存"}, Loss{"store.vn", true, "未能写入结果文件"}}) {
        SCOPED_TRACE(loss.name);
        const CString path = PathOf(loss.name);
        CapturingSink sink;
        const int failedBefore = CVnDataFile::GetFailedWriteCount();
        {
            CVnDataFile writer;
            ASSERT_EQ(writer.OpenEx(path, CVnDataFile::modeCalculate, kCompletionFileVersion, CVnDataFile::flagCreate),
                      1);
            StoreTestBlock first("甲", {1});
            ASSERT_NE(writer.WriteResult(MakePath({"\\", "块"}), &first, 0), 0);
            writer.Clear();
            // With 64 KiB left on the disk: 1 MiB of values fits the page
            // cache, so that the commit is the write that fails; 4 MiB does
            // not, and its store fails.
            const FileSizeLimit limit(std::filesystem::file_size(m_folder / loss.name) + (64u << 10));
            ASSERT_TRUE(limit.set());
            const CPathString large = MakePath({"\\", "大块"});
            if (loss.handedOver) {
                CVnDataFile::EncodedBlock encoded;
                ASSERT_TRUE(CVnDataFile::Encode(large, StoreTestBlock("乙", std::vector<int>(1 << 20, 7)), encoded));
                ASSERT_NE(writer.WriteEncodedMeanwhile(std::move(encoded)), 0);
            } else {
                StoreTestBlock block("乙", std::vector<int>(1 << 18, 7));
                ASSERT_NE(writer.WriteResult(large, &block, 0), 0);
                writer.ClearKeeping({});
            }
            // The next use of the file comes after the failed write.
            EXPECT_EQ(writer.GetBlockInfo(large), nullptr);
            EXPECT_EQ(writer.MarkComplete({{"施工分析1", "结构重力"}}, {}), 0);
        }
        EXPECT_EQ(CVnDataFile::GetFailedWriteCount(), failedBefore + 1);
        EXPECT_TRUE(ToldError(sink, loss.told));
        EXPECT_TRUE(ToldError(sink, "有阶段的结果未能保存, 文件不标记为完整"));
        EXPECT_FALSE(CompletionOf(path).complete);
        EXPECT_EQ(TextOf(path), "甲");
    }
}

TEST_F(DataFileCompletion, AFinishedFileReplacesAnotherWithoutItsLog) {
    // The old file keeps a committed block in a log that its killed writer
    // never folded back: replayed onto the new file, it would bring the old
    // block back (or damage the new file).
    const CString target = PathOf("result.vn");
    WriteOneBlockFile(target, "更旧");
    ASSERT_TRUE(KillUnfinishedWriter(target, false, "旧"));
    ASSERT_TRUE(std::filesystem::exists(m_folder / "result.vn-wal"));
    const CString finished = PathOf("result.vn.new");
    WriteOneBlockFile(finished, "新");

    EXPECT_TRUE(CVnDataFile::ReplaceFile(finished, target));
    EXPECT_EQ(TextOf(target), "新");
    EXPECT_EQ(FolderNames(m_folder.path()), (std::set<std::string>{"result.vn"}));

    // A file still being written does not replace one.
    CVnDataFile writer;
    ASSERT_EQ(writer.OpenEx(finished, CVnDataFile::modeCalculate, kCompletionFileVersion, CVnDataFile::flagCreate), 1);
    StoreTestBlock block("未完", {});
    ASSERT_NE(writer.WriteResult(MakePath({"\\", "块"}), &block, 0), 0);
    CapturingSink sink;
    EXPECT_FALSE(CVnDataFile::ReplaceFile(finished, target));
    EXPECT_TRUE(HasMessage(sink, hostlink::kMessageError, "不能替换"));
    EXPECT_EQ(TextOf(target), "新");
}

// A file made new is written under a rollback journal: nobody reads it
// before it is put in place, and a log would take every page twice and grow
// to the file's size. A file opened again for writing keeps the log, which
// lets the checks' readers go on beside the writer.
TEST_F(DataFileCompletion, OnlyAFileOpenedAgainIsWrittenUnderALog) {
    const CString path = PathOf("journal.vn");
    const std::filesystem::path log = m_folder / "journal.vn-wal";
    {
        CVnDataFile made;
        ASSERT_EQ(made.OpenEx(path, CVnDataFile::modeCalculate, kCompletionFileVersion, CVnDataFile::flagCreate), 1);
        StoreTestBlock block("新", {1});
        ASSERT_NE(made.WriteResult(MakePath({"\\", "块"}), &block, 0), 0);
        made.Clear();
        EXPECT_FALSE(std::filesystem::exists(log));
    }
    CVnDataFile reopened;
    ASSERT_EQ(reopened.OpenEx(path, CVnDataFile::modeCalculate, kCompletionFileVersion), 1);
    StoreTestBlock block("再", {2});
    ASSERT_NE(reopened.WriteResult(MakePath({"\\", "块"}), &block, 0), 0);
    reopened.Clear();
    EXPECT_TRUE(std::filesystem::exists(log));
    reopened.Close();
    EXPECT_EQ(TextOf(path), "再");
    EXPECT_EQ(FolderNames(m_folder.path()), (std::set<std::string>{"journal.vn"}));
}

// Kept with a rollback journal, as writers leave their files, and under a
// log without one, as earlier builds left them: reading makes no file.
TEST_F(DataFileCompletion, AQueryLeavesNothingBesideTheFile) {
    const CString rollback = PathOf("rollback.vn");
    WriteOneBlockFile(rollback, "甲");
    std::filesystem::copy_file(m_folder / "rollback.vn", m_folder / "logged.vn");
    ASSERT_TRUE(RawExecute(m_folder / "logged.vn", "PRAGMA journal_mode=WAL"));
    const std::set<std::string> before = FolderNames(m_folder.path());
    ASSERT_EQ(before, (std::set<std::string>{"logged.vn", "rollback.vn"}));
    for (const char* name : {"rollback.vn", "logged.vn"}) {
        CVnDataFile file;
        ASSERT_EQ(file.OpenEx(PathOf(name), CVnDataFile::modeQuery, kCompletionFileVersion), 1) << name;
        const auto* block = dynamic_cast<StoreTestBlock*>(file.ReadResult(MakePath({"\\", "块"})));
        ASSERT_NE(block, nullptr) << name;
        EXPECT_EQ(block->m_text, "甲");
        EXPECT_EQ(file.GetBlockList(CPathString()).size(), 1u);
        EXPECT_EQ(FolderNames(m_folder.path()), before) << name << " while open";
        file.Close();
        EXPECT_EQ(FolderNames(m_folder.path()), before) << name << " after closing";
    }
}

// A file damaged under its blocks (the second half of its pages overwritten): the
// reads that fail say they are reads, in the system's words, and never that
// results were not saved.
TEST_F(DataFileCompletion, AFailedReadIsNamedAsARead) {
    const CString path = PathOf("cut.vn");
    constexpr int kBlocks = 24;
    {
        CVnDataFile file;
        ASSERT_EQ(file.OpenEx(path, CVnDataFile::modeCalculate, kCompletionFileVersion, CVnDataFile::flagCreate), 1);
        for (int i = 0; i < kBlocks; ++i) {
            StoreTestBlock block("大", std::vector<int>(10000, i));
            ASSERT_NE(file.WriteResult(MakePath({"\\", CString(std::to_string(i)).GetString()}), &block, 0), 0);
        }
    }
    std::string bytes = FileBytes(m_folder / "cut.vn");
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), bytes.end(), '\xFF');
    WriteFileBytes(m_folder / "cut.vn", bytes);
    CapturingSink sink;
    {
        CVnDataFile file;
        ASSERT_EQ(file.OpenEx(path, CVnDataFile::modeQuery, kCompletionFileVersion), 1) << testing::PrintToString(sink.Texts(hostlink::kMessageError));
        int read = 0;
        for (int i = 0; i < kBlocks; ++i) {
            if (file.ReadResult(MakePath({"\\", CString(std::to_string(i)).GetString()}))) ++read;
        }
        EXPECT_LT(read, kBlocks);
    }
    const std::vector<CString> errors = sink.Texts(hostlink::kMessageError);
    ASSERT_FALSE(errors.empty());
    for (const CString& error : errors) {
        EXPECT_GE(error.Find("不能读取"), 0) << error;
        EXPECT_LT(error.Find("未能保存"), 0) << error;
        for (const char* english : {"database", "malformed", "disk", "error"}) {
            EXPECT_LT(error.Find(english), 0) << "SQLite's own text: " << error;
        }
    }
}

}  // namespace
