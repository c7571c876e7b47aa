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
    // The point at the parameter t: m_pt1 at 0, m_pt2 at 1.
    CDblPoint Point(double t) const { return m_pt1 + (m_pt2 - m_pt1) * t; }
    // True when the point lies within the tolerance of the segment.
    bool IsPointOnSegment(const CDblPoint& point, double tolerance) const;
    // Distance from the point to the segment.
    double Distance(const CDblPoint& point) const;
};
