#pragma once
// Plane geometry for laying out stiffeners and bars, and helpers that read
// and rebuild curves made of straight segments.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/numerics/CLine2.h"

class CArc2;
class CQVCSArc2;
class CQVCurve;

double Get2PntsDist(const CDblPoint& first, const CDblPoint& second);

// A perpendicular of the given length to the base line at a point on it:
// type 1 to the left, 2 to the right, 3 across both sides centred on the
// point; any other type gives the line from the point to itself. False, with
// a message, when the point is not on the base line; false for a base line
// of zero length.
bool CalPerpendicularLine(const CLine2& base, const CDblPoint& point, double length, CLine2& line, int type);

// The same into a vector, which is emptied first. Type 3 gives two lines
// that leave a gap across the base line (left first), or with no gap and
// mode 2 one line across.
bool CalPerpendicularLine2(const CLine2& base, const CDblPoint& point, double length, std::vector<CLine2>& lines,
                           int type, int mode, double gap);

// Appends the count + 1 points that divide the line into count equal parts;
// false, with nothing appended, for a count below 1.
bool EqualDistLine2Points(const CLine2& line, int count, std::vector<CDblPoint>& points);

// Appends count + 1 points equally spaced in the arc's parameter, from its
// start to its end; false, with nothing appended, for a count below 1.
bool GetDivArc2(const CQVCSArc2& arc, std::vector<CDblPoint>& points, int count);
bool GetDivArc2(const CArc2& arc, std::vector<CDblPoint>& points, int count);

// The fillet of the given radius in the corner at p2 between the legs to p1
// and p3, with p2 moved onto p0: its centre and its start and end angles.
// False, with the outputs unchanged, when a leg has no length or the legs
// are parallel, so that no such fillet exists.
bool GetArcParameter(const CDblPoint& p0, const CDblPoint& p1, const CDblPoint& p2, const CDblPoint& p3,
                     double radius, CDblPoint& center, double& startAngle, double& endAngle);

// Stable sorts by ascending x, and by ascending y.
void SortNodesOnQVCurveByXValue(std::vector<CDblPoint>& points);
void SortNodesOnQVCurveByYValue(std::vector<CDblPoint>& points);

// A new character array holding a copy of the text; release it with delete[].
char* CStringToCharArray(CString text);

// Appends a copy of every segment of source to destination.
void AppendCurveSegments(CQVCurve& destination, const CQVCurve& source);
// The vertices of the curve's straight segments: the first one's start, then
// every straight segment's end. Returns the curve's segment count.
int GetCurveLinePoints(const CQVCurve& curve, std::vector<CDblPoint>& points);
// The curve's straight segments as lines.
void GetCurveLines(const CQVCurve& curve, std::vector<CLine2>& lines);
// Rebuilds the curve as a polyline through the points, with the runs of
// straight segments joined when merge is set.
void SetCurvePoints(CQVCurve& curve, const std::vector<CDblPoint>& points, bool merge);
// Rebuilds the curve from the lines, one straight segment each.
void SetCurveLines(CQVCurve& curve, const std::vector<CLine2>& lines);
