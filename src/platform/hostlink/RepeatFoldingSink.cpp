#include "platform/hostlink/RepeatFoldingSink.h"

namespace hostlink {

void RepeatFoldingSink::Write(int messageType, const CString& text) {
    std::lock_guard lock(m_mutex);
    if (m_any && messageType == m_type && text == m_text) {
        ++m_count;
        return;
    }
    WriteCount();
    m_any = true;
    m_type = messageType;
    m_text = text;
    m_count = 1;
    if (m_next) m_next->Write(messageType, text);
}

void RepeatFoldingSink::Flush() {
    std::lock_guard lock(m_mutex);
    WriteCount();
    m_any = false;
    m_count = 0;
}

void RepeatFoldingSink::WriteCount() {
    if (m_count < 2 || !m_next) return;
    CString line;
    line.Format("(上条消息共出现 %d 次)", m_count);
    m_next->Write(m_type, line);
}

}  // namespace hostlink
