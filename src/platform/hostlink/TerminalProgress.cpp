#include "platform/hostlink/TerminalProgress.h"

#include <algorithm>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/TerminalSink.h"

namespace hostlink {

namespace {
constexpr int kBarWidth = 30;
}

TerminalProgress::TerminalProgress(std::shared_ptr<TerminalSink> terminal) : m_terminal(std::move(terminal)) {}

std::string TerminalProgress::BarLine(const std::string& title, int percent) {
    percent = std::clamp(percent, 0, 100);
    const int filled = percent * kBarWidth / 100;
    std::string line = title;
    if (!line.empty()) line += ' ';
    line += '[' + std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(kBarWidth - filled), ' ') +
            "] " + std::to_string(percent) + '%';
    return line;
}

void TerminalProgress::Begin(const CString& title, int total) {
    std::lock_guard lock(m_mutex);
    m_title = codepage::GbkToUtf8(title.str());
    m_total = std::max(total, 1);
    m_percent = -1;
    Draw(0);
}

void TerminalProgress::SetPosition(int position) {
    std::lock_guard lock(m_mutex);
    const long long scaled = static_cast<long long>(std::clamp(position, 0, m_total)) * 100 / m_total;
    Draw(static_cast<int>(scaled));
}

void TerminalProgress::End() {
    std::lock_guard lock(m_mutex);
    m_percent = -1;
    if (m_terminal) m_terminal->ClearProgressLine();
}

void TerminalProgress::Draw(int percent) {
    if (percent == m_percent || !m_terminal) return;
    m_percent = percent;
    m_terminal->DrawProgressLine(BarLine(m_title, percent));
}

}  // namespace hostlink
