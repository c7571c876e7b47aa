#include "platform/common/CompareTools.h"

#include <cmath>

namespace {

bool Within(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

double EffectiveEps(double eps) { return eps < 0 ? kVnDefaultTolerance : eps; }

}  // namespace

namespace compare_tools {

thread_local double m_precision = 1.0e-6;

bool is_equal(double a, double b, double precision) { return a == b || Within(a, b, precision); }
bool is_not_equal(double a, double b, double precision) { return !is_equal(a, b, precision); }
bool is_less(double a, double b, double precision) { return a < b && !is_equal(a, b, precision); }
bool is_great(double a, double b, double precision) { return a > b && !is_equal(a, b, precision); }
bool is_less_equal(double a, double b, double precision) { return a < b || is_equal(a, b, precision); }
bool is_great_equal(double a, double b, double precision) { return a > b || is_equal(a, b, precision); }

}  // namespace compare_tools

bool IsEqualEps(double a, double b, double eps) { return Within(a, b, EffectiveEps(eps)); }

bool IsGreaterEps(double a, double b, double eps) { return a > b && !Within(a, b, EffectiveEps(eps)); }

bool IsGreaterEqualEps(double a, double b, double eps) { return a >= b || Within(a, b, EffectiveEps(eps)); }

bool IsLessEps(double a, double b, double eps) { return a < b && !Within(a, b, EffectiveEps(eps)); }

bool IsLessEqualEps(double a, double b, double eps) { return a <= b || Within(a, b, EffectiveEps(eps)); }
