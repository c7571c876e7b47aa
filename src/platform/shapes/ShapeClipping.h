#pragma once
// The shape library's bridge to the polygon clipper: coordinates scaled to
// integers at kShapePrecision, results back in canonical form. Internal to
// the shapes layer.
#include <vector>

#include "platform/shapes/CVnPoint2D.h"
#include "platform/shapes/CVnPolygon2D.h"

namespace shape_clipping {

enum class Operation { kIntersection, kDifference, kUnion };

// Puts the points into the canonical form (see CVnPolygon2D).
void MakeCanonical(std::vector<CVnPoint2D>& points, bool solid);
// Runs the boolean on two regions; false on coordinates the clipper cannot
// take.
bool Clip(Operation operation, const std::vector<CVnPolygon2D>& subject, const std::vector<CVnPolygon2D>& clip,
          std::vector<CVnPolygon2D>& result);
// The largest piece of the outline moved into the material by the distance;
// empty when nothing is left or a coordinate cannot be taken.
std::vector<CVnPoint2D> OffsetIntoMaterial(const std::vector<CVnPoint2D>& points, bool solid, double distance);

}  // namespace shape_clipping
