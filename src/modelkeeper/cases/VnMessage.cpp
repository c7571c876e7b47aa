#include "modelkeeper/cases/VnMessage.h"

#include <cerrno>
#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <memory>
#include <string>
#include <vector>

#include "modelkeeper/cases/CVnResultHubBase.h"
#include "modelkeeper/cases/VnModelLink.h"
#include "modelkeeper/cases/VnMsgHold.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"

CString VnMsgFileDirect::m_strOutputText;

namespace {

// Where VnPrint text of the calling thread goes.
enum OutputMode { kNormal = 0, kRedirected = 1, kCollecting = 2 };

// The scopes one thread has open, innermost last, and its redirect file.
// The entry's mutex is taken by the thread's own prints and by every change
// of the entry, so that threads printing into their own files share no lock
// and no cache line with one another.
struct ThreadOutput {
    std::mutex mutex;
    std::vector<bool> scopeIsRedirect;
    int redirectDepth = 0;
    FILE* file = nullptr;
    std::string path;
};

// Guards g_threads, the entries by thread, which only the scopes change;
// taken before an entry's mutex. A scope opens on its own thread, which
// keeps its entry in t_output for its prints; it may end on any thread.
std::mutex g_scopesLock;
std::map<std::thread::id, std::shared_ptr<ThreadOutput>> g_threads;
thread_local std::shared_ptr<ThreadOutput> t_output;
// Collections open; changed under g_scopesLock, read by the prints of
// threads without a scope of their own.
std::atomic<int> g_collectCount{0};
std::mutex g_collectLock;  // guards VnMsgFileDirect::m_strOutputText, taken after an entry's mutex

std::atomic<bool> g_echo{true};
std::atomic<CVNM_SynModel*> g_currentModel{nullptr};

// The innermost scope of the thread decides; a thread without a scope of
// its own is collected while any collection is open, and left alone by
// other threads' redirections. The caller holds the entry's mutex.
OutputMode ModeOfThreadLocked(const ThreadOutput* output) {
    if (output && !output->scopeIsRedirect.empty()) return output->scopeIsRedirect.back() ? kRedirected : kCollecting;
    return g_collectCount.load() > 0 ? kCollecting : kNormal;
}

ThreadOutput* FindThreadLocked(std::thread::id id) {
    const auto found = g_threads.find(id);
    return found == g_threads.end() ? nullptr : found->second.get();
}

// The calling thread's entry, held by its mutex while the guard lives; null
// (and no lock) for a thread that never opened a scope.
class OwnOutput {
public:
    OwnOutput() : output_(t_output.get()) {
        if (output_) lock_ = std::unique_lock(output_->mutex);
    }
    ThreadOutput* get() const { return output_; }

private:
    ThreadOutput* output_;
    std::unique_lock<std::mutex> lock_;
};

OutputMode CurrentMode() {
    const OwnOutput own;
    return ModeOfThreadLocked(own.get());
}

CString FormatText(const char* format, va_list arguments) {
    CString text;
    if (format) text.FormatV(format, arguments);
    return text;
}

// Both sinks take their text as a format: every percent sign is doubled once.
CString Escape(const CString& text) {
    CString escaped = text;
    escaped.Replace("%", "%%");
    return escaped;
}

void SendToHost(int messageType, const CString& escaped) { vn_print_info(messageType, escaped.GetString()); }

void WriteToLog(CVnResultHubBase::CALC_LOG_LEVEL level, const CString& escaped) {
    CVnResultHubBase* resultHub = VnGetModelResultHub(g_currentModel.load());
    if (resultHub) resultHub->WriteLog(level, escaped.GetString());
}

// VnPrint text away from the host: into the calling thread's file or the
// collected text, as the mode says. Returns false in the normal mode.
bool DivertPrint(const CString& text) {
    const OwnOutput own;
    ThreadOutput* output = own.get();
    switch (ModeOfThreadLocked(output)) {
    case kRedirected:
        if (output->file) std::fputs(text.GetString(), output->file);
        return true;
    case kCollecting: {
        std::lock_guard collect(g_collectLock);
        VnMsgFileDirect::m_strOutputText += "\n";
        VnMsgFileDirect::m_strOutputText += text;
        return true;
    }
    case kNormal:
        break;
    }
    return false;
}

// A print of a thread whose innermost scope redirects goes straight into
// its file, formatted there, with no text made on the way: reports print a
// figure at a time. False, nothing printed, in any other mode.
bool PrintIntoOwnFile(const char* format, va_list arguments) {
    const OwnOutput own;
    ThreadOutput* output = own.get();
    if (ModeOfThreadLocked(output) != kRedirected) return false;
    if (output->file && format) std::vfprintf(output->file, format, arguments);
    return true;
}

void PrintAt(int hostLevel, CVnResultHubBase::CALC_LOG_LEVEL logLevel, const CString& text) {
    if (DivertPrint(text)) return;
    const CString escaped = Escape(text);
    if (g_echo.load()) {
        SendToHost(hostLevel, escaped);
    } else if (hostLevel != hostlink::kMessageTrace) {
        std::fputs(codepage::GbkToUtf8(text.str()).c_str(), stdout);
        std::fputc('\n', stdout);
    }
    WriteToLog(logLevel, escaped);
}

// Which message function gave a message, for one held back and sent later.
enum class MessageKind { print, printTrace, warn, error, trace, messageBox, hostMessage };

// Where the calling thread holds its messages while a VnMsgHold scope of
// it is open, and how many redirecting or collecting scopes of its own it
// had open then.
struct ThreadMessageHold {
    VnHeldMessages* into = nullptr;
    std::size_t ownScopes = 0;
};
thread_local ThreadMessageHold t_messageHold;

std::size_t OwnMessageScopeCount() {
    const OwnOutput own;
    return own.get() ? own.get()->scopeIsRedirect.size() : 0;
}

// Where a message of the calling thread is held; none without a hold, or
// while a scope the thread opened inside its hold (a step writing its
// detail file) takes the text at once.
VnHeldMessages* MessageHoldingPlace() {
    if (!t_messageHold.into || OwnMessageScopeCount() != t_messageHold.ownScopes) return nullptr;
    return t_messageHold.into;
}

// Sends a formatted message the way its function sends it.
void DeliverMessage(MessageKind kind, int level, const CString& text) {
    switch (kind) {
    case MessageKind::print:
        PrintAt(hostlink::kMessageInformation, CVnResultHubBase::LOG_INFO, text);
        break;
    case MessageKind::printTrace:
        PrintAt(hostlink::kMessageTrace, CVnResultHubBase::LOG_TRACE, text);
        break;
    case MessageKind::warn:
    case MessageKind::error: {
        const bool warning = kind == MessageKind::warn;
        const CString escaped = Escape(text);
        SendToHost(warning ? hostlink::kMessageWarning : hostlink::kMessageError, escaped);
        if (CurrentMode() == kNormal)
            WriteToLog(warning ? CVnResultHubBase::LOG_WARNING : CVnResultHubBase::LOG_ERROR, escaped);
        break;
    }
    case MessageKind::trace:
        if (CurrentMode() == kNormal) WriteToLog(CVnResultHubBase::LOG_TRACE, Escape(text));
        break;
    case MessageKind::messageBox:
        if (CurrentMode() == kNormal) SendToHost(hostlink::kMessageInformation, Escape(text));
        break;
    case MessageKind::hostMessage:
        SendToHost(level, Escape(text));
        break;
    }
}

// Holds the message back where the calling thread holds its messages, or
// sends it now.
void GiveMessage(MessageKind kind, int level, const CString& text) {
    if (VnHeldMessages* held = MessageHoldingPlace()) {
        held->m_messages.push_back({static_cast<int>(kind), level, text});
        return;
    }
    DeliverMessage(kind, level, text);
}

void GiveFormattedMessage(MessageKind kind, int level, const char* format, va_list arguments) {
    GiveMessage(kind, level, FormatText(format, arguments));
}

}  // namespace

