#pragma once
// A plane circular arc: centre, radius, start angle and signed sweep in
// radians (positive counter-clockwise).
#include "platform/numerics/CDblPoint.h"

class CArc2 {
public:
    CDblPoint m_ptCenter;
    double m_dRadius = 0;
    double m_dStartAngle = 0;
    double m_dSweep = 0;

    CArc2() = default;
    CArc2(const CDblPoint& center, double radius, double startAngle, double sweep)
        : m_ptCenter(center), m_dRadius(radius), m_dStartAngle(startAngle), m_dSweep(sweep) {}

    double StartAngle() const { return m_dStartAngle; }
    double EndAngle() const { return m_dStartAngle + m_dSweep; }
    double Sweep() const { return m_dSweep; }
    double Length() const;
    CDblPoint PointAtAngle(double angle) const;
    CDblPoint StartPoint() const { return PointAtAngle(m_dStartAngle); }
    CDblPoint EndPoint() const { return PointAtAngle(EndAngle()); }
};
