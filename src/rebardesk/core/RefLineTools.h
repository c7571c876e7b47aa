#pragma once
// The reference-line routines that the editor's core, its objects and its
// commands share: offsets rounded to a fixed number of decimals, the short
// codes of the standard line names, the line a bar segment lies on or runs
// along, a new viewport from a plane template, another line for a traverse
// vertex, the show flags of whole object kinds, the vertical segment
// between the top and bottom edges of an elevation, and the shifting of a
// bar line's vertical pieces.
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/numerics/CLine2.h"

class CGeneralConstructionLine;
class CGeneralSteelP0Data;
class CP0Data;
class CTraverseVertexObject;
struct SymmetryInfo;

namespace SV2 {
class CEntityBase;
}

// A plane's lines of one direction by name (the first of a name stays).
using RefLineCurveMap = std::map<CString, CQVCurve>;

// floor((x + 5 / 10^(n+1)) * 10^n + e) / 10^n, e = 1e-7 (-1e-7 for x < 0):
// halves go away from zero.
double RoundDecimal(double x, int n);
// The names joined with ",".
CString JoinNameList(const std::vector<CString>& names);
// Standard names and codes of the elevation set (左端线 L, 右端线 R, 顶缘线
// LHT, 底缘线 LHB) or the section set (右侧线 PHB, 左侧线 PHT, 中线 PCL); any
// other text comes back unchanged.
CString RefLineNameToCode(const CString& name, bool elevation);
CString RefLineCodeToName(const CString& code, bool elevation);

// The plane's named lines of non-zero length that fix x (xLines) or y.
void CollectRefLineCurves(const CP0Data& document, unsigned planeID, bool xLines, RefLineCurveMap& curves);
// 1 when the segment lies on the named line (offset 0) or runs along it,
// both ends equally far from the extended line within 1e-6 (the offset of
// its start in y); 0 otherwise.
int GetSegmentOffsetFromLine(const CP0Data& document, const RefLineCurveMap& curves, const CLine2& segment,
                             const CString& lineName, double& offset);
// The line, other than the excluded one, that the segment lies on, or else
// the one it runs along (end distances within 0.01) with the smallest
// |offset|, the first by name on a tie; 0, the outputs untouched, for none.
int FindNearestParallelLine(const CP0Data& document, const RefLineCurveMap& curves, const CLine2& segment,
                            CString& name, double& offset, const CString& excluded);

// A new viewport of the plane template (its full name or its name) placed
// above every plane; the new plane's document id, -1 without the template.
int CreateRefPlaneViewport(CP0Data& document, const CString& templateName, const CString& viewportName);
// Asks for another line of the vertex's plane ("无" for none); 1 when the
// name changed.
int ChangeTraverseVertexRefLine(CTraverseVertexObject* vertex, CGeneralSteelP0Data* document, unsigned planeID,
                                bool xLine, const CString& prompt, CString& lineName);
// The answer of the line-choice dialog opened again after a line was
// picked in the view ("SREF"): a chosen line other than the vertex's
// current one rebinds the vertices selected with it, as the vertex's menu
// does. Only while the vertex and its selection are still entities of the
// view; 1 when it rebound.
int TakeTraverseVertexRefLine(const SymmetryInfo& info);
// The name of the construction line the entity shows, when a point can be
// placed from that line by its x; false for any other entity.
bool GetXRefLineOfEntity(const SV2::CEntityBase* entity, CString& name);

// Object-kind show keys: "GJObj" stirrups, "XJObj" straight inclined bars,
// "ZJObj" plain longitudinal bars.
void ToggleObjShowFlag(CP0Data* document, unsigned planeID, const CString& viewportID, const CString& kind);
void ApplyObjShowFlagToViewport(CP0Data* document, unsigned planeID, const CString& viewportID, const CString& kind,
                                int show);
void ApplyShowFlagToEditor(CP0Data* document, const CString& dimensionKind);

// The vertical through the point between the plane's top and bottom edge
// lines; without both, 10000 up from the point.
CLine2 GetTopBottomLineAt(const CP0Data& document, unsigned planeID, const CDblPoint& point);
// From the crossing with the first line to the crossing with the second of
// the line 5000 down from the point (both lines extended); a missing
// crossing keeps that end.
CLine2 MakeVerticalSegmentBetween(const CGeneralConstructionLine& first, const CGeneralConstructionLine& second,
                                  const CDblPoint& point);
CLine2 IntersectElevationLines(const CGeneralConstructionLine& first, const CGeneralConstructionLine& second,
                               const CLine2& segment);
// Moves every vertical piece of the curve aside by the distance capped at
// 20 (a piece running down by +, one running up by -); 1 when one moved.
int OffsetVerticalSegments(CQVCurve& curve, double distance);
