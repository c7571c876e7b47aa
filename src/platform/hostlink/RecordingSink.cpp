#include "platform/hostlink/RecordingSink.h"

#include <algorithm>
#include <ostream>

namespace hostlink {

void PrintTo(const RecordedMessage& message, std::ostream* stream) {
    *stream << "(" << message.messageType << ", ";
    PrintTo(message.text, stream);
    *stream << ")";
}

void RecordingSink::Write(int messageType, const CString& text) {
    std::lock_guard lock(m_mutex);
    m_messages.push_back({messageType, text});
}

std::vector<RecordedMessage> RecordingSink::Messages() const {
    std::lock_guard lock(m_mutex);
    return m_messages;
}

std::vector<CString> RecordingSink::Texts(int messageType) const {
    std::lock_guard lock(m_mutex);
    std::vector<CString> texts;
    for (const RecordedMessage& message : m_messages) {
        if (message.messageType == messageType) texts.push_back(message.text);
    }
    return texts;
}

bool RecordingSink::Contains(int messageType, const CString& text) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_messages.begin(), m_messages.end(), [&](const RecordedMessage& message) {
        return message.messageType == messageType && message.text == text;
    });
}

void RecordingSink::Clear() {
    std::lock_guard lock(m_mutex);
    m_messages.clear();
}

}  // namespace hostlink
