#pragma once
// A plane line segment from m_pt1 to m_pt2. Offsets follow the library's
// one convention: a positive distance goes to the left of the direction of
// travel (from m_pt1 towards m_pt2), a negative one to the right.
#include "platform/numerics/CDblPoint.h"

class CLine2 {
public:
    CDblPoint m_pt1;
    CDblPoint m_pt2;

    CLine2() = default;
    CLine2(const CDblPoint& first, const CDblPoint& second) : m_pt1(first), m_pt2(second) {}
    CLine2(double x1, double y1, double x2, double y2) : m_pt1(x1, y1), m_pt2(x2, y2) {}
    // The line from the point at the angle (radians) with the length.
    CLine2(double angle, const CDblPoint& start, double length) { Set(start, angle, length); }

    void Set(const CDblPoint& first, const CDblPoint& second) { m_pt1 = first; m_pt2 = second; }
    void Set(double x1, double y1, double x2, double y2) { Set(CDblPoint(x1, y1), CDblPoint(x2, y2)); }
    CDblPoint MidPoint() const { return (m_pt1 + m_pt2) / 2; }

    double Length() const { return m_pt1.DistanceTo(m_pt2); }
    // The signed run in x from m_pt1 to m_pt2.
    double Dx() const { return m_pt2.x - m_pt1.x; }
    CDblPoint Direction() const { return m_pt2 - m_pt1; }
    // A line whose ends coincide within the point tolerance.
    bool IsNull() const { return m_pt1 == m_pt2; }
    // The direction angle from m_pt1 to m_pt2 in radians, 0 to 2 pi; 0 for a
    // null line.
    double Angle() const;
    // The angle between the two directions in radians, 0 to pi, whichever
    // way one turns into the other: the deflection at a bend of a polyline
    // running along this line and then the other, so that its sine is
    // positive at every bend and 0 where the line runs straight on or turns
    // back. 0 when either line is null.
    double Angle(const CLine2& other) const;
    // The line turned by the angle (radians, counter-clockwise positive)
    // about its start.
    CLine2 Rotate(double angle) const;
    void SelfRotate(double angle) { *this = Rotate(angle); }
    // The line from the point at the angle (radians) with the length.
    void Set(const CDblPoint& start, double angle, double length);
    void Set(double angle, double length, const CDblPoint& start) { Set(start, angle, length); }
    // Moves the start back, or the end on, along the line by the length (a
    // negative length shortens it); a null line stays as it is.
    void LengthenStart(double length);
    void LengthenEnd(double length);
    // Both ends at once; Shorten is Lengthen by the negative length.
    void Lengthen(double length);
    void Shorten(double length) { Lengthen(-length); }
    void ShortenEnd(double length) { LengthenEnd(-length); }
    // Moves the start (the end) onto the crossing of the two lines taken
    // infinite, which extends or trims this one; false, the line unchanged,
    // when they are parallel or either has zero length.
    bool ExTrimStart(const CLine2& other);
    bool ExTrimEnd(const CLine2& other);
    void SelfMove(double dx, double dy);
    // Makes the line run towards increasing x; a vertical line (within the
    // point tolerance) runs upwards.
    void Normalize();
    // The point at the parameter t: m_pt1 at 0, m_pt2 at 1.
    CDblPoint Point(double t) const { return m_pt1 + (m_pt2 - m_pt1) * t; }
    // True when the point lies within the tolerance of the segment.
    bool IsPointOnSegment(const CDblPoint& point, double tolerance) const;
    // The point's mirror image about the infinite line; a null line mirrors
    // nothing and gives the point back.
    CDblPoint MirrorPoint(const CDblPoint& point) const;
    // Distance from the point to the segment.
    double Distance(const CDblPoint& point) const;
    // The side of the infinite line, looking from m_pt1 to m_pt2, on which the
    // point lies: 1 left, -1 right, 0 within the tolerance of the line (or a
    // line of zero length).
    int WhichSide(const CDblPoint& point, double tolerance) const;

    // Mode 0: the crossing point of the two segments. Mode 2: the point where
    // this segment crosses the infinite line through the other. Mode 3: the
    // crossing of both lines taken infinite. Ends count within
    // EqualDistance. Non-zero when a point is found; parallel lines and
    // segments of zero length have none. Other modes find nothing.
    int Intersection(const CLine2& other, CDblPoint& point, int mode) const;

    // The segment shifted by distance to the left or right of its running
    // sense; a segment of zero length stays where it is.
    CLine2 OffsetLeft(double distance) const;
    CLine2 OffsetRight(double distance) const { return OffsetLeft(-distance); }
    void SelfOffsetLeft(double distance) { *this = OffsetLeft(distance); }
    void SelfOffsetRight(double distance) { *this = OffsetRight(distance); }
};

// The archive form of a line: its start, then its end, as plane points.
CArchive& operator<<(CArchive& ar, const CLine2& line);
CArchive& operator>>(CArchive& ar, CLine2& line);
