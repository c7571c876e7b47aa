#pragma once
// Expands a list of names with number ranges, as stay cables give their
// cable names: pieces are separated by blanks, commas and semicolons, and a
// piece such as "S1-3" or "S1-9/4" (a prefix, a first number, "-", then a
// last number and an optional step) stands for the prefix followed by each
// number of the range. Any other piece ("A-B", "1-x", "-5") is one name.
#include <vector>

#include "platform/afx/CString.h"

std::vector<CString> Func_StringNum(const CString& text);
