#include "platform/numerics/CLine2.h"

#include <algorithm>

double CLine2::Distance(const CDblPoint& point) const
{
    const CDblPoint direction = Direction();
    const double squared = direction.Dot(direction);
    if (squared <= 0) {
        return point.DistanceTo(m_pt1);
    }
    const double t = std::clamp((point - m_pt1).Dot(direction) / squared, 0.0, 1.0);
    return point.DistanceTo(Point(t));
}

bool CLine2::IsPointOnSegment(const CDblPoint& point, double tolerance) const
{
    return Distance(point) <= tolerance;
}
