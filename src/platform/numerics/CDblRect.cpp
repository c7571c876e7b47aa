#include "platform/numerics/CDblRect.h"

#include <algorithm>
#include <cmath>

thread_local double CDblRect::s_epsilon = 1e-6;

namespace {

bool Between(double value, double first, double second, double tolerance) {
    return value >= std::min(first, second) - tolerance && value <= std::max(first, second) + tolerance;
}

}  // namespace

double CDblRect::Width() const { return std::fabs(right - left); }

double CDblRect::Height() const { return std::fabs(top - bottom); }

int CDblRect::PtInRect(const CDblPoint& point) const {
    return Between(point.x, left, right, s_epsilon) && Between(point.y, bottom, top, s_epsilon) ? 1 : 0;
}
