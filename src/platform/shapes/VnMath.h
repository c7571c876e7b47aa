#pragma once
// Small numeric tests of the shape library.

#include <utility>
#include <vector>

namespace VnMath {

// True when the value's magnitude lies within the tolerance (a magnitude
// equal to the tolerance is near zero).
bool IsNearZero(double value, double tolerance);
// True when a and b differ by no more than the tolerance (the bound
// included, as for IsNearZero).
bool Compare(double a, double b, double tolerance);

// The value at x of the line through (x1, y1) and (x2, y2); two points at
// one abscissa give their mean, there being no line through them.
double Interploate(double x1, double y1, double x2, double y2, double x);

// Piecewise-linear interpolation over (x, y) points in ascending x. Outside
// the points the nearest end's value holds; no points give 0.
double Interploate(const std::vector<std::pair<double, double>>& points, double x);

}  // namespace VnMath
