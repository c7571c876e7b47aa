#pragma once
#include "platform/afx/CString.h"

// Whether a material name is of the kind the permitted-value queries ask
// for: 1 "混凝土", 2 "预应力钢筋", 4 "圬工", 5 "钢材"; no other kind has a
// name.
bool IsMaterialOfKind(const CString& material, int kind);
