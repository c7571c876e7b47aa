#pragma once

// A closed outline of a section (a solid outer outline or a hole) for the
// point-in-outline tests of the mesher's output split.

#include <utility>
#include <vector>

struct SectionOutline
{
    std::vector<std::pair<double, double>> m_vecPoint;  // (y, z), not closed
    bool m_bSolid = true;
};

// True when (y, z) lies inside the solid outline or on it.
bool IsInnerPolygon(const SectionOutline& outline, double dY, double dZ);
// True when (y, z) lies strictly inside the hole outline.
bool IsInnerHolePolygon(const SectionOutline& hole, double dY, double dZ);
// True when inner lies inside outer or on its outline (outlines that do not
// cross are assumed, as section outlines are): a hole
// that holds another sub-section's whole outline is occupied by it.
bool IsOutlineCoveredBy(const SectionOutline& inner, const SectionOutline& outer);
