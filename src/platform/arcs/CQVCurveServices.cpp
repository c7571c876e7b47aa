#include "platform/arcs/CQVCurveServices.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/arcs/QVMonitor.h"
#include "platform/arcs/QVTolerance.h"

namespace {

// The curve is taken this far on beyond its ends where a crossing with its
// extension is asked for: farther than any bridge model reaches.
constexpr double kExtendedReach = 1.0e8;
// A stored curve or spline never holds more; a larger count is damage.
constexpr int kMaxStoredCount = 1000000;
constexpr int kArchiveVersion = 1;

void Widen(CDblRect& rect, bool& any, const CDblPoint& point)
{
    if (!any) {
        rect = CDblRect(point.x, point.y, point.x, point.y);
        any = true;
        return;
    }
    rect.left = std::min(rect.left, point.x);
    rect.right = std::max(rect.right, point.x);
    rect.bottom = std::min(rect.bottom, point.y);
    rect.top = std::max(rect.top, point.y);
}

// The points of a segment that bound it: its ends, and for an arc the
// quarter points its sweep passes; other kinds are sampled.
std::vector<CDblPoint> BoundingPoints(const CQVCurveSegment& segment)
{
    std::vector<CDblPoint> points{segment.StartPoint(), segment.EndPoint()};
    if (const auto* arc = dynamic_cast<const CQVCSArc2*>(&segment)) {
        const double from = std::min(arc->GetStartAngle(), arc->GetStartAngle() + arc->GetSweep());
        const double to = std::max(arc->GetStartAngle(), arc->GetStartAngle() + arc->GetSweep());
        const double quarter = std::numbers::pi / 2;
        for (double angle = std::ceil(from / quarter) * quarter; angle <= to; angle += quarter) {
            points.push_back(arc->GetCenter() + CDblPoint(std::cos(angle), std::sin(angle)) * arc->GetRadius());
        }
    } else if (!dynamic_cast<const CQVCSLine2*>(&segment)) {
        double t0 = 0, t1 = 0;
        segment.ParaRange(t0, t1);
        const int pieces = 8 * std::max(1, segment.PieceCount());
        for (int i = 1; i < pieces; ++i) {
            points.push_back(segment.ParaPoint(t0 + (t1 - t0) * i / pieces));
        }
    }
    return points;
}

// Distance from the point to the ray from the origin along the unit
// direction, or infinity when the point lies behind the origin.
double RayDistance(const CDblPoint& point, const CDblPoint& origin, const CDblPoint& direction)
{
    const CDblPoint relative = point - origin;
    if (direction.Length() <= 0 || relative.Dot(direction) <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    return std::fabs(direction.Cross(relative));
}

std::vector<std::unique_ptr<CQVCurveSegment>> Copies(const CQVCurve& curve, std::vector<CString>& names)
{
    std::vector<std::unique_ptr<CQVCurveSegment>> segments;
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        segments.emplace_back(curve.GetSegment_copy(i));
        names.push_back(curve.GetSegment(i)->GetName());
    }
    return segments;
}

void Rebuild(CQVCurve& curve, std::vector<std::unique_ptr<CQVCurveSegment>> segments, const std::vector<CString>& names)
{
    curve.Clear();
    for (size_t i = 0; i < segments.size(); ++i) {
        curve.AddCurveSegment(segments[i].release(), names[i], 1);
    }
}

void CheckCount(CArchive& ar, int count)
{
    if (count < 0 || count > kMaxStoredCount) {
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    }
}

} // namespace

