#pragma once
// Records every message the code under test reports to the host, for the
// lifetime of the object, and starts the host's error count from zero, so a
// test sees only its own messages and errors.
#include <memory>
#include <vector>

#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/RecordingSink.h"
#include "platform/hostlink/command_line_interface.h"

class CapturingSink {
public:
    CapturingSink() : m_sink(std::make_shared<hostlink::RecordingSink>()), m_scope(m_sink) {
        GetCommandLineInterface()->reset_total_error_count();
    }

    std::vector<hostlink::RecordedMessage> Messages() const { return m_sink->Messages(); }
    std::vector<CString> Texts(int messageType) const { return m_sink->Texts(messageType); }
    bool Contains(int messageType, const CString& text) const { return m_sink->Contains(messageType, text); }
    void Clear() { m_sink->Clear(); }
    int ErrorCount() const { return GetCommandLineInterface()->get_total_error_count(); }

private:
    std::shared_ptr<hostlink::RecordingSink> m_sink;
    hostlink::MessageSinkScope m_scope;
};
