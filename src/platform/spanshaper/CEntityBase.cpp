#include "platform/spanshaper/CEntityBase.h"

#include <algorithm>
#include <cmath>

#include "platform/numerics/CDblRect.h"

namespace {

double EntityBaseDistanceToPart(const CDblPoint& point, const CDblPoint& start, const CDblPoint& end) {
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((point.x - start.x) * dx + (point.y - start.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(point.x - (start.x + t * dx), point.y - (start.y + t * dy));
}

// Liang-Barsky: whether some piece of the segment lies in the box.
bool EntityBaseSegmentTouchesBox(const CDblPoint& start, const CDblPoint& end, double xMin, double yMin, double xMax,
                                 double yMax) {
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {start.x - xMin, xMax - start.x, start.y - yMin, yMax - start.y};
    double low = 0.0, high = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
        if (low > high) return false;
    }
    return true;
}

}  // namespace

namespace SV2 {

bool CEntityBase::NearBy(const CDblPoint& point, double tolerance) const {
    return std::any_of(m_vecPart.begin(), m_vecPart.end(), [&](const auto& part) {
        return EntityBaseDistanceToPart(point, part.first, part.second) <= tolerance;
    });
}

bool CEntityBase::IsIntersect(const CDblRect& rect, bool crossing) const {
    if (m_vecPart.empty()) return false;
    const double xMin = std::min(rect.left, rect.right), xMax = std::max(rect.left, rect.right);
    const double yMin = std::min(rect.top, rect.bottom), yMax = std::max(rect.top, rect.bottom);
    const auto inside = [&](const CDblPoint& point) {
        return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
    };
    if (crossing) {
        return std::any_of(m_vecPart.begin(), m_vecPart.end(), [&](const auto& part) {
            return EntityBaseSegmentTouchesBox(part.first, part.second, xMin, yMin, xMax, yMax);
        });
    }
    return std::all_of(m_vecPart.begin(), m_vecPart.end(),
                       [&](const auto& part) { return inside(part.first) && inside(part.second); });
}

}  // namespace SV2
