#pragma once
// Small numeric helpers shared by the checks.

namespace math_tools {

// The value at x on the straight line through (x1, y1) and (x2, y2); y1
// when the two abscissae coincide, so that a degenerate interval never
// gives NaN.
double GetValueByLinear(double x1, double y1, double x2, double y2, double x);

}  // namespace math_tools
