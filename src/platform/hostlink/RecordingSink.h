#pragma once
// A sink that keeps every message, for tests.
#include <iosfwd>
#include <mutex>
#include <vector>

#include "platform/hostlink/MessageSink.h"

namespace hostlink {

struct RecordedMessage {
    int messageType = 0;
    CString text;

    friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

void PrintTo(const RecordedMessage& message, std::ostream* stream);

class RecordingSink : public MessageSink {
public:
    void Write(int messageType, const CString& text) override;

    std::vector<RecordedMessage> Messages() const;
    // The texts of one message type, in the order they came.
    std::vector<CString> Texts(int messageType) const;
    bool Contains(int messageType, const CString& text) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<RecordedMessage> m_messages;
};

}  // namespace hostlink
