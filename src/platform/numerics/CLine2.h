#pragma once
// A plane line segment from m_pt1 to m_pt2.
#include "platform/numerics/CDblPoint.h"

class CLine2 {
public:
    CDblPoint m_pt1;
    CDblPoint m_pt2;

    CLine2() = default;
    CLine2(const CDblPoint& first, const CDblPoint& second) : m_pt1(first), m_pt2(second) {}

    double Length() const { return m_pt1.DistanceTo(m_pt2); }
    CDblPoint Direction() const { return m_pt2 - m_pt1; }
    // A line whose ends coincide within the point tolerance.
    bool IsNull() const { return m_pt1 == m_pt2; }
    // The direction angle from m_pt1 to m_pt2 in radians, 0 to 2 pi; 0 for a
    // null line.
    double Angle() const;
    // The line from the point at the angle (radians) with the length.
    void Set(const CDblPoint& start, double angle, double length);
    // Moves the start back, or the end on, along the line by the length (a
    // negative length shortens it); a null line stays as it is.
    void LengthenStart(double length);
    void LengthenEnd(double length);
    // The point at the parameter t: m_pt1 at 0, m_pt2 at 1.
    CDblPoint Point(double t) const { return m_pt1 + (m_pt2 - m_pt1) * t; }
    // True when the point lies within the tolerance of the segment.
    bool IsPointOnSegment(const CDblPoint& point, double tolerance) const;
    // Distance from the point to the segment.
    double Distance(const CDblPoint& point) const;
    // The side of the infinite line, looking from m_pt1 to m_pt2, on which the
    // point lies: 1 left, -1 right, 0 within the tolerance of the line (or a
    // line of zero length).
    int WhichSide(const CDblPoint& point, double tolerance) const;
};
