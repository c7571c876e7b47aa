#pragma once
// Small numeric tests of the shape library.

namespace VnMath {

// True when the value's magnitude lies within the tolerance (a magnitude
// equal to the tolerance is near zero).
bool IsNearZero(double value, double tolerance);

}  // namespace VnMath
