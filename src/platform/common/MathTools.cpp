#include "platform/common/MathTools.h"

namespace math_tools {

double GetValueByLinear(double x1, double y1, double x2, double y2, double x) {
    if (x2 == x1) return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

}  // namespace math_tools
