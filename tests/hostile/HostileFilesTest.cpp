// Hostile file states against the host: each class that once lost data,
// followed a link out of the project or locked a project out, a row of
// file states with the refusal expected and the state of the files after
// it.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "HostileFilesRun.h"

using namespace hostile_files;
using testing::HasSubstr;
using testing::Not;

namespace {

// Runs /usr/bin/python3 with the script and its arguments; its exit status.
int RunPython(const std::string& script, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{"/usr/bin/python3", "-c", script};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(kCannotStart);
    }
    return WaitHost(child);
}

// A writer of the result file killed in the middle of a write phase under a
// rollback journal, as a killed post-processing leaves it: the journal
// holds the pages it changed, spilled into the file by its small cache.
bool LeaveInterruptedWrite(const fs::path& resultFile) {
    const std::string script =
        "import os, sqlite3, sys\n"
        "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
        "c.execute('PRAGMA journal_mode=DELETE')\n"
        "c.execute('PRAGMA cache_size=1')\n"
        "c.execute('BEGIN IMMEDIATE')\n"
        "c.execute('DELETE FROM blocks')\n"
        "os._exit(0)\n";
    return RunPython(script, {resultFile.string()}) == 0;
}

// A tmpfs of the size mounted at the folder for the row's life, or nothing
// where this machine lets no test mount one.
class SmallDisk {
public:
    SmallDisk(const fs::path& at, const std::string& size) : m_at(at) {
        fs::create_directories(at);
        const std::string options = "size=" + size;
        m_mounted = ::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_at.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }

