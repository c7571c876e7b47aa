#pragma once
// The geometry tools that bars and tendons share: sampling and merging of
// curves, lengths and distances along a bar, curves built from points, the
// steps of the instance-shape calculations, signed offsets from reference
// lines and their renaming, crossings of curves, and a message formatter.
// They keep no state; heap curves they return belong to the caller. In the
// elevation and plan curves of a shape x is the distance along the applied
// components.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CQVCurve;
class CQVCSLine2;

// The fixed tolerances of the tools, each named where it applies.
namespace curve_line_tools {
// Two x or y values closer than this are one (merging, clipping).
constexpr double kSameValue = 0.001;
// How far a merged segment may pass beside the chain points it replaces.
constexpr double kOnMergedSegment = 0.01;
// A point this close to a segment's end lies on the segment.
constexpr double kNearSegmentEnd = 2.5;
// The side of a reference line: a point this close lies on it.
constexpr double kOnSideLine = 0.01;
// An x within this of a curve's end counts as the end.
constexpr double kAtCurveEnd = 1.0;
// The half-length of the straight line through a point that finds the
// crossing with a reference line.
constexpr double kCrossingReach = 5000000.0;
// How far IntersectCurves takes both curves on beyond their ends.
constexpr double kIntersectReach = 1000000.0;
// A rename target of the form name, marker, number moves the offset too.
inline constexpr const char* kRenameMarker = "@$&";
}  // namespace curve_line_tools

// Sampling and merging.
void SampleCurvePoints(const CQVCurve& curve, std::vector<CDblPoint>& out, int density);
void AppendDistinctPoint(const CDblPoint& point, std::vector<CDblPoint>& points);
void CopyCurveMergingLines(const CQVCurve& source, CQVCurve& target);
void AppendMergedLineSegments(std::vector<CDblPoint>& chain, CQVCurve& target);
// Rebuilds the curve in place: non-straight segments stay in order, each
// run of two or more straight ones passes through MergeCollinearLines, a
// segment of no length inside such a run dropped first. The name stays.
void MergeCurveLineSegments(CQVCurve& curve);
// Each run of consecutive segments whose direction angles agree within
// the global tolerance becomes one unnamed segment from the first's start
// to the last's end; a missing segment counts as angle pi. The vector
// changes only when the number of segments does.
void MergeCollinearLines(std::vector<std::unique_ptr<CQVCSLine2>>& lines);

// Spatial points and lengths: y from the elevation, z from the plan.
int GetSpatialPoints(const CQVCurve& elevation, const CQVCurve& plan, double x, std::vector<CDblPoint3>& out);
int GetSpatialPoint(const CQVCurve& elevation, const CQVCurve& plan, double x, CDblPoint3& out);
double PolylineLength3D(const std::vector<CDblPoint3>& points);
int GetDistanceAlongPolyline(const std::vector<CDblPoint3>& polyline, const CDblPoint3& point, double& distance);
// 0 on the segment (or within 2.5 of an end), -1 before its start, 1
// beyond its end, -2 off its line or for a degenerate segment.
int ClassifyPointOnSegment(const CDblPoint3& p0, const CDblPoint3& p1, const CDblPoint3& q);
double DistanceToSegment3D(const CDblPoint3& p0, const CDblPoint3& p1, const CDblPoint3& q);
double AlongSegmentDistance3D(const CDblPoint3& p0, const CDblPoint3& p1, const CDblPoint3& q);

// Building curves.
// Clears the curve and adds one unnamed straight segment between each two
// consecutive points; fewer than two points leave it empty.
void MakePolylineCurve(CQVCurve& curve, const std::vector<CDblPoint>& points);
// The curve MakePolylineCurve and then MergeCurveLineSegments give, built
// from the points without the segments in between.
void MakeMergedPolylineCurve(CQVCurve& curve, const std::vector<CDblPoint>& points);
// Segment i named "%d" of its index; null for fewer than two points.
CQVCurve* NewPolylineCurve(const std::vector<CDblPoint>& points);
// One straight segment "A" from p1 to p2, the curve named as given.
CQVCurve* NewLineCurve(const CDblPoint& p1, const CDblPoint& p2, const CString& name);
void MakeLineCurve(CQVCurve& out, const CDblPoint& p1, const CDblPoint& p2, const CString& name);
// The source plus a straight segment "EX" of the length along its tangent
// at the start (before the first segment) or the end; the source copied
// unextended when its end segment cannot be lengthened.
void ExtendCurveByTangent(CQVCurve& out, const CQVCurve& source, double length, int atStart);

// Instance-shape steps.
CQVCurve& ClipCurveToRange(CQVCurve& out, const CQVCurve& curve, const CQVCurve& range);
void CopyCurvePartByX(const CQVCurve& curve, double a, double b, CQVCurve& out);
// A copy moved by (0, tan(angle degrees) * a).
CQVCurve& ShiftCurveBySlope(CQVCurve& out, const CQVCurve& curve, double a, double angle);
// x in [s, e) with withStart set, in (s, e] without, ends within 1.0.
int IsAtCurveEnd(const CQVCurve& curve, double x, int withStart);
bool LessByX(const CDblPoint& a, const CDblPoint& b);
bool LessByX(const CDblPoint3& a, const CDblPoint3& b);

// Reference-line offsets and names.
double CalcRefLineOffset(const CDblPoint& point, const CQVCurve& line, int vertical, int signedDistance, int density);
int GetRefLineCrossing(const CDblPoint& point, double angle, const CQVCurve& curve, CDblPoint& out, int extend);
double SignedDistanceToCurve(const CDblPoint& point, const CQVCurve& curve, int density);
double DistanceToPolyline2D(const CDblPoint& point, const std::vector<CDblPoint>& points);
double DistanceToSegment2D(const CDblPoint& p0, const CDblPoint& p1, const CDblPoint& q);
void ReplaceRefLineName(CString& name, double& offset, const std::map<CString, CString>& renames);
// The nearest of the candidate lines (name and curve) by the signed offset
// of CalcRefLineOffset: the first line that is nearer by the algorithm
// tolerance wins, lines without segments are left out. False, the outputs
// untouched, when no candidate has a finite offset.
int FindNearestRefLine(const CDblPoint& point, const std::vector<std::pair<CString, const CQVCurve*>>& candidates,
                       int vertical, CString& name, double& offset);

// Intersections.
int IntersectCurves(const CQVCurve& first, const CQVCurve& second, std::vector<CDblPoint>& out);
int IntersectOffsetCurves(const CQVCurve& a, const CQVCurve& b, double d1, double d2, bool byOffset, CDblPoint& out);

// printf into a text of any length; empty when formatting fails.
CString FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