namespace qv {

int GetType(const CQVCurveSegment& segment)
{
    if (dynamic_cast<const CQVCSLine2*>(&segment)) {
        return QV_CURVE_SEGMENT_LINE;
    }
    if (dynamic_cast<const CQVCSArc2*>(&segment)) {
        return QV_CURVE_SEGMENT_ARC;
    }
    if (dynamic_cast<const CQVCSBSpline2*>(&segment)) {
        return QV_CURVE_SEGMENT_BSPLINE;
    }
    return QV_CURVE_SEGMENT_OTHER;
}

CQVCurveSegment* Extend(const CQVCurveSegment& segment, double length, int atStart)
{
    if (const auto* line = dynamic_cast<const CQVCSLine2*>(&segment)) {
        const CDblPoint unit = line->Direction().Unit();
        if (unit.Length() <= 0) {
            return nullptr;
        }
        return atStart ? new CQVCSLine2(line->GetName(), line->GetStart() - unit * length, line->GetEnd())
                       : new CQVCSLine2(line->GetName(), line->GetStart(), line->GetEnd() + unit * length);
    }
    if (const auto* arc = dynamic_cast<const CQVCSArc2*>(&segment)) {
        if (arc->GetRadius() <= 0 || arc->GetSweep() == 0) {
            return nullptr;
        }
        const double sense = arc->GetSweep() < 0 ? -1 : 1;
        const double sweep =
            sense * std::min(std::fabs(arc->GetSweep()) + length / arc->GetRadius(), 2 * std::numbers::pi);
        const double added = std::fabs(sweep) - std::fabs(arc->GetSweep());
        const double start = atStart ? arc->GetStartAngle() - sense * added : arc->GetStartAngle();
        return new CQVCSArc2(arc->GetName(), arc->GetCenter(), arc->GetRadius(), start, sweep);
    }
    return nullptr;
}

void Store(CArchive& ar, const CQVCurveSegment& segment)
{
    const int type = GetType(segment);
    if (type == QV_CURVE_SEGMENT_OTHER) {
        AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    }
    ar << type << segment.GetName();
    if (const auto* line = dynamic_cast<const CQVCSLine2*>(&segment)) {
        ar << line->GetStart() << line->GetEnd();
    } else if (const auto* arc = dynamic_cast<const CQVCSArc2*>(&segment)) {
        ar << arc->GetCenter() << arc->GetRadius() << arc->GetStartAngle() << arc->GetSweep();
    } else if (const auto* spline = dynamic_cast<const CQVCSBSpline2*>(&segment)) {
        CDblPointArray points;
        spline->GetInfo(points);
        CDblPoint startTangent, endTangent;
        spline->GetEndTangents(startTangent, endTangent);
        double from = 0, to = 0;
        spline->ParaRange(from, to);
        ar << points.GetSize();
        for (const CDblPoint& point : points) {
            ar << point;
        }
        ar << startTangent << endTangent << from << to;
    }
}

CQVCurveSegment* Load(CArchive& ar)
{
    int type = -1;
    CString name;
    ar >> type >> name;
    if (type == QV_CURVE_SEGMENT_LINE) {
        CDblPoint start, end;
        ar >> start >> end;
        return new CQVCSLine2(name, start, end);
    }
    if (type == QV_CURVE_SEGMENT_ARC) {
        CDblPoint centre;
        double radius = 0, startAngle = 0, sweep = 0;
        ar >> centre >> radius >> startAngle >> sweep;
        return new CQVCSArc2(name, centre, radius, startAngle, sweep);
    }
    if (type == QV_CURVE_SEGMENT_BSPLINE) {
        int count = 0;
        ar >> count;
        CheckCount(ar, count);
        CDblPointArray points(static_cast<size_t>(count));
        for (CDblPoint& point : points) {
            ar >> point;
        }
        CDblPoint startTangent, endTangent;
        double from = 0, to = 0;
        ar >> startTangent >> endTangent >> from >> to;
        const CQVCSBSpline2 whole(name, points, startTangent, endTangent);
        return whole.SubSegment(from, to);
    }
    AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
}

void Serialize(CArchive& ar, CQVCSLine2& line)
{
    if (ar.IsStoring()) {
        Store(ar, line);
        return;
    }
    std::unique_ptr<CQVCurveSegment> read(Load(ar));
    auto* loaded = dynamic_cast<CQVCSLine2*>(read.get());
    if (!loaded) {
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    }
    line = *loaded;
}

void Serialize(CArchive& ar, CQVCurve& curve)
{
    if (ar.IsStoring()) {
        ar << kArchiveVersion << curve.GetName() << curve.GetSegmentCount();
        for (int i = 0; i < curve.GetSegmentCount(); ++i) {
            Store(ar, *curve.GetSegment(i));
        }
        return;
    }
    int version = 0;
    int count = 0;
    CString name;
    ar >> version >> name >> count;
    if (version != kArchiveVersion) {
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    }
    CheckCount(ar, count);
    CQVCurve read;
    read.SetName(name);
    for (int i = 0; i < count; ++i) {
        read.AddCurveSegment(Load(ar), CString(), 1);
    }
    curve = std::move(read);
}

int AddCurveSegmentNotCheck(CQVCurve& curve, CQVCurveSegment* segment, const CString& name)
{
    return curve.AddCurveSegment(segment, name, 1);
}

void UnionCurve(CQVCurve& curve, const CQVCurve& other)
{
    const CQVCurve copy(other);
    for (int i = 0; i < copy.GetSegmentCount(); ++i) {
        curve.AddCurveSegment(copy.GetSegment_copy(i), copy.GetSegment(i)->GetName(), 1);
    }
}

int MakeContinuous(CQVCurve& curve, double tolerance)
{
    const double eps = GetDistanceEpsilon();
    int closed = 0;
    std::vector<std::unique_ptr<CQVCurveSegment>> segments;
    std::vector<CString> names;
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        std::unique_ptr<CQVCurveSegment> segment(curve.GetSegment_copy(i));
        if (!segments.empty()) {
            const CDblPoint end = segments.back()->EndPoint();
            const double gap = end.DistanceTo(segment->StartPoint());
            if (gap > eps && gap <= tolerance) {
                ++closed;
                if (auto* line = dynamic_cast<CQVCSLine2*>(segment.get())) {
                    *line = CQVCSLine2(line->GetName(), end, line->GetEnd());
                } else {
                    segments.emplace_back(new CQVCSLine2(CString(), end, segment->StartPoint()));
                    names.emplace_back();
                }
            }
        }
        names.push_back(segment->GetName());
        segments.push_back(std::move(segment));
    }
    if (closed > 0) {
        Rebuild(curve, std::move(segments), names);
    }
    return closed;
}

