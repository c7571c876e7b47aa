// The queries and joins of a curve that the reinforcement and tendons lean
// on: building by appending, closing gaps, extents and tangents, crossings
// with segments and with the curve taken on beyond its ends, the archive
// form and the debug display.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/arcs/QVMonitor.h"
#include "platform/arcs/QVTolerance.h"

namespace {

// The curve is taken this far on beyond its ends where a crossing with its
// extension is asked for: farther than any bridge model reaches.
constexpr double kExtendedReach = 1.0e8;
// A stored curve never holds more segments; a larger count is damage.
constexpr int kMaxStoredSegments = 1000000;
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

} // namespace

int CQVCurve::AddCurveSegmentNotCheck(CQVCurveSegment* segment, const CString& name)
{
    return AddCurveSegment(segment, name, 1);
}

void CQVCurve::UnionCurve(const CQVCurve& other)
{
    if (&other == this) {
        const CQVCurve copy(other);
        UnionCurve(copy);
        return;
    }
    for (int i = 0; i < other.GetSegmentCount(); ++i) {
        AddCurveSegment(other.GetSegment_copy(i), other.m_names[static_cast<size_t>(i)], 1);
    }
}

int CQVCurve::MakeContinuous(double tolerance)
{
    const double eps = GetDistanceEpsilon();
    int closed = 0;
    std::vector<std::unique_ptr<CQVCurveSegment>> segments;
    std::vector<CString> names;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        std::unique_ptr<CQVCurveSegment> segment(m_segments[i]->Clone());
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
        segments.push_back(std::move(segment));
        names.push_back(m_names[i]);
    }
    if (closed > 0) {
        Assign(std::move(segments), std::move(names));
    }
    return closed;
}

CDblRect CQVCurve::Extent() const
{
    CDblRect rect;
    bool any = false;
    for (const auto& segment : m_segments) {
        for (const CDblPoint& point : BoundingPoints(*segment)) {
            Widen(rect, any, point);
        }
    }
    return rect;
}

int CQVCurve::IsPointOnCurve(const CDblPoint& point, double tolerance) const
{
    CDblPoint nearest;
    const double distance = ShortestDistance(point, nearest);
    return distance >= 0 && distance <= (tolerance < 0 ? GetDistanceEpsilon() : tolerance) ? 1 : 0;
}

CDblPoint CQVCurve::StartTangent() const
{
    if (IsEmpty()) {
        return {};
    }
    double t0 = 0, t1 = 0;
    m_segments.front()->ParaRange(t0, t1);
    return m_segments.front()->TangentAtPara(t0);
}

CDblPoint CQVCurve::EndTangent() const
{
    if (IsEmpty()) {
        return {};
    }
    double t0 = 0, t1 = 0;
    m_segments.back()->ParaRange(t0, t1);
    return m_segments.back()->TangentAtPara(t1);
}

double CQVCurve::ShortestDistance_Extend(const CDblPoint& point) const
{
    CDblPoint nearest;
    const double onCurve = ShortestDistance(point, nearest);
    if (onCurve < 0) {
        return onCurve;
    }
    return std::min({onCurve, RayDistance(point, StartPoint(), -StartTangent()),
                     RayDistance(point, EndPoint(), EndTangent())});
}

int CQVCurve::TangentLine(const CDblPoint& point, CQVCSLine2& line) const
{
    if (!IsPointOnCurve(point)) {
        return 0;
    }
    CQVCSLine2 second;
    bool joint = false;
    return TangentLineWithoutPointCheck(point, line, second, joint);
}

int CQVCurve::Intersect(const CQVCurveSegment& segment, std::vector<CDblPoint>& points) const
{
    CQVCurve single;
    single.AddCurveSegment(segment.Clone(), segment.GetName(), 1);
    return Intersect(single, points);
}

int CQVCurve::ExtendIntersectWithExtendedLine(const CQVCSLine2& line, int kind, std::vector<CDblPoint>& points) const
{
    if (IsEmpty()) {
        return 0;
    }
    CQVCurve extended;
    const CDblPoint start = StartPoint();
    const CDblPoint end = EndPoint();
    if (StartTangent().Length() > 0) {
        extended.AddCurveSegment(new CQVCSLine2(CString(), start - StartTangent() * kExtendedReach, start), CString(),
                                 1);
    }
    extended.UnionCurve(*this);
    if (EndTangent().Length() > 0) {
        extended.AddCurveSegment(new CQVCSLine2(CString(), end, end + EndTangent() * kExtendedReach), CString(), 1);
    }
    return extended.IntersectWithExtendedLine(line, kind, points, 1, nullptr);
}

int CQVCurve::Extend(const CQVCurve& target, int type, CQVCurve& result) const
{
    result = *this;
    if (IsEmpty()) {
        return 0;
    }
    const bool atStart = type == QVCS_EXTEND_START;
    const CDblPoint origin = atStart ? StartPoint() : EndPoint();
    const CDblPoint direction = atStart ? -StartTangent() : EndTangent();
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
    std::vector<std::unique_ptr<CQVCurveSegment>> segments;
    std::vector<CString> names;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        segments.emplace_back(m_segments[i]->Clone());
        names.push_back(m_names[i]);
    }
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
    result.Assign(std::move(segments), std::move(names));
    result.SetName(m_strName);
    return 1;
}

int CQVCurve::InnerCurveCURVE(const CQVCurve& first, const CQVCurve& second, CQVCurve& part) const
{
    part.Clear();
    std::vector<CDblPoint> a, b;
    if (!Intersect(first, a) || !Intersect(second, b)) {
        return 0;
    }
    return InnerCurveBetweenPoints(a.front(), b.front(), part);
}

void CQVCurve::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kArchiveVersion << m_strName << GetSegmentCount();
        for (const auto& segment : m_segments) {
            std::unique_ptr<CQVCurveSegment> copy(segment->Clone());
            copy->Serialize(ar);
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
    if (count < 0 || count > kMaxStoredSegments) {
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    }
    CQVCurve read;
    read.SetName(name);
    for (int i = 0; i < count; ++i) {
        read.AddCurveSegment(CQVCurveSegment::Load(ar), CString(), 1);
    }
    *this = std::move(read);
}

void CQVCurve::Monitor(int mode, double tolerance, int refresh) const
{
    QVMonitorAddCurve(*this, mode, tolerance, refresh);
}
