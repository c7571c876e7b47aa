#pragma once
// Holding back a thread's messages: a VnMsgHold scope keeps every message
// the calling thread gives through the message functions (VnPrint, VnWarn,
// VnError, the traces, VnMessageBox, VnHostMessage) in a VnHeldMessages
// instead of sending it; Release later gives them, in the order they were
// given, the way they would have gone, from the thread that releases them.
// A parallel loop holds each item's messages apart and releases them in the
// items' order, so that its log and its terminal text do not follow which
// thread finished first. A VnMsgFileDirect scope the thread opens inside
// its hold takes its text at once, as without the hold.
#include <cstddef>
#include <vector>

#include "platform/afx/CString.h"

class VnHeldMessages {
public:
    // Sends the held messages on, in their order, and forgets them.
    void Release();
    bool Empty() const { return m_messages.empty(); }

    // One held message: which message function gave it, the host level of
    // a VnHostMessage, and its text as formatted.
    struct Message {
        int kind = 0;
        int level = 0;
        CString text;
    };
    std::vector<Message> m_messages;
};

class VnMsgHold {
public:
    // Holds the calling thread's messages in `into` until the scope ends;
    // an inner scope holds them in its own place and gives the outer one
    // back when it ends.
    explicit VnMsgHold(VnHeldMessages& into);
    ~VnMsgHold();

    VnMsgHold(const VnMsgHold&) = delete;
    VnMsgHold& operator=(const VnMsgHold&) = delete;

private:
    VnHeldMessages* m_outer;
    std::size_t m_outerScopes;
};
