#include "platform/convolution/GENERAL.h"

#include <cmath>
#include <numbers>

namespace GENERAL {

double GetVector2dAngle(const CDblPoint& vector)
{
    if (vector.x == 0 && vector.y == 0) {
        return 0;
    }
    double angle = std::atan2(vector.y, vector.x);
    if (angle < 0) {
        angle += 2 * std::numbers::pi;
    }
    return angle >= 2 * std::numbers::pi ? 0 : angle;
}

CDblPoint GetDistancePoint(const CDblPoint& point, const CDblPoint& vector, double distance)
{
    return point + vector.Unit() * distance;
}

} // namespace GENERAL
