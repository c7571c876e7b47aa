#include "platform/hostlink/command_line_interface.h"

#include <cstdarg>

#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageBuffer.h"
#include "platform/hostlink/MessageSink.h"

void command_line_interface::print_info(int message_type, const char* format, ...) {
    CString text;
    if (format) {
        va_list arguments;
        va_start(arguments, format);
        text.FormatV(format, arguments);
        va_end(arguments);
    }
    print_text(message_type, text);
}

void command_line_interface::print_text(int message_type, const CString& text) {
    // Held back for the loop that prints it in order; counted when printed.
    if (hostlink::MessageBuffer* buffer = hostlink::CurrentMessageBuffer()) {
        buffer->Add(message_type, text);
        return;
    }
    if (message_type == hostlink::kMessageError) m_totalErrorCount.fetch_add(1, std::memory_order_relaxed);
    hostlink::GetMessageSink()->Write(message_type, text);
}

int command_line_interface::get_total_error_count() const {
    return m_totalErrorCount.load(std::memory_order_relaxed);
}

void command_line_interface::reset_total_error_count() {
    m_totalErrorCount.store(0, std::memory_order_relaxed);
}

void command_line_interface::on_project_closed() {}

command_line_interface* GetCommandLineInterface() {
    static command_line_interface instance;
    return &instance;
}
