#include "host/analysis/ReportStepPrinter.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include "modelkeeper/cases/VnMessage.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

// Runs per thread: enough that a thread done early takes another while a
// run of heavy steps is still printing elsewhere.
constexpr std::size_t kReportRunsPerThread = 8;

bool ReportStepFileWritten(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void PrintReportRun(const std::vector<ReportStep>& steps, std::size_t first, std::size_t last,
                    const std::filesystem::path& path) {
    const VnMsgFileDirect redirect(codepage::FromFsPath(path).str());
    for (std::size_t step = first; step < last; ++step) steps[step]();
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

bool AppendReportPart(std::ofstream& out, const std::filesystem::path& part) {
    std::ifstream in(part, std::ios::binary);
    if (!in) return false;
    if (in.peek() == std::ifstream::traits_type::eof()) return true;
    out << in.rdbuf();
    return static_cast<bool>(out);
}

}  // namespace

bool PrintReportSteps(const std::vector<ReportStep>& steps, const std::filesystem::path& textPath, int threads) {
    const std::size_t workers = static_cast<std::size_t>(std::max(threads, 1));
    if (workers == 1 || steps.size() < 2) {
        PrintReportRun(steps, 0, steps.size(), textPath);
        if (ReportStepFileWritten(textPath)) return true;
        vn_print_info(hostlink::kMessageError, "无法写入\"%s\"", codepage::FromFsPath(textPath).GetString());
        return false;
    }
    const std::size_t runs = std::min(steps.size(), workers * kReportRunsPerThread);
    std::vector<std::filesystem::path> parts(runs);
    bool made = true;
    for (std::filesystem::path& part : parts) {
        part = MakeReportPart(textPath);
        made = made && !part.empty();
    }
    if (made) {
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t run = next++; run < runs; run = next++) {
                PrintReportRun(steps, steps.size() * run / runs, steps.size() * (run + 1) / runs, parts[run]);
            }
        };
        std::vector<std::thread> pool;
        for (std::size_t worker = 0; worker < std::min(workers, runs); ++worker) pool.emplace_back(work);
        for (std::thread& thread : pool) thread.join();
    }
    bool joined = made;
    {
        std::ofstream out(textPath, std::ios::binary | std::ios::trunc);
        joined = joined && static_cast<bool>(out);
        for (const std::filesystem::path& part : parts) joined = joined && AppendReportPart(out, part);
        out.close();
        joined = joined && static_cast<bool>(out);
    }
    std::error_code ignored;
    for (const std::filesystem::path& part : parts) {
        if (!part.empty()) std::filesystem::remove(part, ignored);
    }
    if (!joined) vn_print_info(hostlink::kMessageError, "无法写入\"%s\"", codepage::FromFsPath(textPath).GetString());
    return joined;
}

}  // namespace host
