// Two writing jobs on one project at once, as two users or two terminals
// start them: the second waits for the first, and the project keeps what
// both wrote.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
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

}  // namespace

// Without the lock both jobs read the same project, and the one that saves
// last drops the other's model, both exiting 0.
TEST(JobLock, TwoModelsAddedAtOnceAreBothKept) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        TempFolder folder;
        ASSERT_EQ(RunHost(folder.path(), {"new", "p.vnr"}).status, kDone);
        const pid_t first = StartHost(folder.path(), "a", {"add-model", "p.vnr", "A"});
        const pid_t second = StartHost(folder.path(), "b", {"add-model", "p.vnr", "B"});
        ASSERT_EQ(WaitHost(first), kDone) << ReadBytes(folder / "a.stderr");
        ASSERT_EQ(WaitHost(second), kDone) << ReadBytes(folder / "b.stderr");
        const HostRun info = RunHost(folder.path(), {"info", "p.vnr"});
        ASSERT_EQ(info.status, kDone) << info.err;
        EXPECT_THAT(info.out, HasSubstr(Utf8(u8"模型: 2\n")));
        EXPECT_THAT(info.out, HasSubstr(Utf8(u8"  A  规范")));
        EXPECT_THAT(info.out, HasSubstr(Utf8(u8"  B  规范")));
        // The lock goes with the job that held it.
        EXPECT_FALSE(fs::exists(folder / "p.vnr.lock"));
    }
}
