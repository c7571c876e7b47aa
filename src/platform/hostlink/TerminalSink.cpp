#include "platform/hostlink/TerminalSink.h"

#include <unistd.h>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"

namespace hostlink {

TerminalSink::TerminalSink(std::FILE* stream, bool showDetail)
    : m_stream(stream), m_isTerminal(stream && ::isatty(::fileno(stream)) == 1), m_showDetail(showDetail) {}

std::string TerminalSink::LevelPrefix(int messageType) {
    switch (messageType) {
        case kMessageError: return "error: ";
        case kMessageWarning: return "warning: ";
        case kMessageDataError: return "data error: ";
        case kMessageInformation: return "info: ";
        case kMessageDetail: return "detail: ";
        default: return "message " + std::to_string(messageType) + ": ";
    }
}

void TerminalSink::Write(int messageType, const CString& text) {
    if (messageType == kMessageDetail && !m_showDetail) return;
    std::string line = LevelPrefix(messageType) + codepage::GbkToUtf8(text.str());
    if (line.empty() || line.back() != '\n') line += '\n';
    std::lock_guard lock(m_mutex);
    if (!m_stream) return;
    WipeProgressLine();
    std::fwrite(line.data(), 1, line.size(), m_stream);
    std::fflush(m_stream);
}

void TerminalSink::DrawProgressLine(const std::string& line) {
    std::lock_guard lock(m_mutex);
    if (!m_stream || !m_isTerminal) return;
    std::fputs("\r\033[K", m_stream);
    std::fwrite(line.data(), 1, line.size(), m_stream);
    std::fflush(m_stream);
    m_progressShown = true;
}

void TerminalSink::ClearProgressLine() {
    std::lock_guard lock(m_mutex);
    if (!m_stream) return;
    WipeProgressLine();
    std::fflush(m_stream);
}

void TerminalSink::WipeProgressLine() {
    if (!m_progressShown) return;
    std::fputs("\r\033[K", m_stream);
    m_progressShown = false;
}

}  // namespace hostlink
