#pragma once
// The built host run as a user runs it, without a shell: each job inside a
// given folder, its exit status and what it writes to stdout and stderr.
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "support/bytes/FileBytes.h"

namespace host_test {

namespace fs = std::filesystem;

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;
inline constexpr int kCannotStart = 127;
inline constexpr uid_t kNobody = 65534;

// Narrow literals are GBK in memory; the host writes UTF-8.
inline std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The cores a host run takes when its test does not ask for a count. Tests
// run many at once, each starting the host often: a host that took every
// core for its worker threads in each of them spent more processor time
// starting, waking and putting to sleep threads than working, and two
// still run its parallel work on more than one thread.
inline constexpr int kDefaultHostCores = 2;

struct Options {
    std::string home;      // VARNEL_HOME of the run; the build's when empty
    bool asNobody = false;  // drops root's rights before the host starts
    int cpus = kDefaultHostCores;  // runs on this many of the allowed cores; all when 0
};

// Keeps the calling process on `count` of the cores it may use (fewer when
// it may use fewer), taken in turn from the one `start` places among them
// so that runs started at once spread over the machine: the thread count of
// the host's parallel work.
inline bool KeepToCores(int count, unsigned start) {
    cpu_set_t allowed;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
    std::vector<int> cores;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) cores.push_back(cpu);
    if (cores.empty()) return false;
    cpu_set_t kept;
    CPU_ZERO(&kept);
    const std::size_t taken = std::min<std::size_t>(static_cast<std::size_t>(count), cores.size());
    for (std::size_t at = 0; at < taken; ++at) CPU_SET(cores[(start + at) % cores.size()], &kept);
    return ::sched_setaffinity(0, sizeof kept, &kept) == 0;
}

// An argument vector for execv over the words, which must outlive it.
inline std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

// Starts the host with the arguments inside the folder, without a shell,
// its stdout and stderr written to the files named; not waited for.
inline pid_t StartHostInto(const fs::path& folder, std::vector<std::string> arguments, const fs::path& out,
                           const fs::path& err, const Options& options = {}) {
    std::vector<std::string> words{test_paths::HostExecutable()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = ArgumentVector(words);
    const pid_t child = ::fork();
    if (child == 0) {
        const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (outFile < 0 || errFile < 0 || ::dup2(outFile, 1) < 0 || ::dup2(errFile, 2) < 0 ||
            ::chdir(folder.c_str()) != 0)
            ::_exit(kCannotStart);
        if (!options.home.empty()) ::setenv("VARNEL_HOME", options.home.c_str(), 1);
        if (options.cpus > 0 && !KeepToCores(options.cpus, static_cast<unsigned>(::getpid()))) ::_exit(kCannotStart);
        if (options.asNobody && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(kCannotStart);
        ::execv(argv[0], argv.data());
        ::_exit(kCannotStart);
    }
    return child;
}

// Runs the host with the arguments inside the folder, without a shell.
// Whether the line is one of the text's lines, whole.
inline bool HasWholeLine(const std::string& text, const std::string& line) {
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        const bool starts = at == 0 || text[at - 1] == '\n';
        const std::size_t end = at + line.size();
        if (starts && (end == text.size() || text[end] == '\n')) return true;
    }
    return false;
}

inline HostRun RunHost(const fs::path& folder, std::vector<std::string> arguments, const Options& options = {}) {
    const fs::path out = folder / ".stdout";
    const fs::path err = folder / ".stderr";
    const pid_t child = StartHostInto(folder, std::move(arguments), out, err, options);
    int status = 0;
    ::waitpid(child, &status, 0);
    HostRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    return run;
}

// The demonstration's two-span girder written, recalculated, solved and
// post-processed in the folder: the path of its result file (relative to
// the folder) when every job succeeded, else empty with the failing job and
// its error in `failure`.
struct DemoGirderRun {
    std::string file;
    std::string failure;
};

inline DemoGirderRun PostProcessDemoGirder(const fs::path& folder, const Options& options = {}) {
    DemoGirderRun result;
    const std::string model = Utf8(u8"两跨连续梁");
    const HostRun demo = RunHost(folder, {"demo", "d"}, options);
    if (demo.status != kDone) {
        result.failure = "demo: " + demo.err;
        return result;
    }
    const std::string project = "d/" + model + ".vnr";
    for (const char* job : {"recalc", "solve", "postprocess"}) {
        const HostRun run = RunHost(folder, {job, project}, options);
        if (run.status != kDone) {
            result.failure = std::string(job) + ": " + run.err;
            return result;
        }
    }
    result.file = "d/" + model + "/" + model + "/" + Utf8(u8"计算结果") + "/" + model + ".vn";
    return result;
}

}  // namespace host_test
