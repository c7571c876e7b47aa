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

void CDblRect::InflateRect(double dx, double dy) {
    const CDblPoint centre = CenterPoint();
    const double halfWidth = std::max(0.0, Width() / 2 + dx);
    const double halfHeight = std::max(0.0, Height() / 2 + dy);
    left = centre.x - halfWidth;
    right = centre.x + halfWidth;
    bottom = centre.y - halfHeight;
    top = centre.y + halfHeight;
}

bool CDblRect::IntersectRect(const CDblRect& first, const CDblRect& second) {
    const double minX = std::max(std::min(first.left, first.right), std::min(second.left, second.right));
    const double maxX = std::min(std::max(first.left, first.right), std::max(second.left, second.right));
    const double minY = std::max(std::min(first.top, first.bottom), std::min(second.top, second.bottom));
    const double maxY = std::min(std::max(first.top, first.bottom), std::max(second.top, second.bottom));
    if (minX > maxX || minY > maxY) {
        *this = CDblRect();
        return false;
    }
    *this = CDblRect(minX, maxY, maxX, minY);
    return true;
}
