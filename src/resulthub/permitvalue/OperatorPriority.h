#pragma once
// The operators of the permitted-value formulas with their priorities. The
// table only tells operator tokens from variables when a formula's
// variables are extracted; the formulas are evaluated elsewhere.
#include "platform/afx/CString.h"

// Fills the table; called once when the library is loaded, before any
// formula is read. A second call changes nothing.
void InitOperatorPriority();
// Whether the token is an operator of the table.
bool IsOperatorToken(const CString& token);
// The token's priority (1 binds tightest), 0 for a token that is not an
// operator.
int OperatorPriority(const CString& token);
