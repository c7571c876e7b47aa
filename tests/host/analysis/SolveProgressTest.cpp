// What a solve shows while it runs: on a terminal a progress line naming
// the model, the stage and the load case at hand; nothing with --quiet or
// into a file, and the same report on stdout every way.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "support/TempFolder.h"

using namespace host_test;
using testing::HasSubstr;
using testing::Not;

namespace {

// Whether this machine can open a pseudo-terminal at all.
bool HasPseudoTerminals() {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) return false;
    ::close(master);
    return true;
}

// Runs the host in the folder with its stderr on a pseudo-terminal, as at a
// user's terminal (stdout into a file): everything the terminal got.
HostRun RunOnTerminal(const fs::path& folder, std::vector<std::string> arguments) {
    HostRun run;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return run;
    const std::string terminal = ::ptsname(master);
    const fs::path out = folder / ".stdout";
    std::vector<std::string> words{test_paths::HostExecutable()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        const int slave = ::open(terminal.c_str(), O_RDWR);
        const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (slave < 0 || outFile < 0 || ::dup2(outFile, 1) < 0 || ::dup2(slave, 2) < 0 || ::chdir(folder.c_str()) != 0)
            ::_exit(kCannotStart);
        ::close(master);
        ::close(slave);
        ::execv(argv[0], argv.data());
        ::_exit(kCannotStart);
    }
    // The terminal ends (EIO) when the host has closed its last end of it.
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got > 0) run.err.append(buffer, static_cast<size_t>(got));
        else if (got < 0 && errno == EINTR) continue;
        else break;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(master);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadBytes(out);
    return run;
}

TEST(SolveProgress, ATerminalSeesTheStageAndLoadCaseAQuietRunAndAFileNothing) {
    if (!HasPseudoTerminals()) GTEST_SKIP() << "no pseudo-terminal can be opened here (/dev/ptmx)";
    TempFolder folder;
    const HostRun demo = RunHost(folder.path(), {"demo", "d"});
    ASSERT_EQ(demo.status, kDone) << demo.err;
    const std::string project = "d/" + Utf8(u8"两跨连续梁.vnr");

    const HostRun shown = RunOnTerminal(folder.path(), {"solve", project});
    ASSERT_EQ(shown.status, kDone) << shown.err;
    EXPECT_THAT(shown.err, HasSubstr(Utf8(u8"求解 两跨连续梁 施工分析1 结构重力 [")));
    EXPECT_THAT(shown.err, HasSubstr(Utf8(u8"求解 两跨连续梁 运营分析 二期恒载 [")));
    // The operation stage is the second of two: the bar stands half full.
    EXPECT_THAT(shown.err, HasSubstr(Utf8(u8"求解 两跨连续梁 运营分析 二期恒载 [###############               ] 50%")));

    const HostRun quiet = RunOnTerminal(folder.path(), {"solve", project, "--quiet"});
    ASSERT_EQ(quiet.status, kDone) << quiet.err;
    EXPECT_THAT(quiet.err, Not(HasSubstr(Utf8(u8"求解 "))));
    EXPECT_THAT(quiet.err, Not(HasSubstr("%")));

    const HostRun filed = RunHost(folder.path(), {"solve", project});
    ASSERT_EQ(filed.status, kDone) << filed.err;
    EXPECT_THAT(filed.err, Not(HasSubstr(Utf8(u8"求解 "))));

    EXPECT_EQ(shown.out, filed.out);
    EXPECT_EQ(quiet.out, filed.out);
}

}  // namespace
