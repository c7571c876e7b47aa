#pragma once
// The terminal host's sink: each message on one stream (stderr), its type as
// a prefix, converted from GBK to UTF-8. A progress bar drawn through the same
// sink is wiped before a message is written, and drawn again on its next step.
// Detail and trace messages are shown only when the sink is asked to show
// them.
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/hostlink/MessageSink.h"

namespace hostlink {

class TerminalSink : public MessageSink {
public:
    explicit TerminalSink(std::FILE* stream, bool showDetail = true);

    void Write(int messageType, const CString& text) override;

    bool IsTerminal() const { return m_isTerminal; }
    // The progress line, UTF-8, drawn in place; only on a terminal.
    void DrawProgressLine(const std::string& line);
    void ClearProgressLine();

    static std::string LevelPrefix(int messageType);

private:
    std::FILE* m_stream;
    bool m_isTerminal;
    bool m_showDetail;
    std::mutex m_mutex;
    bool m_progressShown = false;
};

}  // namespace hostlink
