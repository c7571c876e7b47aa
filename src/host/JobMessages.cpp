#include "host/JobMessages.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/afx/CTime.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/QuietRunSink.h"
#include "platform/hostlink/RepeatFoldingSink.h"

namespace host {

namespace {

std::atomic<bool> g_verbose{false};

// The running job's log sink; null outside a job.
std::mutex g_jobMutex;
std::weak_ptr<hostlink::QuietRunSink> g_jobLog;

// A model's log keeps its last runs only: every job on the model appends
// one, and a log never cut would grow with the model's age, not its size.
constexpr std::size_t kLoggedRuns = 10;

// The head of a job's run in the log ("detail: varnel solve, 2026-12-31
// 14:40:16"): the log line of the head JobMessages writes.
bool IsRunHead(const std::string& line) {
    static const std::string start = [] {
        std::string text = hostlink::QuietRunSink::LogLine(hostlink::kMessageDetail, "varnel ");
        text.pop_back();  // its line end
        return text;
    }();
    constexpr std::size_t timeLength = 19;  // "YYYY-MM-DD HH:MM:SS"
    if (line.size() < start.size() + timeLength + 2 || line.compare(0, start.size(), start) != 0) return false;
    const std::string time = line.substr(line.size() - timeLength);
    for (std::size_t i = 0; i < timeLength; ++i) {
        const bool digit = time[i] >= '0' && time[i] <= '9';
        const char mark = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '\0';
        if (mark ? time[i] != mark : !digit) return false;
    }
    return line.compare(line.size() - timeLength - 2, 2, ", ") == 0;
}

// Cuts the log to its last kLoggedRuns - 1 runs, so that with the run
// about to be appended it holds kLoggedRuns. Lines before its first head
// belong to its first run. The cut log replaces the old one whole; when it
// cannot be written the log stays as it was.
void KeepLastRuns(const std::filesystem::path& path) {
    std::vector<std::streamoff> heads;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return;
        std::streamoff at = 0;
        for (std::string line; std::getline(in, line);) {
            const std::streamoff next = at + static_cast<std::streamoff>(line.size()) + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (IsRunHead(line)) heads.push_back(at);
            at = next;
        }
        if (in.bad() || heads.size() < kLoggedRuns) return;
    }
    std::filesystem::path cut = path;
    cut += ".cut";
    std::error_code error;
    {
        std::ifstream in(path, std::ios::binary);
        in.seekg(heads[heads.size() - (kLoggedRuns - 1)]);
        std::ofstream out(cut, std::ios::binary | std::ios::trunc);
        if (in && out) out << in.rdbuf();
        out.close();
        if (!in || !out) {
            std::filesystem::remove(cut, error);
            return;
        }
    }
    std::filesystem::rename(cut, path, error);
    if (error) std::filesystem::remove(cut, error);
}

}  // namespace

void SetVerboseOutput(bool verbose) { g_verbose.store(verbose); }

JobMessages::JobMessages(const char* jobName) {
    const bool verbose = g_verbose.load();
    m_quiet = std::make_shared<hostlink::QuietRunSink>(hostlink::GetMessageSink(), !verbose);
    std::shared_ptr<hostlink::MessageSink> sink = m_quiet;
    // A verbose run shows a message repeated at once once, with its count.
    if (verbose) sink = m_folding = std::make_shared<hostlink::RepeatFoldingSink>(m_quiet);
    m_scope = std::make_shared<hostlink::MessageSinkScope>(sink);
    {
        std::lock_guard lock(g_jobMutex);
        g_jobLog = m_quiet;
    }
    CString head;
    head.Format("varnel %s, %s", jobName, CTime::GetCurrentTime().Format("%Y-%m-%d %H:%M:%S").GetString());
    vn_print_info(hostlink::kMessageDetail, "%s", head.GetString());
}

JobMessages::~JobMessages() {
    Finish();
    std::lock_guard lock(g_jobMutex);
    g_jobLog.reset();
}

void JobMessages::Finish() {
    if (m_folding) m_folding->Flush();
    m_quiet->TellGroups();
}

bool LogBesideResults(const CString& resultFile) {
    std::shared_ptr<hostlink::QuietRunSink> sink;
    {
        std::lock_guard lock(g_jobMutex);
        sink = g_jobLog.lock();
    }
    if (!sink) return true;
    std::filesystem::path path = codepage::ToFsPath(resultFile);
    path.replace_extension(".log");
    if (sink->LogPath() == path) return true;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    KeepLastRuns(path);
    if (sink->OpenLog(path)) return true;
    vn_print_info(hostlink::kMessageWarning, "无法写入日志文件 \"%s\"", codepage::FromFsPath(path).GetString());
    return false;
}

}  // namespace host
