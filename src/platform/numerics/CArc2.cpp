#include "platform/numerics/CArc2.h"

#include <cmath>

#include "platform/numerics/CLine2.h"

CArc2::CArc2(const CLine2& first, const CLine2& second, double radius)
    : m_ptCenter(first.m_pt2)
{
    const double turn = first.Direction().Cross(second.Direction());
    // The centre is where the two lines, moved by the radius towards the
    // inside of the bend, cross; parallel lines never do.
    const double side = turn > 0 ? radius : -radius;
    CDblPoint center;
    if (turn == 0 || !first.OffsetLeft(side).Intersection(second.OffsetLeft(side), center, 3)) {
        return;
    }
    const CDblPoint towardsFirst = first.Direction().Unit().LeftNormal() * -side;
    m_ptCenter = center;
    m_dRadius = std::fabs(radius);
    m_dStartAngle = std::atan2(towardsFirst.y, towardsFirst.x);
    const double sweep = first.Angle(second);
    m_dSweep = turn > 0 ? sweep : -sweep;
}

double CArc2::Length() const
{
    return std::fabs(m_dRadius * m_dSweep);
}

CDblPoint CArc2::PointAtAngle(double angle) const
{
    return m_ptCenter + CDblPoint(std::cos(angle), std::sin(angle)) * m_dRadius;
}
