#include "platform/numerics/CArc2.h"

#include <cmath>

double CArc2::Length() const
{
    return std::fabs(m_dRadius * m_dSweep);
}

CDblPoint CArc2::PointAtAngle(double angle) const
{
    return m_ptCenter + CDblPoint(std::cos(angle), std::sin(angle)) * m_dRadius;
}