    // Fills what is left of it but the bytes kept free.
    void Fill(std::size_t keptFree = 0) const {
        const fs::path reserve = m_at / "reserve";
        if (keptFree > 0) {
            const int kept = ::open(reserve.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const std::string bytes(keptFree, 'x');
            EXPECT_EQ(::write(kept, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
            ::close(kept);
        }
        const int descriptor = ::open((m_at / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string block(1 << 16, 'x');
        while (::write(descriptor, block.data(), block.size()) > 0) {
        }
        const std::string byte(1, 'x');
        while (::write(descriptor, byte.data(), 1) > 0) {
        }
        ::close(descriptor);
        fs::remove(reserve);
    }

private:
    fs::path m_at;
    bool m_mounted = false;
};

// The path of the first block the result file lists (its lines start with
// the path, a tab after it).
std::string FirstBlockPath(const fs::path& folder) {
    const HostRun listed = RunHost(folder, {"results", kGirderResults});
    for (std::size_t at = 0; at < listed.out.size();) {
        const std::size_t end = std::min(listed.out.find('\n', at), listed.out.size());
        const std::string line = listed.out.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.front() == '\\') return line.substr(0, line.find('\t'));
    }
    return {};
}

}  // namespace

// A lock file that is a folder, a link or a pipe kept no job out: the job
// ran unlocked, and a link was followed and its target truncated. Each
// refuses now, naming the lock file, and leaves every file as it was.
TEST(HostileFiles, ALockThatCannotBeTakenStopsTheJob) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> plant;
    } rows[] = {
        {"a folder", [](const fs::path& folder) { fs::create_directory(folder / "p.vnr.lock"); }},
        {"a link to an outside file",
         [](const fs::path& folder) { fs::create_symlink(folder / "outside.txt", folder / "p.vnr.lock"); }},
        {"a link to nothing",
         [](const fs::path& folder) { fs::create_symlink(folder / "outside-new.txt", folder / "p.vnr.lock"); }},
        {"a pipe", [](const fs::path& folder) { ::mkfifo((folder / "p.vnr.lock").c_str(), 0644); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        ASSERT_EQ(RunHost(folder.path(), {"new", "p.vnr"}).status, kDone);
        WriteBytes(folder / "outside.txt", "kept");
        row.plant(folder.path());
        const std::string before = ReadBytes(folder / "p.vnr");
        const HostRun added = RunHost(folder.path(), {"add-model", "p.vnr", "A"});
        EXPECT_EQ(added.status, kFailed);
        EXPECT_THAT(added.err, HasSubstr(Utf8(u8"锁文件\"p.vnr.lock\"不是普通文件")));
        EXPECT_EQ(ReadBytes(folder / "p.vnr"), before);
        EXPECT_EQ(ReadBytes(folder / "outside.txt"), "kept");
        EXPECT_FALSE(fs::exists(folder / "outside-new.txt"));
    }
}

// Two users sharing a project folder: the lock file one made (0644) could
// not be opened for writing by the other, whose job then ran unlocked.
// Now the second user's job waits for the first user's lock, and goes on
// when it is let go. A lock file the second user may not even read is
// waited for and then refused by name.
TEST(HostileFiles, AnotherUsersLockKeepsThisUsersJobOut) {
    if (::geteuid() != 0) GTEST_SKIP() << "a second user needs root's rights to set up";
    TempFolder folder;
    ASSERT_EQ(RunHost(folder.path(), {"new", "p.vnr"}).status, kDone);
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(folder / "p.vnr", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    // The first user's job, held by the test: a lock file of its own mode.
    // Close-on-exec: a host started by the test must not inherit the lock.
    const int held = ::open((folder / "p.vnr.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::fchmod(held, 0644), 0);
    const std::string holder = "solve (进程 1)\n";  // GBK, as the host writes it
    ASSERT_EQ(::write(held, holder.data(), holder.size()), static_cast<ssize_t>(holder.size()));
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    Options nobody;
    nobody.asNobody = true;
    const pid_t second = StartHost(folder.path(), "b", {"add-model", "p.vnr", "B"}, nobody);
    const bool waited = AwaitText(folder / "b.stderr", Utf8(u8"正由任务 solve"), second);
    ::close(held);
    EXPECT_EQ(WaitHost(second), kDone) << ReadBytes(folder / "b.stderr");
    EXPECT_TRUE(waited) << "the other user's job did not wait: " << ReadBytes(folder / "b.stderr");
    EXPECT_THAT(RunHost(folder.path(), {"info", "p.vnr"}).out, HasSubstr(Utf8(u8"  B  规范")));

    // Unreadable for the second user: nobody can tell whether it is held.
    const int unreadable = ::open((folder / "p.vnr.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(unreadable, 0);
    ::close(unreadable);
    ASSERT_EQ(::chmod((folder / "p.vnr.lock").c_str(), 0000), 0);
    const std::string before = ReadBytes(folder / "p.vnr");
    const HostRun refused = RunHost(folder.path(), {"add-model", "p.vnr", "C"}, nobody);
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_THAT(refused.err, HasSubstr(Utf8(u8"锁文件\"p.vnr.lock\"无法打开 (权限不足")));
    EXPECT_EQ(ReadBytes(folder / "p.vnr"), before);
}

// An output named after a project kept as ".Json", or after a lock file,
// replaced it: the project was lost, or a second job got in beside the
// first. Every output option refuses both, and the file stays as it was.
TEST(HostileFiles, OutputsNeverReplaceAProjectOrALock) {
    TempFolder folder;
    ASSERT_TRUE(CopySolvedGirder(folder.path())) << "the girder did not solve";
    const fs::path dir = folder.path();
    ASSERT_EQ(RunHost(dir, {"save-as", kGirderProject, "d/p.Json"}).status, kDone);
    const std::string json = ReadBytes(dir / "d/p.Json");
    const std::string block = FirstBlockPath(dir);
    ASSERT_FALSE(block.empty());
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } rows[] = {
        {{"export-checks", kGirderProject, "d/p.Json"}, Utf8(u8"是已有的项目或结果文件, 不会覆盖")},
        {{"export-checks", kGirderProject, "d/p.JSON"}, Utf8(u8"是已有的项目或结果文件, 不会覆盖")},
        {{"results", kGirderResults, block, "--out", "d/p.Json"}, Utf8(u8"是已有的项目或结果文件, 不会覆盖")},
        {{"export-checks", kGirderProject, kGirderProject + ".lock"}, Utf8(u8"是任务的锁文件的名字")},
        {{"results", kGirderResults, block, "--out", kGirderProject + ".lock"}, Utf8(u8"是任务的锁文件的名字")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.front() + " " + row.arguments.back());
        if (row.arguments.back() == "d/p.JSON") fs::copy_file(dir / "d/p.Json", dir / "d/p.JSON");
        const HostRun run = RunHost(dir, row.arguments);
        EXPECT_EQ(run.status, kFailed);
        EXPECT_THAT(run.err, HasSubstr(row.message));
        EXPECT_EQ(ReadBytes(dir / "d/p.Json"), json);
        EXPECT_FALSE(fs::exists(dir / (kGirderProject + ".lock")));
        fs::remove(dir / "d/p.JSON");
    }
}

// A killed post-processing left a rollback journal behind, and then every
// job failed with "文件只能读取 (代码 776)", the advised ones too. A job
// that reads says which job undoes it; the next job that writes undoes it,
// says so and succeeds, and the file reads again.
TEST(HostileFiles, AnInterruptedWriteIsUndoneByTheNextWriter) {
    TempFolder folder;
    ASSERT_TRUE(CopySolvedGirder(folder.path())) << "the girder did not solve";
    const fs::path dir = folder.path();
    ASSERT_TRUE(LeaveInterruptedWrite(dir / kGirderResults));
    ASSERT_GT(fs::file_size(dir / (kGirderResults + "-journal")), 0u);

    const HostRun read = RunHost(dir, {"results", kGirderResults});
    EXPECT_EQ(read.status, kFailed);
    EXPECT_THAT(read.err, HasSubstr(Utf8(u8"留有一次被中断的运行未完成的写入")));
    EXPECT_THAT(read.err, HasSubstr("varnel postprocess"));
    EXPECT_THAT(read.err, Not(HasSubstr(Utf8(u8"代码 776"))));

    const HostRun written = RunHost(dir, {"postprocess", kGirderProject});
    EXPECT_EQ(written.status, kDone) << written.err;
    EXPECT_THAT(written.err, HasSubstr(Utf8(u8"上次被中断的运行未完成的写入已撤销")));
    EXPECT_FALSE(fs::exists(dir / (kGirderResults + "-journal")));
    EXPECT_EQ(RunHost(dir, {"results", kGirderResults}).status, kDone);
}

// Whether a kill left a rollback journal with content beside the file.
bool JournalLeft(const fs::path& resultFile) {
    std::error_code error;
    const fs::path journal = resultFile.string() + "-journal";
    return fs::exists(journal, error) && fs::file_size(journal, error) > 0;
}

// The bytes a rollback journal starts with once its writer has synced it:
// from then until it is removed it is a hot journal, which a writer killed
// then leaves behind for the next connection to play back.
constexpr unsigned char kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// Whether the journal starts with the magic now.
bool JournalIsHot(const fs::path& journal) {
    const int descriptor = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    unsigned char head[sizeof kJournalMagic] = {};
    const bool hot = ::pread(descriptor, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head) &&
                     std::equal(head, head + sizeof head, kJournalMagic);
    ::close(descriptor);
    return hot;
}

// Waits, watching the folder, until the journal beside the file is hot
// (the post-processing journals the changes of the file's journal mode, a
// few milliseconds at its start and at its end) or the process ends; true
// when the journal came first.
bool AwaitHotJournal(const fs::path& resultFile, pid_t process) {
    const fs::path journal = resultFile.string() + "-journal";
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, resultFile.parent_path().c_str(), IN_MODIFY) < 0) {
        if (watch >= 0) ::close(watch);
        return false;
    }
    alignas(inotify_event) char events[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool hot = false;
    while (!hot && std::chrono::steady_clock::now() < deadline) {
        const ssize_t count = ::read(watch, events, sizeof events);
        if (count > 0) {
            hot = JournalIsHot(journal);
            continue;
        }
        if (::waitpid(process, nullptr, WNOHANG) == process) break;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    ::close(watch);
    return hot;
}

// What the jobs after a killed post-processing must find: no job fails with
// the journal's bare code, and the next post-processing runs through.
// True when the next post-processing had a write to undo.
bool ExpectTheProjectStillWorks(const fs::path& folder) {
    for (const char* job : {"info", "results"}) {
        const HostRun after = RunHost(folder, {job, std::string(job) == "info" ? kGirderProject : kGirderResults});
        EXPECT_THAT(after.err, Not(HasSubstr(Utf8(u8"代码 776")))) << job;
    }
    const HostRun again = RunHost(folder, {"postprocess", kGirderProject});
    EXPECT_EQ(again.status, kDone) << again.err;
    EXPECT_FALSE(JournalLeft(folder / kGirderResults));
    EXPECT_EQ(RunHost(folder, {"results", kGirderResults}).status, kDone);
    return again.err.find(Utf8(u8"未完成的写入已撤销")) != std::string::npos;
}

// The same with real kills of a real post-processing, by kill -9 and by
// SIGTERM: at delays spread over its run, and the moment its journal
// appears. Whatever a kill leaves, the project still works.
TEST(HostileFiles, AKilledPostProcessNeverLocksTheProjectOut) {
    TempFolder timing;
    ASSERT_TRUE(CopySolvedGirder(timing.path())) << "the girder did not solve";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(RunHost(timing.path(), {"postprocess", kGirderProject}).status, kDone);
    const auto runTime = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    constexpr int kDelays = 6;
    // How many kills left a journal, and how many of those a write to undo.
    int journals = 0;
    int undone = 0;
    for (const int signal : {SIGKILL, SIGTERM}) {
        for (int delay = 0; delay <= kDelays; ++delay) {
            // The last round waits for the journal instead of a delay.
            const bool onJournal = delay == kDelays;
            const auto wait = runTime * (delay + 1) / (kDelays + 1);
            SCOPED_TRACE(std::string(signal == SIGKILL ? "SIGKILL" : "SIGTERM") +
                         (onJournal ? std::string(" as the journal appears")
                                    : " after " + std::to_string(wait.count()) + " ms"));
            TempFolder folder;
            ASSERT_TRUE(CopySolvedGirder(folder.path()));
            const fs::path results = folder / kGirderResults;
            const pid_t run = StartHost(folder.path(), "killed", {"postprocess", kGirderProject});
            if (onJournal) {
                AwaitHotJournal(results, run);
            } else {
                std::this_thread::sleep_for(wait);
            }
            ::kill(run, signal);
            WaitHost(run);
            if (JournalLeft(results)) ++journals;
            if (ExpectTheProjectStillWorks(folder.path())) ++undone;
        }
    }
    RecordProperty("journalsLeft", journals);
    RecordProperty("writesUndone", undone);
}

// "results --out" on a full disk exited 0 and put an empty report in the
// place of the earlier one. It fails now naming the full disk, and the
// earlier report stays whole.
TEST(HostileFiles, AFullDiskFailsTheReportAndKeepsTheEarlierOne) {
    TempFolder folder;
    ASSERT_TRUE(CopySolvedGirder(folder.path())) << "the girder did not solve";
    const fs::path dir = folder.path();
    const std::string block = FirstBlockPath(dir);
    ASSERT_FALSE(block.empty());
    const SmallDisk disk(dir / "full", "256k");
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root with CAP_SYS_ADMIN)";
    WriteBytes(dir / "full/report.txt", "the earlier report\n");
    disk.Fill();
    const HostRun run = RunHost(dir, {"results", kGirderResults, block, "--out", "full/report.txt"});
    EXPECT_EQ(run.status, kFailed) << run.err;
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"无法写入\"full/report.txt\": 磁盘已满")));
    EXPECT_EQ(ReadBytes(dir / "full/report.txt"), "the earlier report\n");
}

// A save on a full disk was reported as a hardware error ("读写文件时发生
// 硬件错误"): the library's copy of the backup names a copy cut short as an
// input/output error. The save fails naming the full disk, and the project
// stays as it was.
TEST(HostileFiles, ASaveOnAFullDiskNamesTheFullDisk) {
    TempFolder folder;
    const fs::path dir = folder.path();
    const SmallDisk disk(dir / "full", "256k");
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root with CAP_SYS_ADMIN)";
    ASSERT_EQ(RunHost(dir, {"new", "full/p.vnr"}).status, kDone);
    ASSERT_EQ(RunHost(dir, {"add-model", "full/p.vnr", "A"}).status, kDone);
    const std::string before = ReadBytes(dir / "full/p.vnr");
    // Room for part of the backup: the copy is cut short, not refused.
    ASSERT_GT(before.size(), 8192u);
    disk.Fill(8192);
    const HostRun run = RunHost(dir, {"add-model", "full/p.vnr", "B"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"磁盘已满")));
    EXPECT_THAT(run.err, Not(HasSubstr(Utf8(u8"硬件错误"))));
    EXPECT_EQ(ReadBytes(dir / "full/p.vnr"), before);
}

// A post-processing whose result file fills the disk printed its whole
// "通过" summary before it failed, and a rollback's own error after the
// real one. A job that fails prints no verdicts, and only the real error.
TEST(HostileFiles, APostProcessOnAFullDiskPrintsNoVerdicts) {
    TempFolder folder;
    const fs::path dir = folder.path();
    const fs::path& solved = SolvedGirderFolder();
    ASSERT_FALSE(solved.empty()) << "the girder did not solve";
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(solved / "d"))
        if (entry.is_regular_file()) bytes += entry.file_size();
    // Room for the solved project and little more.
    const SmallDisk disk(dir / "full", std::to_string(bytes / 1024 + 96) + "k");
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root with CAP_SYS_ADMIN)";
    ASSERT_TRUE(CopySolvedGirder(dir / "full"));
    const HostRun run = RunHost(dir / "full", {"postprocess", kGirderProject});
    EXPECT_NE(run.status, kDone);
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"磁盘已满")));
    EXPECT_THAT(run.out, Not(HasSubstr(Utf8(u8"通过"))));
    // Only the real error: a failed commit is not followed by a rollback's.
    EXPECT_THAT(run.err, Not(HasSubstr(Utf8(u8"数据库语句出错"))));
}

