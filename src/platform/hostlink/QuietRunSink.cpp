#include "platform/hostlink/QuietRunSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/TerminalSink.h"

namespace hostlink {

namespace {

// Lines kept before a log is named; a job that never names one keeps no
// more than these.
constexpr std::size_t kKeptLines = 200000;

bool IsGathered(int messageType) { return messageType == kMessageWarning || messageType == kMessageDataError; }
bool IsLogOnly(int messageType) { return messageType == kMessageDetail || messageType == kMessageTrace; }

// The log opened to append, never through a link planted at its name and
// never anything but a regular file: a job writes nothing outside the
// project. Null with errno set otherwise (ELOOP for a link).
std::FILE* OpenLogFile(const std::filesystem::path& path) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        errno = EINVAL;
        return nullptr;
    }
    std::FILE* log = ::fdopen(descriptor, "a");
    if (!log) ::close(descriptor);
    return log;
}

}  // namespace

QuietRunSink::~QuietRunSink() {
    std::lock_guard lock(m_mutex);
    if (m_log) std::fclose(m_log);
}

std::string QuietRunSink::LogLine(int messageType, const CString& text) {
    std::string line = TerminalSink::LevelPrefix(messageType) + codepage::GbkToUtf8(text.str());
    if (line.empty() || line.back() != '\n') line += '\n';
    return line;
}

void QuietRunSink::Log(const std::string& line) {
    if (m_log) {
        std::fputs(line.c_str(), m_log);
    } else if (m_kept.size() < kKeptLines) {
        m_kept.push_back(line);
    }
}

void QuietRunSink::Write(int messageType, const CString& text) {
    {
        std::lock_guard lock(m_mutex);
        Log(LogLine(messageType, text));
        if (m_quiet && IsLogOnly(messageType)) return;
        if (m_quiet && IsGathered(messageType)) {
            m_groups.Add(messageType, text);
            return;
        }
        if (m_quiet && messageType == kMessageError && m_errors.Add(messageType, text) > kErrorsAtOnce) return;
    }
    if (m_terminal) m_terminal->Write(messageType, text);
}

bool QuietRunSink::OpenLog(const std::filesystem::path& path) {
    std::lock_guard lock(m_mutex);
    if (m_log) {
        std::fclose(m_log);
        m_log = nullptr;
        m_logPath.clear();
    }
    m_log = OpenLogFile(path);
    if (!m_log) return false;
    m_logPath = path;
    for (const std::string& line : m_kept) std::fputs(line.c_str(), m_log);
    m_kept.clear();
    std::fflush(m_log);
    return true;
}

std::filesystem::path QuietRunSink::LogPath() const {
    std::lock_guard lock(m_mutex);
    return m_logPath;
}

void QuietRunSink::TellGroups() {
    std::vector<RecordedMessage> summary;
    {
        std::lock_guard lock(m_mutex);
        // The errors of a wording met more often than told at once, then
        // the warnings and data errors.
        summary = m_errors.Summary(kErrorsAtOnce);
        const std::vector<RecordedMessage> gathered = m_groups.Summary();
        summary.insert(summary.end(), gathered.begin(), gathered.end());
        m_groups = MessageGroups();
        m_errors = MessageGroups();
        if (m_log) std::fflush(m_log);
    }
    if (!m_terminal) return;
    for (const RecordedMessage& message : summary) m_terminal->Write(message.messageType, message.text);
}

}  // namespace hostlink
