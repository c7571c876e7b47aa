#pragma once
// Figures as a job prints them for people: in the engineer's unit (kN,
// kN·m, MPa, mm, m), with the digits the figure's accuracy justifies, in
// fixed notation, and a value that prints as zero written as 0 (never -0,
// never a rounding residue such as -9.234E-11).
#include "platform/afx/CString.h"

namespace host {

// The value (already in the unit) rounded to `significant` significant
// digits, its integer part kept whole, then a space and the unit; a value
// whose magnitude is below `zero` (in the same unit) or that rounds to zero
// is "0". An empty unit gives the number alone.
CString FigureText(double value, const char* unit, int significant = 4, double zero = 0.0);

// The value with a fixed number of decimals for a table column; a value
// that rounds to zero at those decimals is "0".
CString FixedText(double value, int decimals);

// The value to that many decimals with trailing zeros and a trailing point
// dropped, for a position or a dimension given to a resolution (37.5 m,
// 30 m to the mm); a value that rounds to zero is "0".
CString TrimmedText(double value, int decimals);

}  // namespace host
