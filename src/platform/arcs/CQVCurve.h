#pragma once
// A plane curve: an ordered list of segments that it owns, each starting
// where the previous one ends (the parts cut out by InnerCurveX and
// InnerCurveY may leave gaps between them). Stations are lengths along the
// curve from its start. A copy owns copies of the segments.
//
// Offsets follow the library's one convention: a positive distance goes to
// the left of the direction of travel, a negative one to the right.
#include <memory>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/numerics/CDblRect.h"

class CArchive;
class CQVCurveSegment;
class CQVCSLine2;

// What part of a line takes part in IntersectWithExtendedLine.
// Every other value (the callers' 3 among them) takes the line infinite too.
enum QVCS_LINE_EXTENDED_TYPE {
    QVCS_LINE_SEGMENT = 0,
    QVCS_LINE_RAY = 1,
    QVCS_LINE_INFINITE = 2,
    QVCS_LINE_BOTH_WAYS = 3
};
// Which end Extend lengthens.
enum QVCS_EXTEND_TYPE { QVCS_EXTEND_START = 0, QVCS_EXTEND_END = 1 };
// What part of the curve TrimLength keeps.
enum QVCS_TRIM_TYPE { QVCS_TRIM_KEEP_START = 0, QVCS_TRIM_KEEP_END = 1 };

class CQVCurve {
public:
    CQVCurve();
    CQVCurve(const CQVCurve& other);
    CQVCurve(CQVCurve&& other) noexcept;
    CQVCurve& operator=(const CQVCurve& other);
    CQVCurve& operator=(CQVCurve&& other) noexcept;
    virtual ~CQVCurve();

