#include "host/analysis/ReportStepPrinter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "modelkeeper/cases/VnMessage.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/win32/SystemServices.h"

namespace host {

namespace {

// Runs per thread: the steps differ in cost by orders of magnitude (a
// whole block in one step beside an element's), so runs of an even number
// of steps are made small enough that a thread done early takes another
// while a run of heavy steps is still printing elsewhere.
constexpr std::size_t kReportRunsPerThread = 32;

// Whether the run's every print reached the file at path; errno says why
// not.
bool PrintReportRun(const std::vector<ReportStep>& steps, std::size_t first, std::size_t last,
                    const std::filesystem::path& path) {
    const VnMsgFileDirect redirect(codepage::FromFsPath(path).str());
    for (std::size_t step = first; step < last; ++step) steps[step]();
    return redirect.Flush();
}

// The text could not be written whole; a full disk is named as such, so
// that the user knows what to free.
void ReportWriteFailure(const std::filesystem::path& path, int error) {
    // The text is written into a temporary file beside the report, named
    // after it: the user knows the report's name.
    std::string shown = path.string();
    const std::size_t temporary = shown.rfind(".tmp-");
    if (temporary != std::string::npos && temporary > shown.rfind('/') + 1) shown.erase(temporary);
    const CString name = codepage::FromFsPath(shown);
    if (error == ENOSPC || error == EDQUOT) {
        vn_print_info(hostlink::kMessageError, "无法写入\"%s\": 磁盘已满 (%s); 请腾出磁盘空间后重新运行", name.GetString(),
                      win32::SystemErrorText(error).GetString());
        return;
    }
    vn_print_info(hostlink::kMessageError, "无法写入\"%s\": %s", name.GetString(),
                  win32::SystemErrorText(error != 0 ? error : EIO).GetString());
}

// A part beside the text under a name nobody can guess, as mkstemp makes
// it; empty when none can be made.
std::filesystem::path MakeReportPart(const std::filesystem::path& textPath) {
    std::string pattern = textPath.string() + ".part-XXXXXX";
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) return {};
    ::close(descriptor);
    return pattern;
}

bool WriteWhole(int out, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(out, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

// Appends the part's bytes to the text open at out, in the kernel where it
// can copy between the files itself.
bool AppendReportPart(int out, const std::filesystem::path& part) {
    const int in = ::open(part.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    bool appended = true;
    bool copying = true;
    while (copying) {
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (copied > 0) continue;
        if (copied == 0) {
            ::close(in);
            return true;
        }
        if (errno == EINTR) continue;
        copying = false;
        appended = errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP;
    }
    // Where the kernel cannot copy between the two, the bytes left pass
    // through memory.
    std::string buffer(1 << 20, '\0');
    while (appended) {
        const ssize_t read = ::read(in, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) {
            appended = read == 0;
            break;
        }
        appended = WriteWhole(out, buffer.data(), static_cast<std::size_t>(read));
    }
    ::close(in);
    return appended;
}

// The runs printed so far, told to the thread that joins them.
class PrintedRuns {
public:
    explicit PrintedRuns(std::size_t count) : printed_(count, false) {}
    void Printed(std::size_t run) {
        {
            const std::lock_guard lock(mutex_);
            printed_[run] = true;
        }
        changed_.notify_all();
    }
    void AwaitPrinted(std::size_t run) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return printed_[run]; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<bool> printed_;
};

}  // namespace

namespace {

// The runs in the order they are printed: those holding a costly step
// first, each group in the steps' order.
std::vector<std::size_t> CostlyRunsFirst(std::size_t steps, std::size_t runs, const std::vector<std::size_t>& costlySteps) {
    std::vector<bool> costlyStep(steps, false);
    for (const std::size_t step : costlySteps)
        if (step < steps) costlyStep[step] = true;
    std::vector<bool> costly(runs, false);
    for (std::size_t run = 0; run < runs; ++run)
        for (std::size_t step = steps * run / runs; step < steps * (run + 1) / runs && !costly[run]; ++step)
            costly[run] = costlyStep[step];
    std::vector<std::size_t> order;
    order.reserve(runs);
    for (std::size_t run = 0; run < runs; ++run)
        if (costly[run]) order.push_back(run);
    for (std::size_t run = 0; run < runs; ++run)
        if (!costly[run]) order.push_back(run);
    return order;
}

}  // namespace

bool PrintReportSteps(const std::vector<ReportStep>& steps, const std::filesystem::path& textPath, int threads,
                      const std::vector<std::size_t>& costlySteps) {
    const std::size_t workers = static_cast<std::size_t>(std::max(threads, 1));
    if (workers == 1 || steps.size() < 2) {
        errno = 0;
        if (PrintReportRun(steps, 0, steps.size(), textPath)) return true;
        ReportWriteFailure(textPath, errno);
        return false;
    }
    const std::size_t runs = std::min(steps.size(), workers * kReportRunsPerThread);
    std::vector<std::filesystem::path> parts(runs);
    bool made = true;
    for (std::filesystem::path& part : parts) {
        part = MakeReportPart(textPath);
        made = made && !part.empty();
    }
    // The runs are printed in their order, and each joined into the text
    // as soon as it and those before it are printed, while the later ones
    // still print.
    const int out = made ? ::open(textPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666) : -1;
    bool joined = out >= 0;
    int failure = joined ? 0 : errno;
    // The first error of a run that did not reach its part whole.
    std::atomic<int> partFailure{0};
    if (joined) {
        std::atomic<std::size_t> next{0};
        PrintedRuns printed(runs);
        const std::vector<std::size_t> order = CostlyRunsFirst(steps.size(), runs, costlySteps);
        const auto work = [&] {
            for (std::size_t taken = next++; taken < runs; taken = next++) {
                const std::size_t run = order[taken];
                errno = 0;
                if (!PrintReportRun(steps, steps.size() * run / runs, steps.size() * (run + 1) / runs, parts[run])) {
                    int expected = 0;
                    partFailure.compare_exchange_strong(expected, errno != 0 ? errno : EIO);
                }
                printed.Printed(run);
            }
        };
        std::vector<std::thread> pool;
        for (std::size_t worker = 0; worker < std::min(workers, runs); ++worker) pool.emplace_back(work);
        std::error_code ignored;
        for (std::size_t run = 0; run < runs; ++run) {
            printed.AwaitPrinted(run);
            if (joined && !AppendReportPart(out, parts[run])) {
                joined = false;
                failure = errno;
            }
            // The bytes joined start on their way to the disk while the
            // later runs print, so that the sync before the text is put in
            // place waits for little more than the last run's.
            if (joined) ::sync_file_range(out, 0, 0, SYNC_FILE_RANGE_WRITE);
            std::filesystem::remove(parts[run], ignored);
            parts[run].clear();
        }
        for (std::thread& thread : pool) thread.join();
        if (::close(out) != 0 && joined) {
            joined = false;
            failure = errno;
        }
        if (joined && partFailure.load() != 0) {
            joined = false;
            failure = partFailure.load();
        }
    }
    std::error_code ignored;
    for (const std::filesystem::path& part : parts) {
        if (!part.empty()) std::filesystem::remove(part, ignored);
    }
    if (!joined) ReportWriteFailure(textPath, failure);
    return joined;
}

}  // namespace host