void VnPrint(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    if (MessageHoldingPlace() || !PrintIntoOwnFile(format, arguments))
        GiveFormattedMessage(MessageKind::print, 0, format, arguments);
    va_end(arguments);
}

void VnPrintTrace(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    if (MessageHoldingPlace() || !PrintIntoOwnFile(format, arguments))
        GiveFormattedMessage(MessageKind::printTrace, 0, format, arguments);
    va_end(arguments);
}

void VnWarn(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    GiveFormattedMessage(MessageKind::warn, 0, format, arguments);
    va_end(arguments);
}

void VnError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    GiveFormattedMessage(MessageKind::error, 0, format, arguments);
    va_end(arguments);
}

void VnTrace(const char* format, ...) {
    if (!MessageHoldingPlace() && CurrentMode() != kNormal) return;
    va_list arguments;
    va_start(arguments, format);
    GiveFormattedMessage(MessageKind::trace, 0, format, arguments);
    va_end(arguments);
}

void VnTraceEx(const CString& file, int line, const char* format, ...) {
    if (!MessageHoldingPlace() && CurrentMode() != kNormal) return;
    CString text;
    text.Format("File: \"%s\" Line:%d, ", file.GetString(), line);
    va_list arguments;
    va_start(arguments, format);
    text += FormatText(format, arguments);
    va_end(arguments);
    GiveMessage(MessageKind::trace, 0, text);
}

void VnMessageBox(const char* format, ...) {
    if (!MessageHoldingPlace() && CurrentMode() != kNormal) return;
    va_list arguments;
    va_start(arguments, format);
    GiveFormattedMessage(MessageKind::messageBox, 0, format, arguments);
    va_end(arguments);
}

