#include "platform/numerics/CLine2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

int CLine2::WhichSide(const CDblPoint& point, double tolerance) const
{
    const CDblPoint direction = Direction();
    const double length = direction.Length();
    if (length <= 0) {
        return 0;
    }
    const double offset = direction.Cross(point - m_pt1) / length;
    if (offset > tolerance) {
        return 1;
    }
    return offset < -tolerance ? -1 : 0;
}

double CLine2::Angle() const
{
    const CDblPoint direction = Direction();
    if (direction.x == 0 && direction.y == 0) {
        return 0;
    }
    const double angle = std::atan2(direction.y, direction.x);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

void CLine2::Set(const CDblPoint& start, double angle, double length)
{
    m_pt1 = start;
    m_pt2 = start + CDblPoint(std::cos(angle), std::sin(angle)) * length;
}

void CLine2::LengthenStart(double length)
{
    if (!IsNull()) {
        m_pt1 -= Direction().Unit() * length;
    }
}

void CLine2::LengthenEnd(double length)
{
    if (!IsNull()) {
        m_pt2 += Direction().Unit() * length;
    }
}
