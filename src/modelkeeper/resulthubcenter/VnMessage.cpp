#include "modelkeeper/resulthubcenter/VnMessage.h"

#include <cstdarg>

#include "platform/afx/CString.h"
#include "platform/hostlink/HostLink.h"

namespace {

// The host takes its text as a format, so a finished text must have every
// percent sign doubled to come out unchanged.
CString EscapePercent(const CString& text) {
    CString escaped = text;
    escaped.Replace("%", "%%");
    return escaped;
}

void SendToHost(int messageType, const char* format, va_list arguments) {
    CString text;
    text.FormatV(format, arguments);
    const CString escaped = EscapePercent(text);
    vn_print_info(messageType, escaped.GetString());
}

}  // namespace

void VnWarn(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    SendToHost(hostlink::kMessageWarning, format, arguments);
    va_end(arguments);
}

void VnError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    SendToHost(hostlink::kMessageError, format, arguments);
    va_end(arguments);
}
