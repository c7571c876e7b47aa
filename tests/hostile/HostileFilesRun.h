#pragma once
// The host started without waiting for it, as a second terminal or a
// killed run needs it, and the solved girder that the file rows start from.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/HostRun.h"
#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"

namespace hostile_files {

using namespace host_test;

// The host started in the folder with stdout and stderr in NAME.stdout and
// NAME.stderr there; not waited for.
inline pid_t StartHost(const fs::path& folder, const std::string& name, std::vector<std::string> arguments,
                       const Options& options = {}) {
    std::vector<std::string> words{test_paths::HostExecutable()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const std::string out = (folder / (name + ".stdout")).string();
    const std::string err = (folder / (name + ".stderr")).string();
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (outFile < 0 || errFile < 0 || ::dup2(outFile, 1) < 0 || ::dup2(errFile, 2) < 0 ||
            ::chdir(folder.c_str()) != 0)
            ::_exit(kCannotStart);
        if (!options.home.empty()) ::setenv("VARNEL_HOME", options.home.c_str(), 1);
        if (options.asNobody && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(kCannotStart);
        ::execv(argv[0], argv.data());
        ::_exit(kCannotStart);
    }
    return child;
}

// The exit status, or 128 + the signal that ended it.
inline int WaitHost(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Polls until the file holds the text or the process has ended; true when
// the text came while it ran.
inline bool AwaitText(const fs::path& file, const std::string& text, pid_t process) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadBytes(file).find(text) != std::string::npos) return true;
        int status = 0;
        if (::waitpid(process, &status, WNOHANG) == process) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

inline const std::string kGirder = Utf8(u8"两跨连续梁");
inline const std::string kGirderProject = "d/" + kGirder + ".vnr";
inline const std::string kGirderResults = "d/" + kGirder + "/" + kGirder + "/" + Utf8(u8"计算结果") + "/" + kGirder + ".vn";

// The demonstration's girder written, recalculated and solved once for the
// process; each row copies it into a folder of its own.
inline const fs::path& SolvedGirderFolder() {
    static TempFolder folder;
    static const bool solved = [] {
        if (RunHost(folder.path(), {"demo", "d"}).status != kDone) return false;
        for (const char* job : {"recalc", "solve"}) {
            if (RunHost(folder.path(), {job, kGirderProject}).status != kDone) return false;
        }
        return true;
    }();
    static const fs::path none;
    return solved ? folder.path() : none;
}

// A copy of the solved girder in the folder; false when there is none.
inline bool CopySolvedGirder(const fs::path& into) {
    const fs::path& from = SolvedGirderFolder();
    if (from.empty()) return false;
    std::error_code error;
    fs::copy(from / "d", into / "d", fs::copy_options::recursive, error);
    return !error;
}

}  // namespace hostile_files
