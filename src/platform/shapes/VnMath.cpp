#include "platform/shapes/VnMath.h"

#include <cmath>

namespace VnMath {

bool IsNearZero(double value, double tolerance) {
    return std::fabs(value) <= tolerance;
}

bool Compare(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

double Interploate(double x1, double y1, double x2, double y2, double x) {
    if (x1 == x2) return 0.5 * (y1 + y2);
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double Interploate(const std::vector<std::pair<double, double>>& points, double x) {
    if (points.empty()) return 0.0;
    if (x <= points.front().first) return points.front().second;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (x > points[i].first) continue;
        const auto& [x1, y1] = points[i - 1];
        const auto& [x2, y2] = points[i];
        return Interploate(x1, y1, x2, y2, x);
    }
    return points.back().second;
}

}  // namespace VnMath