CDblRect Extent(const CQVCurve& curve)
{
    CDblRect rect;
    bool any = false;
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        for (const CDblPoint& point : BoundingPoints(*curve.GetSegment(i))) {
            Widen(rect, any, point);
        }
    }
    return rect;
}

int IsPointOnCurve(const CQVCurve& curve, const CDblPoint& point, double tolerance)
{
    CDblPoint nearest;
    const double distance = curve.ShortestDistance(point, nearest);
    return distance >= 0 && distance <= (tolerance < 0 ? GetDistanceEpsilon() : tolerance) ? 1 : 0;
}

CDblPoint StartTangent(const CQVCurve& curve)
{
    const CQVCurveSegment* first = curve.GetSegment(0);
    if (!first) {
        return {};
    }
    double t0 = 0, t1 = 0;
    first->ParaRange(t0, t1);
    return first->TangentAtPara(t0);
}

CDblPoint EndTangent(const CQVCurve& curve)
{
    const CQVCurveSegment* last = curve.GetSegment(curve.GetSegmentCount() - 1);
    if (!last) {
        return {};
    }
    double t0 = 0, t1 = 0;
    last->ParaRange(t0, t1);
    return last->TangentAtPara(t1);
}

double ShortestDistance_Extend(const CQVCurve& curve, const CDblPoint& point)
{
    CDblPoint nearest;
    return ShortestDistance_Extend(curve, point, nearest);
}

double ShortestDistance_Extend(const CQVCurve& curve, const CDblPoint& point, CDblPoint& nearest)
{
    double best = curve.ShortestDistance(point, nearest);
    if (best < 0) {
        return best;
    }
    const auto tryRay = [&](const CDblPoint& origin, const CDblPoint& direction) {
        const double distance = RayDistance(point, origin, direction);
        if (distance < best) {
            best = distance;
            nearest = origin + direction * (point - origin).Dot(direction);
        }
    };
    tryRay(curve.StartPoint(), -StartTangent(curve));
    tryRay(curve.EndPoint(), EndTangent(curve));
    return best;
}

int RegularNormalLine(const CQVCurve& curve, const CDblPoint& point, CQVCSLine2& normal)
{
    return curve.NormalLine(point, normal);
}

