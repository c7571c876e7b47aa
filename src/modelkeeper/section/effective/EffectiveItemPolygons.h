#pragma once
// The outline polygons of a sub-section's effective-section items, for the
// kinds whose effective outline is nothing but those items.
#include <vector>

#include "platform/shapes/CVnPolygon2D.h"

class CVND_SubSection;

// One list per item, in item order.
void EffectiveItemPolygons(const CVND_SubSection& subSection, std::vector<std::vector<CVnPolygon2D>>& polygons);
// Every item's polygons in one list.
void EffectiveItemPolygons(const CVND_SubSection& subSection, std::vector<CVnPolygon2D>& polygons);
