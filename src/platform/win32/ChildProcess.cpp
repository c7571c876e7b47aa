#include "platform/win32/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/afx/CodePage.h"

extern char** environ;

namespace win32 {

namespace {

// Owns the spawn's file actions.
class ChildFileActions {
public:
    ChildFileActions() { posix_spawn_file_actions_init(&m_actions); }
    ~ChildFileActions() { posix_spawn_file_actions_destroy(&m_actions); }
    ChildFileActions(const ChildFileActions&) = delete;
    ChildFileActions& operator=(const ChildFileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

void ChildExited(int status, ChildOutcome& outcome) {
    outcome.m_nExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ChildOutcome RunChildProcess(const std::vector<std::string>& arguments, const CString& inputFile,
                             const CString& workingFolder, int pollMilliseconds, int polls) {
    ChildOutcome outcome;
    if (arguments.empty()) {
        outcome.m_nError = EINVAL;
        return outcome;
    }
    const std::string input = inputFile.IsEmpty() ? std::string("/dev/null") : codepage::ToFsPath(inputFile).string();
    ChildFileActions actions;
    // The input is named before the folder changes, so a relative name
    // means the same in the child as here.
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string folder = workingFolder.IsEmpty() ? std::string() : codepage::ToFsPath(workingFolder).string();
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(actions.get(), folder.c_str());

    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], actions.get(), nullptr, argv.data(), environ);
    if (error != 0) {
        outcome.m_nError = error;
        return outcome;
    }
    outcome.m_bStarted = true;
    int status = 0;
    for (int poll = 0; poll <= polls; ++poll) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            ChildExited(status, outcome);
            return outcome;
        }
        if (done < 0 && errno != EINTR) {
            outcome.m_nError = errno;
            return outcome;
        }
        if (poll < polls) std::this_thread::sleep_for(std::chrono::milliseconds(pollMilliseconds));
    }
    kill(child, SIGKILL);
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.m_bTimedOut = true;
    return outcome;
}

}  // namespace win32
