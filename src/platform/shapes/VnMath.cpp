#include "platform/shapes/VnMath.h"

#include <cmath>

namespace VnMath {

bool IsNearZero(double value, double tolerance) {
    return std::fabs(value) <= tolerance;
}

double Interploate(double x1, double y1, double x2, double y2, double x) {
    if (x1 == x2) return 0.5 * (y1 + y2);
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

}  // namespace VnMath
