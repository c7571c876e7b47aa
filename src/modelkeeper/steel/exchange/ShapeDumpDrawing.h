#pragma once
// The debugging display of the shape dumps: reference lines and instance
// shapes drawn into the curve library's monitor with their labels.
#include <vector>

#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/numerics/CDblPoint.h"

class CVnLayoutObject;
class CVnSteel;

// Every line of the map moved by (dx, dy) and labelled with its name.
void ShapeDumpDrawLines(const ConstructionLineMap& lines, double dx, double dy);
// A polyline through the points labelled at its start; nothing for fewer
// than two points.
void ShapeDumpDrawShape(const std::vector<CDblPoint>& points, const CString& label, int colour);
// The section view: the section lines at both ends and the spatial points
// of every cached instance shape at its start and at the total length.
void ShapeDumpDrawSection(const CVnSteel& object, const std::vector<const CVnLayoutObject*>& objects);
