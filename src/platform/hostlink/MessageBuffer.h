#pragma once
// Messages held back on one thread. The tasks of a parallel loop print into
// buffers of their own items; the loop then prints each item's messages in
// item order, so that the host sees them as the sequential loop prints them.
#include <vector>

#include "platform/afx/CString.h"

namespace hostlink {

class MessageBuffer {
public:
    void Add(int messageType, const CString& text) { m_messages.push_back({messageType, text}); }
    // Prints the held messages in the order they came, then forgets them.
    void Emit();
    bool IsEmpty() const { return m_messages.empty(); }

private:
    struct Message {
        int type;
        CString text;
    };
    std::vector<Message> m_messages;
};

// While the scope is open, what the calling thread prints goes into the
// buffer instead of to the host. Scopes nest; other threads are not touched.
class MessageBufferScope {
public:
    explicit MessageBufferScope(MessageBuffer& buffer);
    ~MessageBufferScope();
    MessageBufferScope(const MessageBufferScope&) = delete;
    MessageBufferScope& operator=(const MessageBufferScope&) = delete;

private:
    MessageBuffer* m_pSaved;
};

// The buffer of the calling thread's innermost open scope; null without one.
MessageBuffer* CurrentMessageBuffer();

}  // namespace hostlink
