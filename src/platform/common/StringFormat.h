#pragma once
// printf-style formatting into a text, for callers that build a text in one
// expression.
#include "platform/afx/CString.h"

namespace string_tools {

// The text that printf would write for the format and the values.
CString format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace string_tools
