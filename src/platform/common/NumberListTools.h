#pragma once
// The reader of number lists as users type them: "1,3,5-8,10-20/5".
#include <vector>

#include "platform/afx/CString.h"

namespace string_tools {

// The numbers of the list in text order. Pieces are separated by "," or
// blanks; a piece is a number, a range "a-b" (upwards or downwards) or a
// range with a step "a-b/s". A piece of any other form, a step of 0 and a
// range of more than a million numbers are skipped.
std::vector<int> CalQVNumber(const CString& text);

}  // namespace string_tools
