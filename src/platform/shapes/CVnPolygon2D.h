#pragma once
// A closed plane polygon of the shape library: its points in order (the
// closing edge implied, or the first point repeated) and whether it bounds
// a solid area or a hole.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2D.h"

class CVnPolygon2D {
public:
    CVnPolygon2D() = default;
    CVnPolygon2D(std::vector<CVnPoint2D> points, bool solid) : m_vecPoint(std::move(points)), m_bSolid(solid) {}

    // The same points in the same order (and the same solid flag).
    bool IsEqual(const CVnPolygon2D& other) const;
    // The point lies inside the polygon; a point on the boundary counts.
    bool IsPointInside(const CVnPoint2D& point) const;

    std::vector<CVnPoint2D> m_vecPoint;
    bool m_bSolid = true;
    CString m_strName;
};

// The point lies in the region of the solid polygons less the holes.
bool IsInnerPolygon2DList(const std::vector<CVnPolygon2D>& polygons, const CVnPoint2D& point);
