#pragma once
// An axis-parallel rectangle between two corners; the corners may be given
// in any order.
#include "platform/numerics/CDblPoint.h"

class CDblRect {
public:
    // How far outside its edges a point still lies in the rectangle; per
    // thread (see NumericsTolerance.h).
    static thread_local double s_epsilon;

    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    CDblRect() = default;
    CDblRect(double leftValue, double topValue, double rightValue, double bottomValue)
        : left(leftValue), top(topValue), right(rightValue), bottom(bottomValue) {}

    double Width() const;
    double Height() const;
    // Non-zero when the point lies inside or within s_epsilon of an edge.
    int PtInRect(const CDblPoint& point) const;
    // Moves every edge outwards by dx (left and right) and dy (top and
    // bottom); negative values shrink the rectangle. The result keeps
    // left <= right and bottom <= top, a rectangle shrunk past nothing
    // collapsing onto its centre.
    void InflateRect(double dx, double dy);
    // Becomes the overlap of the two rectangles, ordered as InflateRect
    // leaves it; false, with all four at 0, when they do not overlap (a
    // shared edge or corner is an overlap of zero extent).
    bool IntersectRect(const CDblRect& first, const CDblRect& second);
    CDblPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // The second corner as given: (right, bottom).
    CDblPoint BottomRight() const { return {right, bottom}; }
};