void VnHostMessage(int level, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    GiveFormattedMessage(MessageKind::hostMessage, level, format, arguments);
    va_end(arguments);
}

void VnHeldMessages::Release() {
    std::vector<Message> messages;
    messages.swap(m_messages);
    for (const Message& message : messages) GiveMessage(static_cast<MessageKind>(message.kind), message.level, message.text);
}

VnMsgHold::VnMsgHold(VnHeldMessages& into) : m_outer(t_messageHold.into), m_outerScopes(t_messageHold.ownScopes) {
    t_messageHold = {&into, OwnMessageScopeCount()};
}

VnMsgHold::~VnMsgHold() { t_messageHold = {m_outer, m_outerScopes}; }

void VnEcho(bool on) { g_echo.store(on); }

void VnCurrentModel(CVNM_SynModel* model) { g_currentModel.store(model); }

void VnForgetModel(const CVNM_SynModel* model) {
    CVNM_SynModel* current = const_cast<CVNM_SynModel*>(model);
    g_currentModel.compare_exchange_strong(current, nullptr);
}

CString GetCurrentTimeString() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    CString text;
    if (localtime_r(&now, &local)) {
        text.Format("%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour, local.tm_min, local.tm_sec);
    } else {
        text.Format("%d-%02d-%02d %02d:%02d:%02d", 0, 0, 0, -1, -1, -1);
    }
    return text;
}

namespace {

// The calling thread's entry, made where it has none, and kept for its
// prints. The caller holds g_scopesLock.
ThreadOutput& OpenOwnEntryLocked() {
    std::shared_ptr<ThreadOutput>& entry = g_threads[std::this_thread::get_id()];
    if (!entry) entry = std::make_shared<ThreadOutput>();
    t_output = entry;
    return *entry;
}

}  // namespace

VnMsgFileDirect::VnMsgFileDirect(const std::string& path)
    : m_threadId(std::this_thread::get_id()), m_kind(Kind::redirect) {
    std::lock_guard lock(g_scopesLock);
    ThreadOutput& output = OpenOwnEntryLocked();
    std::lock_guard entry(output.mutex);
    output.scopeIsRedirect.push_back(true);
    ++output.redirectDepth;
    // A nested redirection keeps writing into the file already open.
    if (output.file) return;
    output.file = std::fopen(codepage::ToFsPath(CString(path)).c_str(), "w+");
    output.path = path;
}

VnMsgFileDirect::VnMsgFileDirect() : m_threadId(std::this_thread::get_id()), m_kind(Kind::collect) {
    std::lock_guard lock(g_scopesLock);
    ThreadOutput& output = OpenOwnEntryLocked();
    std::lock_guard entry(output.mutex);
    output.scopeIsRedirect.push_back(false);
    ++g_collectCount;
    std::lock_guard collect(g_collectLock);
    m_savedText = m_strOutputText;
    m_strOutputText.Empty();
}

bool VnMsgFileDirect::Flush() const {
    std::lock_guard lock(g_scopesLock);
    ThreadOutput* output = m_kind == Kind::redirect ? FindThreadLocked(m_threadId) : nullptr;
    if (!output) return false;
    std::lock_guard entry(output->mutex);
    if (!output->file) return false;
    // A write that failed earlier leaves the stream's error mark; its errno
    // may be gone by now, and a full disk is the usual cause.
    if (std::fflush(output->file) != 0) return false;
    if (std::ferror(output->file) == 0) return true;
    errno = ENOSPC;
    return false;
}

VnMsgFileDirect::~VnMsgFileDirect() {
    std::lock_guard lock(g_scopesLock);
    const bool redirect = m_kind == Kind::redirect;
    ThreadOutput* output = FindThreadLocked(m_threadId);
    if (!output) return;
    std::unique_lock entry(output->mutex);
    // Normally this is the innermost scope; scopes ended out of order take
    // their own entry off, never another's.
    auto& scopes = output->scopeIsRedirect;
    const auto mine = std::find(scopes.rbegin(), scopes.rend(), redirect);
    if (mine == scopes.rend()) return;
    scopes.erase(std::next(mine).base());
    if (redirect) {
        if (--output->redirectDepth == 0 && output->file) {
            std::fclose(output->file);
            output->file = nullptr;
            output->path.clear();
        }
    } else {
        --g_collectCount;
        std::lock_guard collect(g_collectLock);
        // An outer collection keeps what it had and what was collected since.
        m_strOutputText = g_collectCount.load() == 0 ? CString() : m_savedText + m_strOutputText;
    }
    const bool done = scopes.empty() && output->redirectDepth == 0;
    entry.unlock();
    // The thread's own t_output may keep the empty entry: it reads as no scope.
    if (done) g_threads.erase(m_threadId);
}
