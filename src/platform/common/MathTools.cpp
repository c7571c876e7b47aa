#include "platform/common/MathTools.h"

namespace math_tools {

double GetValueByLinear(double x, double x1, double x2, double y1, double y2) {
    const double run = x2 - x1;
    if (run == 0.0) return y1;
    return y1 + (y2 - y1) * (x - x1) / run;
}

}  // namespace math_tools
