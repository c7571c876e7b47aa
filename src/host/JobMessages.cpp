#include "host/JobMessages.h"

#include <atomic>
#include <mutex>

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
    if (sink->OpenLog(path)) return true;
    vn_print_info(hostlink::kMessageWarning, "无法写入日志文件 \"%s\"", codepage::FromFsPath(path).GetString());
    return false;
}

}  // namespace host
