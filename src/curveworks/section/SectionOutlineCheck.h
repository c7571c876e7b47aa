#pragma once
// The check every section outline passes before it is meshed. The mesher's
// arithmetic takes products and sums of coordinates, and its input must
// bound an area: an outline it cannot take is refused with the reason,
// before the mesher sees it, rather than left to fail or crash inside it.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CVnPolygon2D;

namespace section_outline {

// The largest coordinate magnitude taken, in mm (100 km): far beyond any
// bridge section, and small enough that the mesher's products of
// coordinates keep their precision.
inline constexpr double kLargestCoordinate = 1e8;

using Ring = std::vector<std::pair<double, double>>;

// What keeps the rings from being meshed, as the message text that follows
// the sub-section's name; empty when nothing does. The first ring is the
// outer boundary, the others holes; each ring is given once, its closing
// edge implied. A coordinate must be a finite number within
// ±kLargestCoordinate, the outer ring must hold at least three distinct
// points not all on one line, and so must every hole.
CString FindFault(const std::vector<Ring>& rings);
// The same for outlines as polygons: every solid polygon is an outer
// boundary, the others are holes.
CString FindFault(const std::vector<CVnPolygon2D>& polygons);

}  // namespace section_outline
