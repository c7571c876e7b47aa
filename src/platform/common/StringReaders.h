#pragma once
// Readers of positional texts: a split that keeps every part, empty ones
// included, so that a part's place tells what it is, and the number a text
// stands for.
#include <vector>

#include "platform/afx/CString.h"

namespace string_tools {

// The parts between the occurrences of the whole separator, empty parts
// kept: "a||b" at "|" gives "a", "" and "b". An empty text gives no part.
// Searching is lead-byte aware, so a trail byte never matches.
std::vector<CString> split_string2(const CString& text, const CString& separator);

}  // namespace string_tools

// The text read as a decimal number by the atof rule: leading blanks are
// passed over, the longest number at the front is taken, and a text that
// starts with no number gives 0.
double CStringToDouble(const CString& text);
