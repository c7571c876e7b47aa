#pragma once
// Splits two name lists into the names only the first holds, the names only
// the second holds and the names both hold. Names match by exact text; each
// output keeps the order of its source list and is cleared first.
#include <vector>

#include "platform/afx/CString.h"

void SplitKeyLists(const std::vector<CString>& left, const std::vector<CString>& right, std::vector<CString>& onlyLeft,
                   std::vector<CString>& onlyRight, std::vector<CString>& common);
