#pragma once
// Small numeric helpers of the common tools.

namespace math_tools {

// The value at x of the straight line through (x1, y1) and (x2, y2), also
// for x outside x1 ... x2. On an interval of no length the line has no
// slope: y1.
double GetValueByLinear(double x, double x1, double x2, double y1, double y2);

}  // namespace math_tools
