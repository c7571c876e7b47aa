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

    // The same points in the same order and the same solid flag, exactly:
    // the geometry caches take equal inputs for equal results.
    bool IsEqual(const CVnPolygon2D& other) const;
    // The point lies inside the polygon; a point on the boundary counts.
    bool IsPointInside(const CVnPoint2D& point) const;

    // The canonical form that every polygon the shape library returns has:
    // repeated and collinear points dropped, a solid running
    // counter-clockwise and a hole clockwise, starting at the vertex of
    // least x (then least y), closed by repeating that vertex. A polygon of
    // fewer than three distinct corners is left empty.
    void NormalizeForVisualization();
    // Normalises, then moves the boundary into the material by the distance
    // (a solid shrinks, a hole grows; a negative distance does the reverse).
    // Where the offset splits the polygon the largest piece is kept; where
    // nothing is left the points are emptied.
    void SelfOffset(double distance);

    std::vector<CVnPoint2D> m_vecPoint;
    bool m_bSolid = true;
    CString m_strName;
};
