#include "modelkeeper/core/VnHostMessage.h"

#include <cstdarg>

#include "platform/afx/CString.h"
#include "platform/hostlink/HostLink.h"

void VnHostMessage(int level, const char* format, ...) {
    CString text;
    va_list arguments;
    va_start(arguments, format);
    text.FormatV(format, arguments);
    va_end(arguments);
    // The host takes a format: a finished text passes with its percent
    // signs doubled.
    text.Replace("%", "%%");
    vn_print_info(level, text.GetString());
}
