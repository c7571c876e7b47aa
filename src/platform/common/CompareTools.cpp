#include "platform/common/CompareTools.h"

#include <cmath>

namespace compare_tools {

thread_local double m_precision = 1.0e-6;

bool is_equal(double a, double b, double precision) { return a == b || std::fabs(a - b) < precision; }
bool is_not_equal(double a, double b, double precision) { return !is_equal(a, b, precision); }
bool is_less(double a, double b, double precision) { return a < b && !is_equal(a, b, precision); }
bool is_great(double a, double b, double precision) { return a > b && !is_equal(a, b, precision); }
bool is_less_equal(double a, double b, double precision) { return a < b || is_equal(a, b, precision); }
bool is_great_equal(double a, double b, double precision) { return a > b || is_equal(a, b, precision); }

}  // namespace compare_tools
