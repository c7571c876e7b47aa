#include "platform/numerics/NumericsCount.h"

#include <cmath>
#include <limits>

int TruncatedCount(double quotient) {
    if (!std::isfinite(quotient)) return 0;
    const double whole = quotient >= 0.0 ? std::floor(quotient + kCountTolerance) : std::ceil(quotient - kCountTolerance);
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
