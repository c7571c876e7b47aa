#pragma once
// The curve library's services beyond the curve's own members, as the
// reinforcement and the tendons call them: segment kinds, lengthened
// segments and the archive form of every kind; joins, gap closing,
// extents, end tangents, points on the curve, the curve taken on beyond
// its ends and its crossings; and the debug display (QVMonitor.h).
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/numerics/CDblRect.h"

class CArchive;
class CQVCurve;
class CQVCurveSegment;
class CQVCSLine2;

// The kinds of segment, as QVSegmentType answers them and the archive tags
// them.
enum QV_CURVE_SEGMENT_TYPE {
    QV_CURVE_SEGMENT_LINE = 0,
    QV_CURVE_SEGMENT_ARC = 1,
    QV_CURVE_SEGMENT_BSPLINE = 2,
    // Every kind that has no stored form of its own.
    QV_CURVE_SEGMENT_OTHER = 9
};

// Which end Extend lengthens.
enum QVCS_EXTEND_TYPE { QVCS_EXTEND_START = 0, QVCS_EXTEND_END = 1 };

namespace qv {

int GetType(const CQVCurveSegment& segment);
// A new segment of the same kind lengthened by the length at its start
// (atStart non-zero) or its end, owned by the caller: a straight segment
// runs on, an arc goes on round its circle (never past a full turn). Null
// for another kind or a segment without direction there.
CQVCurveSegment* Extend(const CQVCurveSegment& segment, double length, int atStart);

// The archive form of a segment: the kind as an int tag, the name, then the
// geometry (a straight segment its start and end; an arc its centre,
// radius, start angle and sweep; a spline its defining points, its two end
// tangents and the parameter range of the part in use). Storing a kind
// without a stored form, or loading an unknown tag, raises the archive's
// error. Load returns a new segment owned by the caller.
void Store(CArchive& ar, const CQVCurveSegment& segment);
CQVCurveSegment* Load(CArchive& ar);
// A straight segment in that form; loading another tag raises the error.
void Serialize(CArchive& ar, CQVCSLine2& line);
// The curve: int 1, its name, the segment count, then each segment.
// Loading replaces the curve only once every segment has been read; another
// version or a count beyond a million raises the archive's error.
void Serialize(CArchive& ar, CQVCurve& curve);

// Appends the segment, which the curve owns from then on, whether or not it
// starts where the curve ends.
int AddCurveSegmentNotCheck(CQVCurve& curve, CQVCurveSegment* segment, const CString& name = CString());
// Appends copies of the other curve's segments, in order.
void UnionCurve(CQVCurve& curve, const CQVCurve& other);
// Closes every gap up to the tolerance between a segment's end and the
// next one's start: a straight next segment starts at the end instead, any
// other kind is joined by a short straight segment. Wider gaps stay.
// Returns the number of gaps closed.
int MakeContinuous(CQVCurve& curve, double tolerance = 50);

// The bounding rectangle, left <= right and bottom <= top; all zero for an
// empty curve.
CDblRect Extent(const CQVCurve& curve);
// The point lies within the tolerance (the distance tolerance when
// negative) of the curve.
int IsPointOnCurve(const CQVCurve& curve, const CDblPoint& point, double tolerance = -1);
// Unit tangents in the running sense at the two ends; zero for an empty
// curve.
CDblPoint StartTangent(const CQVCurve& curve);
CDblPoint EndTangent(const CQVCurve& curve);
// Distance from the point to the curve taken on beyond both ends along its
// end tangents; negative for an empty curve.
double ShortestDistance_Extend(const CQVCurve& curve, const CDblPoint& point);
// The same, with the nearest point of the curve so taken on.
double ShortestDistance_Extend(const CQVCurve& curve, const CDblPoint& point, CDblPoint& nearest);
// The normal segment at the point's nearest point of the curve: a unit line
// from that point, a quarter turn to the left of the running sense. 0 for an
// empty curve.
int RegularNormalLine(const CQVCurve& curve, const CDblPoint& point, CQVCSLine2& normal);
// Nonzero when the point lies strictly to the right of the running sense,
// measured at its nearest point of the curve taken on beyond its ends; 0 on
// the curve (within the distance tolerance), to its left, or for an empty
// curve. Right is the side that a negative offset goes to.
int RelationWithPoint(const CQVCurve& curve, const CDblPoint& point);
// The tangent at a point on the curve, as a unit line from it; 0 when the
// point lies off the curve.
int TangentLine(const CQVCurve& curve, const CDblPoint& point, CQVCSLine2& line);

// Crossings with one segment, in the order of the curve, appended.
int Intersect(const CQVCurve& curve, const CQVCurveSegment& segment, std::vector<CDblPoint>& points);
// Crossings of the curve taken on beyond its ends along its end tangents
// with the line taken as QVCS_LINE_EXTENDED_TYPE says, in curve order.
int ExtendIntersectWithExtendedLine(const CQVCurve& curve, const CQVCSLine2& line, int kind,
                                    std::vector<CDblPoint>& points);
// The curve lengthened at its start (QVCS_EXTEND_START) or end along the
// end tangent to its nearest crossing with the target, into result; 0,
// with result a copy, when the tangent ray never meets the target.
int Extend(const CQVCurve& curve, const CQVCurve& target, int type, CQVCurve& result);
// The part between the first crossings with the two curves; 0, the part
// empty, when the curve does not cross both.
int InnerCurveCURVE(const CQVCurve& curve, const CQVCurve& first, const CQVCurve& second, CQVCurve& part);

// Shows the curve on the debug display.
void Monitor(const CQVCurve& curve, int mode, double tolerance, int refresh);

}  // namespace qv
