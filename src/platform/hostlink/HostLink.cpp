#include "platform/hostlink/HostLink.h"

#include <cstdarg>

#include "platform/afx/CString.h"
#include "platform/hostlink/command_line_interface.h"

void vn_print_info(int message_type, const char* format, ...) {
    CString text;
    if (format) {
        va_list arguments;
        va_start(arguments, format);
        text.FormatV(format, arguments);
        va_end(arguments);
    }
    GetCommandLineInterface()->print_text(message_type, text);
}