// solve put its new results in the place of a read-only result file
// without a word. It refuses now, naming the file, which stays as it was.
TEST(HostileFiles, AReadOnlyResultFileIsNeverReplaced) {
    TempFolder folder;
    ASSERT_TRUE(CopySolvedGirder(folder.path())) << "the girder did not solve";
    const fs::path results = folder / kGirderResults;
    fs::permissions(results, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = ReadBytes(results);
    const HostRun run = RunHost(folder.path(), {"solve", kGirderProject});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"为只读, 不会替换")));
    EXPECT_EQ(ReadBytes(results), before);
}

// A result folder this user may not write was reported as "文件无法打开
// (代码 14)" or "文件只能读取", naming no cause. Both jobs that write
// there say permission denied, and the results stay as they were.
TEST(HostileFiles, AResultFolderNobodyMayWriteIsNamedAsSuch) {
    if (::geteuid() != 0) GTEST_SKIP() << "a second user needs root's rights to set up";
    TempFolder folder;
    ASSERT_TRUE(CopySolvedGirder(folder.path())) << "the girder did not solve";
    const fs::path results = folder / kGirderResults;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
        fs::permissions(entry.path(), fs::perms::all, fs::perm_options::add);
    fs::permissions(folder.path(), fs::perms::all, fs::perm_options::add);
    fs::permissions(results.parent_path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string before = ReadBytes(results);
    Options nobody;
    nobody.asNobody = true;
    for (const char* job : {"solve", "postprocess"}) {
        SCOPED_TRACE(job);
        const HostRun run = RunHost(folder.path(), {job, kGirderProject}, nobody);
        EXPECT_EQ(run.status, kFailed);
        EXPECT_THAT(run.err, HasSubstr(Utf8(u8"权限不足 (Permission denied)")));
        EXPECT_EQ(ReadBytes(results), before);
    }
}

// A link planted at the job log made the job append to the file it points
// to. The log is never opened through a link: the outside file stays.
TEST(HostileFiles, NoJobWritesThroughALinkAtItsLog) {
    TempFolder folder;
    ASSERT_TRUE(CopySolvedGirder(folder.path())) << "the girder did not solve";
    const fs::path log = (folder / kGirderResults).parent_path() / (kGirder + ".log");
    WriteBytes(folder / "outside.txt", "kept");
    fs::remove(log);
    fs::create_symlink(folder / "outside.txt", log);
    RunHost(folder.path(), {"postprocess", kGirderProject});
    EXPECT_EQ(ReadBytes(folder / "outside.txt"), "kept");
    EXPECT_TRUE(fs::is_symlink(log));
}

// Whether the process runs the host and has taken over SIGINT: its
// handler is installed first thing in the host's main.
bool CatchesInterrupt(pid_t process) {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/" + std::to_string(process) + "/exe", error);
    if (error || executable != fs::path(test_paths::HostExecutable())) return false;
    const std::string status = ReadBytes("/proc/" + std::to_string(process) + "/status");
    const std::size_t at = status.find("SigCgt:\t");
    if (at == std::string::npos) return false;
    const unsigned long long caught = std::stoull(status.substr(at + 8, 16), nullptr, 16);
    return (caught >> (SIGINT - 1) & 1) != 0;
}

// A Ctrl-C that came while the host started (the code library loads for
// tens of milliseconds) was cleared as the job began, and the job ran and
// saved with exit 0. The Ctrl-C here comes as soon as the host catches it:
// the job stops and saves nothing, or (should it come after the save) the
// job says that its change was saved first.
TEST(HostileFiles, ACtrlCWhileTheHostStartsStopsTheJob) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        TempFolder folder;
        ASSERT_EQ(RunHost(folder.path(), {"new", "p.vnr"}).status, kDone);
        const std::string before = ReadBytes(folder / "p.vnr");
        const pid_t run = StartHost(folder.path(), "stopped", {"add-model", "p.vnr", "A"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!CatchesInterrupt(run) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ::kill(run, SIGINT);
        const int status = WaitHost(run);
        const std::string err = ReadBytes(folder / "stopped.stderr");
        if (status == kDone) {
            EXPECT_THAT(err, HasSubstr(Utf8(u8"在中止请求之前已完成, 修改已保存")));
        } else {
            EXPECT_EQ(status, 130) << err;
            EXPECT_EQ(ReadBytes(folder / "p.vnr"), before);
        }
    }
}
