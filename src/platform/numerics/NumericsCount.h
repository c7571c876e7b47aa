#pragma once
// Counts taken from a quotient of lengths, angles or times: how many whole
// steps fit. A length that should hold a whole number of steps often comes
// out a hair short of it (a 30 m member measured as 29,999.9999 mm, 60°
// converted from radians as 59.99999...), and plain truncation then loses
// one step. The count here forgives such a shortfall, within a tolerance
// far below any step the system lays out.

// A quotient this close below a whole number counts as that number (in
// steps, not in the units of the lengths).
constexpr double kCountTolerance = 1e-6;

// The whole steps in the quotient, truncated towards zero after the
// tolerance: 59.9999998 gives 60, 59.5 gives 59, -2.9999999 gives -3. A
// quotient that is not finite gives 0; one beyond the range of int gives the
// int limit on its side.
int TruncatedCount(double quotient);
