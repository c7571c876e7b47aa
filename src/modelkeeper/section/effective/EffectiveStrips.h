#pragma once
// The strips that cut the effective outline of a steel shape or plate out
// of its whole outline: one strip over the full height, or an upper and a
// lower strip that meet at the outline's mid-height when the top and bottom
// widths differ. Unlike the coordinate outline's cut, the lower strip is
// never widened toward the web.
#include <memory>
#include <vector>

#include "platform/shapes/CVnPolygon2D.h"
#include "platform/shapes/CVnRect2D.h"

class CVND_SectionCoor;
class CVND_SectionEdge;

// The strips for the left ends and widths at top and bottom; cutMode other
// than 0 takes the top strip over the full height. Empty when a width that
// is used is not above 0.
std::vector<CVnPolygon2D> EffectiveCutStrips(const CVnRect2D& bounds, double topLeft, double topWidth,
                                             double bottomLeft, double bottomWidth, int cutMode);

// The outline cut by those strips, as coordinates and edges; false, both
// emptied, when the outline is empty, no strip is used or the cut fails.
// solidOnly bounds the strips by the solid loops alone.
bool CutEffectiveOutline(const std::vector<CVnPolygon2D>& outline, bool solidOnly,
                         std::vector<CVND_SectionCoor>& coordinates,
                         std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, double topLeft, double topWidth,
                         double bottomLeft, double bottomWidth, int cutMode);
