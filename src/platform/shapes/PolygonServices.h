#pragma once
// The polygon operations of the shape library on lists of polygons, each
// list a region: its solid polygons less its holes.
//
// Every polygon these operations return is in the canonical form of
// CVnPolygon2D::NormalizeForVisualization (closed, a solid counter-clockwise
// and a hole clockwise, starting at its least vertex), each solid followed by
// its holes and the solids ordered by their first vertex, so that equal
// inputs give equal outputs whatever order or sense the inputs came in.
// Coordinates are taken to kShapePrecision.
#include <vector>

#include "platform/shapes/CVnPoint2D.h"
#include "platform/shapes/CVnPolygon2D.h"
#include "platform/shapes/CVnRect2D.h"

// Coordinates closer than this are one coordinate to the booleans, the
// offsets and the shared-boundary lengths.
constexpr double kShapePrecision = 1e-6;
// The step of the integer coordinate keys (RoundClosestByPrecision).
constexpr double kCoordinateKeyPrecision = 1e-3;

// The intersection and the difference a - b of two regions. False, with the
// result empty, when a coordinate is not a finite number or too large to be
// taken to kShapePrecision; an empty result of valid input is true.
bool bool_yu(const std::vector<CVnPolygon2D>& a, const std::vector<CVnPolygon2D>& b,
             std::vector<CVnPolygon2D>& result);
bool bool_div(const std::vector<CVnPolygon2D>& a, const std::vector<CVnPolygon2D>& b,
              std::vector<CVnPolygon2D>& result);
// The union of two regions, under the same rules; a shared edge leaves no
// seam, so two solids that touch along an edge become one.
bool bool_add(const std::vector<CVnPolygon2D>& a, const std::vector<CVnPolygon2D>& b,
              std::vector<CVnPolygon2D>& result);
// The intersection of two single polygons, each taken as its flag says.
bool BoolYu(const CVnPolygon2D& a, const CVnPolygon2D& b, std::vector<CVnPolygon2D>& result);

// The smallest rectangle that holds the polygons (only the solid ones when
// solidOnly is set). False, the rectangle untouched, when there is no point.
bool extents(const std::vector<CVnPolygon2D>& polygons, CVnRect2D& rect, bool solidOnly);
bool extents(const std::vector<std::vector<CVnPolygon2D>>& lists, CVnRect2D& rect);

// The summed areas and perimeters of the solid polygons (outer) and of the
// holes (inner), whatever the sense of their points.
void area(const std::vector<CVnPolygon2D>& polygons, double& outer, double& inner);
void perimeter(const std::vector<CVnPolygon2D>& polygons, double& outer, double& inner);

// The summed overlap of the collinear edges of the two outlines: true when
// they share a boundary of positive length.
bool coincidencelength(const std::vector<CVnPolygon2D>& a, const std::vector<CVnPolygon2D>& b, double& length);

// The rectangle holds the point (its edges included).
bool contains(const CVnRect2D& rect, const CVnPoint2D& point);

// Inside tests; a point on a boundary counts as inside. The region of a list
// is closed: a point on a hole's edge is still in it.
bool IsInnerPolygon2DList(const std::vector<CVnPolygon2D>& polygons, const CVnPoint2D& point);
// The point against one polygon the caller takes as a solid, as a hole, or
// as either; the polygon's flag is not consulted.
bool IsInnerPolygon(const CVnPolygon2D& polygon, const CVnPoint2D& point);
bool IsInnerHolePolygon(const CVnPolygon2D& polygon, const CVnPoint2D& point);
bool IsPointInsidePolygon(const CVnPolygon2D& polygon, const CVnPoint2D& point);
// Inside the polygon (its flag not consulted) or within the tolerance of
// its boundary.
bool IsInnerPolygonEx(const CVnPolygon2D& polygon, const CVnPoint2D& point, double tolerance);
// Every corner and edge midpoint of inner lies in or on outer: for outlines
// that do not cross, as section outlines do not, inner lies inside outer.
bool IsOutlineCoveredBy(const CVnPolygon2D& inner, const CVnPolygon2D& outer);

// The integer key of a coordinate at kCoordinateKeyPrecision, rounded to the
// closest step; keys beyond the range of int are clamped to it and a value
// that is not a number gives 0.
int RoundClosestByPrecision(double value);
