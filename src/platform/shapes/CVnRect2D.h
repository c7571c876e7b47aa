#pragma once
// An axis-parallel rectangle kept as its four corners, in the order
// (min x, max y), (min x, min y), (max x, max y), (max x, min y). A new
// rectangle has all four at the origin.
#include <array>

#include "platform/shapes/CVnPoint2D.h"

class CVnRect2D {
public:
    CVnRect2D() = default;
    CVnRect2D(double minX, double minY, double maxX, double maxY);

    double GetMinX() const { return m_Corners[0].x; }
    double GetMaxX() const { return m_Corners[2].x; }
    double GetMinY() const { return m_Corners[1].y; }
    double GetMaxY() const { return m_Corners[0].y; }
    CVnPoint2D GetMidPoint() const;
    // Both extents zero: a rectangle not computed yet.
    bool IsEmpty() const { return GetMaxX() == GetMinX() && GetMaxY() == GetMinY(); }

    friend bool operator==(const CVnRect2D&, const CVnRect2D&) = default;

    std::array<CVnPoint2D, 4> m_Corners{};
};
