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
    // Crossings with the line taken as QVCS_LINE_EXTENDED_TYPE says. With
    // curveOrder 1 they come in curve order, with 0 in the line's order;
    // a reference point orders them by their distance from it instead.
    int IntersectWithExtendedLine(const CQVCSLine2& line, int kind, std::vector<CDblPoint>& points, int curveOrder,
                                  const CDblPoint* reference) const;

    // The part of the curve from its start to the station (kind 0) or from
    // the station to its end (kind 1) into `part`. Returns 1, or 0 when
    // nothing is left.
    int TrimLength(int kind, double length, CQVCurve& part) const;

    // The edits below work on straight segments, the only kind the sections
    // build. A curve that holds another kind answers 0 and stays unchanged
    // (the output curve empty), and so does an empty curve.

    // The parallel curve at the signed distance (positive to the left),
    // neighbouring segments meeting at mitres: the crossing of their offset
    // lines. A joint where the curve runs straight on needs no mitre.
    // Offset alone works on every kind: an arc stays an arc, any other
    // curved kind becomes its exact parallel (CQVCSOffset2), and an open
    // joint between curved pieces is bridged by a straight segment.
    int Offset(double distance, CQVCurve& result) const;
    // Moves the start back along the first segment and the end on along the
    // last by the distance.
    int SelfTangentExtend(double distance);
    // Moves and mirrors work on lines, arcs, splines (by their defining
    // points) and their parallels; on a curve holding another kind they
    // return 0 and leave the curve as it was.
    int SelfMove(double dx, double dy);
    // Mirrors about the infinite line through the segment; a segment of zero
    // length mirrors nothing.
    int SelfMirror(const CQVCSLine2& axis);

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

private:
    // Replaces the segments and recomputes the stations.
    void Assign(std::vector<std::unique_ptr<CQVCurveSegment>> segments, std::vector<CString> names);
    // Every segment is straight; false for an empty curve.
    bool IsPolyline() const;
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
