#pragma once
// The operator table of the formula texts: each operator and function name
// with its priority, a smaller number binding tighter (1 grouping, 2 unary
// operators and functions, 3 multiplicative, 4 additive, 6 relational,
// 7 equality, 11 logical and, 12 logical or). "minus" is the unary minus as
// the pretreatment of a formula writes it. The table is built once and never
// changes, so it may be read from any thread.
#include "platform/afx/CString.h"

namespace VnTool {

// Builds the table; the library start-up calls it before any formula is
// parsed. Calling it again changes nothing.
void InitOperatorPriority();
// Whether the token is an operator or function of the table.
bool IsOperatorToken(const CString& token);
// The token's priority; -1 for a token that is no operator.
int GetOperatorPriority(const CString& token);

}  // namespace VnTool
