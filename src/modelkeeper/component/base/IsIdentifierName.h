#pragma once
// Whether a text can name a variable of the system's formulas: a letter or
// an underscore, then letters, digits or underscores (ASCII only).
#include "platform/afx/CString.h"

bool IsIdentifierName(const CString& text);
