#include "platform/common/StringFormat.h"

#include <cstdarg>

namespace string_tools {

CString format(const char* format, ...) {
    CString text;
    va_list arguments;
    va_start(arguments, format);
    text.FormatV(format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace string_tools
