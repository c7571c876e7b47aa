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
};
