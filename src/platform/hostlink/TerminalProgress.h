#pragma once
// A progress bar drawn in place on the terminal sink's line. It redraws only
// when the shown percentage changes, so a loop may report every step.
#include <memory>
#include <mutex>
#include <string>

#include "platform/hostlink/ProgressSink.h"

namespace hostlink {

class TerminalSink;

class TerminalProgress : public ProgressSink {
public:
    explicit TerminalProgress(std::shared_ptr<TerminalSink> terminal);

    void Begin(const CString& title, int total) override;
    void SetPosition(int position) override;
    void End() override;

    // "title [#####     ] 50%" for a percentage from 0 to 100.
    static std::string BarLine(const std::string& title, int percent);

private:
    void Draw(int percent);

    std::shared_ptr<TerminalSink> m_terminal;
    std::mutex m_mutex;
    std::string m_title;
    int m_total = 1;
    int m_percent = -1;
};

}  // namespace hostlink
