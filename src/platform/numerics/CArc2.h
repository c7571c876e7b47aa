#pragma once
// A plane circular arc: centre, radius, start angle and signed sweep in
// radians (positive counter-clockwise).
#include "platform/numerics/CDblPoint.h"

class CLine2;

class CArc2 {
public:
    CDblPoint m_ptCenter;
    double m_dRadius = 0;
    double m_dStartAngle = 0;
    double m_dSweep = 0;

    CArc2() = default;
    CArc2(const CDblPoint& center, double radius, double startAngle, double sweep)
        : m_ptCenter(center), m_dRadius(radius), m_dStartAngle(startAngle), m_dSweep(sweep) {}
    // The fillet of the radius at a bend of a path that runs along first and
    // then along second (both taken infinite): the arc tangent to both on
    // the inner side of the bend, from its tangent point on first to the one
    // on second, sweeping the way the path turns. Its centre lies at
    // radius / cos(phi / 2) from the crossing of the lines, phi being their
    // deflection (CLine2::Angle). Lines that are parallel or null have no
    // fillet: the arc is then the point at first's end (radius 0, no sweep).
    CArc2(const CLine2& first, const CLine2& second, double radius);

    double StartAngle() const { return m_dStartAngle; }
    double EndAngle() const { return m_dStartAngle + m_dSweep; }
    double Sweep() const { return m_dSweep; }
    double Length() const;
    CDblPoint PointAtAngle(double angle) const;
    CDblPoint StartPoint() const { return PointAtAngle(m_dStartAngle); }
    CDblPoint EndPoint() const { return PointAtAngle(EndAngle()); }
};
