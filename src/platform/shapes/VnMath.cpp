#include "platform/shapes/VnMath.h"

#include <cmath>

namespace VnMath {

bool IsNearZero(double value, double tolerance) {
    return std::fabs(value) <= tolerance;
}

}  // namespace VnMath
