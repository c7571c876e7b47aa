// Two writing jobs on one project at once, as two users or two terminals
// start them: the second waits for the first, and the project keeps what
// both wrote.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "HostRun.h"
#include "support/TempFolder.h"

using namespace host_test;
using testing::HasSubstr;

namespace {

// The host started in the folder with its output in files of its own
// name, not waited for.
pid_t StartHost(const fs::path& folder, const std::string& name, std::vector<std::string> arguments) {
    std::vector<std::string> words{test_paths::HostExecutable()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const std::string out = (folder / (name + ".stdout")).string();
    const std::string err = (folder / (name + ".stderr")).string();
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (outFile < 0 || errFile < 0 || ::dup2(outFile, 1) < 0 || ::dup2(errFile, 2) < 0 ||
            ::chdir(folder.c_str()) != 0)
            ::_exit(kCannotStart);
        ::execv(argv[0], argv.data());
        ::_exit(kCannotStart);
    }
    return child;
}

int WaitHost(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Polls until the file holds the text or the process has ended; true when
// the text came first.
bool AwaitText(const fs::path& file, const std::string& text, pid_t process) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadBytes(file).find(text) != std::string::npos) return true;
        if (::waitpid(process, nullptr, WNOHANG) == process) return ReadBytes(file).find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace

// Without the lock both jobs read the same project, and the one that saves
// last drops the other's change, both exiting 0. The first job holds the
// lock for as long as the test wants: it reads its section template from a
// pipe that the test fills only once the second job has said that it waits.
TEST(JobLock, ASecondJobWaitsForTheFirstAndBothChangesAreKept) {
    TempFolder folder;
    ASSERT_EQ(RunHost(folder.path(), {"new", "p.vnr"}).status, kDone);
    ASSERT_EQ(RunHost(folder.path(), {"add-model", "p.vnr", "A"}).status, kDone);
    const fs::path pipe = folder / "section.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const pid_t first = StartHost(folder.path(), "a", {"add-section", "p.vnr", "A", "section.json"});
    // The pipe opens for writing once the first job opens it to read: it
    // holds the lock by then.
    // Close-on-exec: the second job must not keep the pipe open.
    const int feed = ::open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(feed, 0);
    const pid_t second = StartHost(folder.path(), "b", {"add-model", "p.vnr", "B"});
    const bool waited = AwaitText(folder / "b.stderr", Utf8(u8"正由任务 add-section"), second);
    const std::string section = ReadBytes(test_paths::AppDir() / "samples" / "girder-end-section.json");
    EXPECT_EQ(::write(feed, section.data(), section.size()), static_cast<ssize_t>(section.size()));
    ::close(feed);
    ASSERT_EQ(WaitHost(first), kDone) << ReadBytes(folder / "a.stderr");
    ASSERT_EQ(WaitHost(second), kDone) << ReadBytes(folder / "b.stderr");
    EXPECT_TRUE(waited) << "the second job did not wait for the first: " << ReadBytes(folder / "b.stderr");
    const HostRun info = RunHost(folder.path(), {"info", "p.vnr"});
    ASSERT_EQ(info.status, kDone) << info.err;
    EXPECT_THAT(info.out, HasSubstr(Utf8(u8"模型: 2\n")));
    EXPECT_THAT(info.out, HasSubstr(Utf8(u8"  B  规范")));
    // The lock goes with the job that held it.
    EXPECT_FALSE(fs::exists(folder / "p.vnr.lock"));
}