int RelationWithPoint(const CQVCurve& curve, const CDblPoint& point)
{
    CQVCSLine2 tangent, next;
    bool joint = false;
    if (!curve.TangentLineWithoutPointCheck(point, tangent, next, joint)) {
        return 0;
    }
    // Beyond an end the foot is the end point, and the side along the end
    // tangent is that of the curve taken on.
    const double side = tangent.Direction().Cross(point - tangent.GetStart());
    return side < -GetDistanceEpsilon() ? 1 : 0;
}

int TangentLine(const CQVCurve& curve, const CDblPoint& point, CQVCSLine2& line)
{
    if (!IsPointOnCurve(curve, point)) {
        return 0;
    }
    CQVCSLine2 second;
    bool joint = false;
    return curve.TangentLineWithoutPointCheck(point, line, second, joint);
}

int Intersect(const CQVCurve& curve, const CQVCurveSegment& segment, std::vector<CDblPoint>& points)
{
    CQVCurve single;
    single.AddCurveSegment(segment.Clone(), segment.GetName(), 1);
    return curve.Intersect(single, points);
}

int ExtendIntersectWithExtendedLine(const CQVCurve& curve, const CQVCSLine2& line, int kind,
                                    std::vector<CDblPoint>& points)
{
    if (curve.IsEmpty()) {
        return 0;
    }
    CQVCurve extended;
    const CDblPoint start = curve.StartPoint();
    const CDblPoint end = curve.EndPoint();
    if (StartTangent(curve).Length() > 0) {
        extended.AddCurveSegment(new CQVCSLine2(CString(), start - StartTangent(curve) * kExtendedReach, start),
                                 CString(), 1);
    }
    UnionCurve(extended, curve);
    if (EndTangent(curve).Length() > 0) {
        extended.AddCurveSegment(new CQVCSLine2(CString(), end, end + EndTangent(curve) * kExtendedReach), CString(),
                                 1);
    }
    return extended.IntersectWithExtendedLine(line, kind, points, 1, nullptr);
}

int Extend(const CQVCurve& curve, const CQVCurve& target, int type, CQVCurve& result)
{
    result = curve;
    if (curve.IsEmpty()) {
        return 0;
    }
    const bool atStart = type == QVCS_EXTEND_START;
    const CDblPoint origin = atStart ? curve.StartPoint() : curve.EndPoint();
    const CDblPoint direction = atStart ? -StartTangent(curve) : EndTangent(curve);
    if (direction.Length() <= 0) {
        return 0;
    }
    std::vector<CDblPoint> crossings;
    const CQVCSLine2 ray(CString(), origin, origin + direction);
    target.IntersectWithExtendedLine(ray, QVCS_LINE_RAY, crossings, 0, &origin);
    if (crossings.empty()) {
        return 0;
    }
    const CDblPoint reach = crossings.front();
    if (reach.DistanceTo(origin) <= GetDistanceEpsilon()) {
        return 1;
    }
    std::vector<CString> names;
    std::vector<std::unique_ptr<CQVCurveSegment>> segments = Copies(curve, names);
    if (atStart) {
        if (auto* first = dynamic_cast<CQVCSLine2*>(segments.front().get())) {
            *first = CQVCSLine2(first->GetName(), reach, first->GetEnd());
        } else {
            segments.emplace(segments.begin(), new CQVCSLine2(CString(), reach, origin));
            names.emplace(names.begin());
        }
    } else if (auto* last = dynamic_cast<CQVCSLine2*>(segments.back().get())) {
        *last = CQVCSLine2(last->GetName(), last->GetStart(), reach);
    } else {
        segments.emplace_back(new CQVCSLine2(CString(), origin, reach));
        names.emplace_back();
    }
    Rebuild(result, std::move(segments), names);
    return 1;
}

int InnerCurveCURVE(const CQVCurve& curve, const CQVCurve& first, const CQVCurve& second, CQVCurve& part)
{
    part.Clear();
    std::vector<CDblPoint> a, b;
    if (!curve.Intersect(first, a) || !curve.Intersect(second, b)) {
        return 0;
    }
    return curve.InnerCurveBetweenPoints(a.front(), b.front(), part);
}

void Monitor(const CQVCurve& curve, int mode, double tolerance, int refresh)
{
    QVMonitorAddCurve(curve, mode, tolerance, refresh);
}

} // namespace qv
