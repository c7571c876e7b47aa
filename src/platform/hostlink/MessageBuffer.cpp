#include "platform/hostlink/MessageBuffer.h"

#include "platform/hostlink/command_line_interface.h"

namespace hostlink {

namespace {

thread_local MessageBuffer* t_messageBuffer = nullptr;

}  // namespace

void MessageBuffer::Emit() {
    if (m_messages.empty()) return;
    std::vector<Message> messages;
    messages.swap(m_messages);
    for (const Message& message : messages) GetCommandLineInterface()->print_text(message.type, message.text);
}

MessageBufferScope::MessageBufferScope(MessageBuffer& buffer) : m_pSaved(t_messageBuffer) { t_messageBuffer = &buffer; }

MessageBufferScope::~MessageBufferScope() { t_messageBuffer = m_pSaved; }

MessageBuffer* CurrentMessageBuffer() { return t_messageBuffer; }

}  // namespace hostlink
