#pragma once
// The cell view library's text splitting.
#include <vector>

#include "platform/afx/CString.h"

// The parts of the text between the separators, in order, empty parts
// kept: n separators give n + 1 parts, so an empty text gives one empty
// part. The search is lead-byte aware. An empty separator gives the text
// whole. The list is replaced.
void SplitString(const CString& text, const CString& separator, std::vector<CString>& parts);
