#pragma once
// Where the host's messages go. One sink is current for the whole process;
// the terminal sink on stderr until another is installed.
#include <memory>

#include "platform/afx/CString.h"

namespace hostlink {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Called from any thread, with the message type and the finished GBK text.
    virtual void Write(int messageType, const CString& text) = 0;
};

std::shared_ptr<MessageSink> GetMessageSink();
// Installs sink (null: the default terminal sink) and returns the one it replaces.
std::shared_ptr<MessageSink> SetMessageSink(std::shared_ptr<MessageSink> sink);

// Installs a sink for its lifetime and then puts the previous one back.
class MessageSinkScope {
public:
    explicit MessageSinkScope(std::shared_ptr<MessageSink> sink) : m_previous(SetMessageSink(std::move(sink))) {}
    ~MessageSinkScope() { SetMessageSink(std::move(m_previous)); }
    MessageSinkScope(const MessageSinkScope&) = delete;
    MessageSinkScope& operator=(const MessageSinkScope&) = delete;

private:
    std::shared_ptr<MessageSink> m_previous;
};

}  // namespace hostlink
