#pragma once
// Polygons of the shape library turned into the points and polygon edges of
// a coordinate outline. The edges are appended to the list, which owns them.
#include <memory>
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2DEx.h"
#include "platform/shapes/CVnPolygon2D.h"

class CVND_SubSection;

// One polygon edge per polygon, with its solid flag, over unnamed points
// (each polygon's closing repeat left out). A point is listed once for
// every outline point within 0.1 of it, and at least once, so that where
// the outline meets itself the edge keeps each of its visits.
void Polygon2DList2CoordEdges(std::vector<CVND_SectionCoor>& coordinates,
                              std::vector<std::unique_ptr<CVND_SectionEdge>>& edges,
                              const std::vector<CVnPolygon2D>& polygons, const std::vector<CVnPolygon2D>& outline);

// The points as unnamed coordinates and one polygon edge over them; nothing
// for fewer than three points.
void AppendPolygonEdge(std::vector<CVND_SectionCoor>& coordinates,
                       std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, const std::vector<CVnPoint2DEx>& points,
                       int solid, const CString& name);

// Numbers the solid polygon edges from 1 and gives each hole the number of
// the solid edge whose box holds its box; with one solid area the holes keep
// theirs. The sub-section answers the edges' points.
void FillPolygonPartIds(const CVND_SubSection& subSection, std::vector<std::unique_ptr<CVND_SectionEdge>>& edges);
