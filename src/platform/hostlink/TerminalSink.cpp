#include "platform/hostlink/TerminalSink.h"

#include <unistd.h>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/LineOutput.h"

namespace hostlink {

namespace {

// Back to the line's start and clear it: where the progress bar stood.
const std::string kWipeLine = "\r\033[K";

}  // namespace

TerminalSink::TerminalSink(std::FILE* stream, bool showDetail)
    : m_stream(stream), m_isTerminal(stream && ::isatty(::fileno(stream)) == 1), m_showDetail(showDetail) {}

std::string TerminalSink::LevelPrefix(int messageType) {
    switch (messageType) {
        case kMessageError: return "error: ";
        case kMessageWarning: return "warning: ";
        case kMessageDataError: return "data error: ";
        case kMessageInformation: return "info: ";
        case kMessageDetail: return "detail: ";
        case kMessageTrace: return "trace: ";
        default: return "message " + std::to_string(messageType) + ": ";
    }
}

void TerminalSink::Write(int messageType, const CString& text) {
    if ((messageType == kMessageDetail || messageType == kMessageTrace) && !m_showDetail) return;
    std::string line = LevelPrefix(messageType) + ShownControls(codepage::GbkToUtf8(text.str()));
    if (line.empty() || line.back() != '\n') line += '\n';
    std::lock_guard lock(m_mutex);
    if (!m_stream) return;
    // The wiping of the progress bar and the message go out in one write.
    if (m_progressShown) line.insert(0, kWipeLine);
    m_progressShown = false;
    WriteLines(m_stream, line);
}

void TerminalSink::DrawProgressLine(const std::string& line) {
    std::lock_guard lock(m_mutex);
    if (!m_stream || !m_isTerminal) return;
    WriteLines(m_stream, kWipeLine + line);
    m_progressShown = true;
}

void TerminalSink::ClearProgressLine() {
    std::lock_guard lock(m_mutex);
    if (!m_stream || !m_progressShown) return;
    WriteLines(m_stream, kWipeLine);
    m_progressShown = false;
}

}  // namespace hostlink
