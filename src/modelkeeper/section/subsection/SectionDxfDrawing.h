#pragma once
// The drawing steps the sub-sections and their effective-section items
// share: outlines as lines and the triangle mesh with its numbers.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/shapes/CVnPolygon2D.h"

class CGraph;
class CVnSectMesh;

namespace section_dxf {

// The height of every text of a section drawing.
constexpr double kTextHeight = 10;

// For each polygon a line between each pair of consecutive points and, when
// it has more than two points, one from the last back to the first.
void DrawOutlines(CGraph& graph, const std::vector<CVnPolygon2D>& polygons, const CString& layer);

// The edges of each triangle on the mesh layer; on the text layer each node
// number once, at the first triangle that uses the node, and each triangle's
// number (its position in the mesh, from 1) at its centroid. A triangle with
// a corner the mesh lacks is left out; the count of those is answered.
int DrawMesh(CGraph& graph, const CVnSectMesh& mesh, const CString& meshLayer, const CString& textLayer);

}  // namespace section_dxf