    // A new copy, owned by the caller.
    CQVCurve* Clone() const { return new CQVCurve(*this); }
    // Empties the segments; the name stays.
    void Clear();
    bool IsEmpty() const { return m_segments.empty(); }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }

    // Appends the segment. With takeOwnership 1 the curve owns the given
    // segment from then on; with 0 it appends a copy and the caller keeps
    // the segment. Returns the segment's index, or -1 for a null segment.
    int AddCurveSegment(CQVCurveSegment* segment, const CString& name, int takeOwnership);
    // Appends the segment, which the curve owns from then on, whether or not
    // it starts where the curve ends.
    int AddCurveSegmentNotCheck(CQVCurveSegment* segment, const CString& name = CString());
    // Appends copies of the other curve's segments, in order.
    void UnionCurve(const CQVCurve& other);
    // Closes every gap up to the tolerance between a segment's end and the
    // next one's start: a straight next segment starts at the end instead,
    // any other kind is joined by a short straight segment. Wider gaps stay.
    // Returns the number of gaps closed.
    int MakeContinuous(double tolerance = 50);
    int GetSegmentCount() const { return static_cast<int>(m_segments.size()); }
    // A copy of the segment at the index, owned by the caller; null when the
    // index is out of range.
    CQVCurveSegment* GetSegment_copy(int index) const;
    // The segment itself, owned by the curve; null when out of range.
    const CQVCurveSegment* GetSegment(int index) const;

    double Length() const;
    CDblPoint StartPoint() const;
    CDblPoint EndPoint() const;
    // Station at which the segment at the index starts.
    double SegmentStartLength(int index) const;

    // The point at the station. Returns 1, or 0 when the station lies off
    // the curve by more than the distance tolerance; with clampToEnds 1 such
    // a station gives the nearer end point and the result 1.
    int PointFromLength(double length, CDblPoint& point, int clampToEnds) const;
    // The point `distance` beyond the place of `from` on the curve.
    int PointFromLengthWithoutPointCheck(const CDblPoint& from, double distance, CDblPoint& point) const;
    // Station of a point on the curve; -1 when it lies off the curve by more
    // than the distance tolerance, or the curve is empty.
    double LengthFromPoint(const CDblPoint& point) const;
    // Station of the point's nearest point on the curve; -1 for an empty curve.
    double LengthFromPointWithoutPointCheck(const CDblPoint& point) const;
    // Distance to the nearest point of the curve, written to `nearest`;
    // negative when the curve is empty.
    double ShortestDistance(const CDblPoint& point, CDblPoint& nearest) const;

    // The bounding rectangle, left <= right and bottom <= top; all zero for
    // an empty curve.
    CDblRect Extent() const;
    // The point lies within the tolerance (the distance tolerance when
    // negative) of the curve.
    int IsPointOnCurve(const CDblPoint& point, double tolerance = -1) const;
    // Unit tangents in the running sense at the two ends; zero for an empty
    // curve.
    CDblPoint StartTangent() const;
    CDblPoint EndTangent() const;
    // Distance from the point to the curve taken on beyond both ends along
    // its end tangents; negative for an empty curve.
    double ShortestDistance_Extend(const CDblPoint& point) const;
    // The tangent at a point on the curve, as a unit line from it; 0 when
    // the point lies off the curve.
    int TangentLine(const CDblPoint& point, CQVCSLine2& line) const;

    // Every ordinate of the curve at the abscissa, in curve order; a joint
    // met at the abscissa counts once. Returns the count.
    int EvaluateY(double x, std::vector<double>& ys) const;
    // The first ordinate at the abscissa and the slope dy/dx there.
    int EvaluateSlope(double x, double& y, double& slope) const;

    // Tangent at the point's nearest point, as a unit line from that point
    // in the running sense. At a joint `joint` is set, the first line is the
    // tangent at the end of the earlier segment and the second the tangent
    // at the start of the next; elsewhere both lines are the same.
    int TangentLineWithoutPointCheck(const CDblPoint& point, CQVCSLine2& first, CQVCSLine2& second,
                                     bool& joint) const;
    // The left normal at the point's nearest point, as a unit line from it.
    int NormalLine(const CDblPoint& point, CQVCSLine2& normal) const;

    // Crossings with another curve, in the order of this curve; the
    // stations on both curves are written when asked for. Returns the count.
    int Intersect(const CQVCurve& other, std::vector<CDblPoint>& points, std::vector<double>* stations = nullptr,
                  std::vector<double>* otherStations = nullptr) const;
    // Crossings with one segment, in the order of this curve, appended.
    int Intersect(const CQVCurveSegment& segment, std::vector<CDblPoint>& points) const;
    // Crossings of the curve taken on beyond its ends along its end
    // tangents with the line taken as the kind says, in curve order.
    int ExtendIntersectWithExtendedLine(const CQVCSLine2& line, int kind, std::vector<CDblPoint>& points) const;
    // The crossings with the line taken as QVCS_LINE_EXTENDED_TYPE says. With
    // curveOrder 1 they come in curve order, with 0 in the line's order;
    // a reference point orders them by their distance from it instead.
    int IntersectWithExtendedLine(const CQVCSLine2& line, int kind, std::vector<CDblPoint>& points, int curveOrder,
                                  const CDblPoint* reference) const;

    // The part of the curve from its start to the station (kind 0) or from
    // the station to its end (kind 1) into `part`. Returns 1, or 0 when
    // nothing is left.
    int TrimLength(int kind, double length, CQVCurve& part) const;

    // The edits below work on straight segments and arcs. A curve that
    // holds another kind answers 0 and stays unchanged (the output curve
    // empty), and so does an empty curve.

    // The parallel curve at the signed distance (positive to the left),
    // neighbouring straight segments meeting at mitres: the crossing of
    // their offset lines. A joint where the curve runs straight on needs no
    // mitre. An arc keeps its centre and its radius changes by the
    // distance; where it meets a neighbour at an angle the two offset
    // pieces are joined by a straight segment, so the result stays joined.
    // 0, the result empty, when an arc's radius would not stay positive.
    int Offset(double distance, CQVCurve& result) const;
    // Lengthens the curve by the distance at both ends along its end
    // tangents: a straight end segment grows, an arc end gets a straight
    // tangent segment before (after) it.
    int SelfTangentExtend(double distance);
    int SelfMove(double dx, double dy);
    // Mirrors about the infinite line through the segment; a segment of zero
    // length mirrors nothing.
    int SelfMirror(const CQVCSLine2& axis);
    // This curve lengthened at its start (QVCS_EXTEND_START) or end along
    // the end tangent to its nearest crossing with the target, into result.
    // 0, with result a copy, when the tangent ray never meets the target.
    int Extend(const CQVCurve& target, int type, CQVCurve& result) const;

    // The pieces below work on every kind of segment.

    // The part between the nearest points of the two points on the curve, in
    // the curve's running sense whatever order they come in. Returns 1, or 0
    // when nothing is left.
    int InnerCurveBetweenPoints(const CDblPoint& first, const CDblPoint& second, CQVCurve& part) const;
    // The pieces of the curve whose x (y) lies between the two values, in
    // curve order; a piece of a segment that only touches the band is left
    // out. Returns 1, or 0 when nothing is left.
    int InnerCurveX(double x1, double x2, CQVCurve& part) const;
    int InnerCurveY(double y1, double y2, CQVCurve& part) const;
    // The part between the first crossings with the two curves; 0, the
    // part empty, when the curve does not cross both.
    int InnerCurveCURVE(const CQVCurve& first, const CQVCurve& second, CQVCurve& part) const;

    // The archive form: int 1, the name, the segment count, then each
    // segment's own form (CQVCurveSegment::Serialize). Loading replaces the
    // curve only once every segment has been read.
    virtual void Serialize(CArchive& ar);
    // Shows the curve on the debug display (see QVMonitor.h).
    void Monitor(int mode, double tolerance, int refresh) const;

private:
    // Replaces the segments and recomputes the stations.
    void Assign(std::vector<std::unique_ptr<CQVCurveSegment>> segments, std::vector<CString> names);
    // Every segment is straight; false for an empty curve.
    bool IsPolyline() const;
    // Every segment is straight or an arc; false for an empty curve.
    bool IsLinesAndArcs() const;
    int OffsetWithArcs(double distance, CQVCurve& result) const;
    int InnerCurveBand(bool alongX, double from, double to, CQVCurve& part) const;

    struct Place {
        int index = -1;
        double para = 0;
        double distance = -1;
        double station = -1;
    };
    Place Project(const CDblPoint& point) const;
    int SegmentAtLength(double length) const;

    std::vector<std::unique_ptr<CQVCurveSegment>> m_segments;
    std::vector<CString> m_names;
    std::vector<double> m_starts;   // station at which each segment starts
    double m_dLength = 0;
    CString m_strName;
};
