// The edits and cut-outs of a curve: offsets, extensions, moves, mirrors and
// the parts between two points or two values.
#include <algorithm>
#include <cmath>

#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCSOffset2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/arcs/QVTolerance.h"
#include "platform/numerics/CLine2.h"

namespace {

CLine2 LineOf(const CQVCurveSegment& segment)
{
    CLine2 line;
    static_cast<const CQVCSLine2&>(segment).GetInfo(line);
    return line;
}

// Where two neighbouring offset lines meet: their crossing, or the end of
// the first when they run on straight (or fold back onto each other).
CDblPoint MitrePoint(const CLine2& before, const CLine2& after)
{
    CDblPoint crossing;
    return before.Intersection(after, crossing, 3) ? crossing : before.m_pt2;
}

CDblPoint Mirrored(const CDblPoint& point, const CDblPoint& origin, const CDblPoint& unit)
{
    const CDblPoint relative = point - origin;
    return origin + unit * (2 * relative.Dot(unit)) - relative;
}

const CQVCSArc2* AsArc(const CQVCurveSegment& segment) { return dynamic_cast<const CQVCSArc2*>(&segment); }

// Null for a kind that cannot be moved.
std::unique_ptr<CQVCurveSegment> MovedSegment(const CQVCurveSegment& segment, double dx, double dy)
{
    const CDblPoint shift(dx, dy);
    if (const CQVCSArc2* arc = AsArc(segment)) {
        return std::make_unique<CQVCSArc2>(arc->GetName(), arc->GetCenter() + shift, arc->GetRadius(),
                                           arc->GetStartAngle(), arc->GetSweep());
    }
    if (const auto* spline = dynamic_cast<const CQVCSBSpline2*>(&segment)) {
        return std::unique_ptr<CQVCurveSegment>(spline->Mapped([&](const CDblPoint& point) { return point + shift; },
                                                               [](const CDblPoint& direction) { return direction; }));
    }
    if (const auto* offset = dynamic_cast<const CQVCSOffset2*>(&segment)) {
        std::unique_ptr<CQVCurveSegment> base = MovedSegment(offset->GetBase(), dx, dy);
        return base ? std::make_unique<CQVCSOffset2>(*base, offset->GetDistance()) : nullptr;
    }
    if (!dynamic_cast<const CQVCSLine2*>(&segment)) return nullptr;
    CLine2 line = LineOf(segment);
    line.SelfMove(dx, dy);
    return std::make_unique<CQVCSLine2>(segment.GetName(), line.m_pt1, line.m_pt2);
}

// A mirror image runs the other way round: the angle theta of a direction
// becomes 2 alpha - theta for an axis at alpha, and the sweep changes sign.
std::unique_ptr<CQVCurveSegment> MirroredSegment(const CQVCurveSegment& segment, const CDblPoint& origin,
                                                 const CDblPoint& unit)
{
    if (const CQVCSArc2* arc = AsArc(segment)) {
        const double alpha = std::atan2(unit.y, unit.x);
        return std::make_unique<CQVCSArc2>(arc->GetName(), Mirrored(arc->GetCenter(), origin, unit),
                                           arc->GetRadius(), 2 * alpha - arc->GetStartAngle(), -arc->GetSweep());
    }
    if (const auto* spline = dynamic_cast<const CQVCSBSpline2*>(&segment)) {
        const CDblPoint none;
        return std::unique_ptr<CQVCurveSegment>(
            spline->Mapped([&](const CDblPoint& point) { return Mirrored(point, origin, unit); },
                           [&](const CDblPoint& direction) { return Mirrored(direction, none, unit); }));
    }
    // The mirror image runs the other way round, so its left is the
    // original's right.
    if (const auto* offset = dynamic_cast<const CQVCSOffset2*>(&segment)) {
        std::unique_ptr<CQVCurveSegment> base = MirroredSegment(offset->GetBase(), origin, unit);
        return base ? std::make_unique<CQVCSOffset2>(*base, -offset->GetDistance()) : nullptr;
    }
    if (!dynamic_cast<const CQVCSLine2*>(&segment)) return nullptr;
    const CLine2 line = LineOf(segment);
    return std::make_unique<CQVCSLine2>(segment.GetName(), Mirrored(line.m_pt1, origin, unit),
                                        Mirrored(line.m_pt2, origin, unit));
}

// The arc's parallel at the distance to the left of its running sense:
// towards the centre for a counter-clockwise arc. Null when the radius
// would not stay positive.
CQVCSArc2* OffsetArc(const CQVCSArc2& arc, double distance)
{
    const double radius = arc.GetRadius() - (arc.GetSweep() < 0 ? -distance : distance);
    if (radius <= GetDistanceEpsilon()) {
        return nullptr;
    }
    return new CQVCSArc2(arc.GetName(), arc.GetCenter(), radius, arc.GetStartAngle(), arc.GetSweep());
}

} // namespace

void CQVCurve::Assign(std::vector<std::unique_ptr<CQVCurveSegment>> segments, std::vector<CString> names)
{
    Clear();
    for (size_t i = 0; i < segments.size(); ++i) {
        AddCurveSegment(segments[i].release(), names[i], 1);
    }
}

bool CQVCurve::IsPolyline() const
{
    return !IsEmpty() && std::all_of(m_segments.begin(), m_segments.end(), [](const auto& segment) {
        return dynamic_cast<const CQVCSLine2*>(segment.get()) != nullptr;
    });
}

namespace {

bool IsLinesAndArcs(const CQVCurve& curve)
{
    if (curve.IsEmpty()) {
        return false;
    }
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        const CQVCurveSegment* segment = curve.GetSegment(i);
        if (!dynamic_cast<const CQVCSLine2*>(segment) && !AsArc(*segment)) {
            return false;
        }
    }
    return true;
}

// The unit tangent at the start (end) of the curve's first (last) segment.
CDblPoint EndDirection(const CQVCurve& curve, bool atStart)
{
    const CQVCurveSegment* segment = curve.GetSegment(atStart ? 0 : curve.GetSegmentCount() - 1);
    double t0 = 0, t1 = 0;
    segment->ParaRange(t0, t1);
    return segment->TangentAtPara(atStart ? t0 : t1);
}

int OffsetAnyKind(const CQVCurve& curve, const std::vector<CString>& curveNames, double distance, CQVCurve& result)
{
    const double eps = GetDistanceEpsilon();
    std::vector<std::unique_ptr<CQVCurveSegment>> pieces;
    std::vector<CString> names;
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        const CQVCurveSegment& segment = *curve.GetSegment(i);
        if (segment.Length() <= eps) {
            continue;
        }
        if (const CQVCSArc2* arc = AsArc(segment)) {
            CQVCSArc2* offset = OffsetArc(*arc, distance);
            if (!offset) {
                return 0;
            }
            pieces.emplace_back(offset);
        } else if (dynamic_cast<const CQVCSLine2*>(&segment)) {
            const CLine2 line = LineOf(segment).OffsetLeft(distance);
            pieces.emplace_back(new CQVCSLine2(segment.GetName(), line.m_pt1, line.m_pt2));
        } else {
            pieces.emplace_back(new CQVCSOffset2(segment, distance));
        }
        names.push_back(curveNames[static_cast<size_t>(i)]);
    }
    // Straight neighbours meet at their mitre; every other open joint is
    // bridged.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        auto* before = dynamic_cast<CQVCSLine2*>(pieces[i].get());
        auto* after = dynamic_cast<CQVCSLine2*>(pieces[i + 1].get());
        if (before && after && before->GetEnd().DistanceTo(after->GetStart()) > eps) {
            CLine2 first, second;
            before->GetInfo(first);
            after->GetInfo(second);
            const CDblPoint corner = MitrePoint(first, second);
            *before = CQVCSLine2(before->GetName(), first.m_pt1, corner);
            *after = CQVCSLine2(after->GetName(), corner, second.m_pt2);
        }
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0 && result.EndPoint().DistanceTo(pieces[i]->StartPoint()) > eps) {
            result.AddCurveSegment(new CQVCSLine2(CString(), result.EndPoint(), pieces[i]->StartPoint()), CString(),
                                   1);
        }
        result.AddCurveSegment(pieces[i].release(), names[i], 1);
    }
    result.SetName(curve.GetName());
    return result.IsEmpty() ? 0 : 1;
}

} // namespace

int CQVCurve::Offset(double distance, CQVCurve& result) const
{
    result.Clear();
    if (!IsPolyline()) {
        return IsEmpty() ? 0 : OffsetAnyKind(*this, m_names, distance, result);
    }
    const double eps = GetDistanceEpsilon();
    std::vector<CLine2> lines;
    std::vector<CString> names;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const CLine2 line = LineOf(*m_segments[i]);
        if (line.Length() > eps) {
            lines.push_back(line.OffsetLeft(distance));
            names.push_back(m_names[i]);
        }
    }
    if (lines.empty()) {
        return 0;
    }
    // A closed outline is mitred at its closing joint too.
    const bool closed = lines.size() > 2 && StartPoint().DistanceTo(EndPoint()) <= eps;
    std::vector<CDblPoint> corners;
    corners.push_back(closed ? MitrePoint(lines.back(), lines.front()) : lines.front().m_pt1);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        corners.push_back(MitrePoint(lines[i], lines[i + 1]));
    }
    corners.push_back(closed ? corners.front() : lines.back().m_pt2);
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        result.AddCurveSegment(new CQVCSLine2(names[i], corners[i], corners[i + 1]), names[i], 1);
    }
    result.SetName(m_strName);
    return 1;
}

int CQVCurve::SelfTangentExtend(double distance)
{
    if (!IsPolyline()) {
        if (!IsLinesAndArcs(*this)) {
            return 0;
        }
        const CDblPoint start = StartPoint();
        const CDblPoint end = EndPoint();
        const CDblPoint before = EndDirection(*this, true);
        const CDblPoint after = EndDirection(*this, false);
        std::vector<std::unique_ptr<CQVCurveSegment>> segments;
        std::vector<CString> names;
        for (size_t i = 0; i < m_segments.size(); ++i) {
            segments.emplace_back(m_segments[i]->Clone());
            names.push_back(m_names[i]);
        }
        if (auto* first = dynamic_cast<CQVCSLine2*>(segments.front().get())) {
            *first = CQVCSLine2(first->GetName(), start - before * distance, first->GetEnd());
        } else {
            segments.emplace(segments.begin(), new CQVCSLine2(CString(), start - before * distance, start));
            names.emplace(names.begin());
        }
        if (auto* last = dynamic_cast<CQVCSLine2*>(segments.back().get())) {
            *last = CQVCSLine2(last->GetName(), last->GetStart(), end + after * distance);
        } else {
            segments.emplace_back(new CQVCSLine2(CString(), end, end + after * distance));
            names.emplace_back();
        }
        Assign(std::move(segments), std::move(names));
        return 1;
    }
    std::vector<CLine2> lines;
    for (const auto& segment : m_segments) {
        lines.push_back(LineOf(*segment));
    }
    lines.front().LengthenStart(distance);
    lines.back().LengthenEnd(distance);
    std::vector<std::unique_ptr<CQVCurveSegment>> segments;
    for (size_t i = 0; i < lines.size(); ++i) {
        segments.emplace_back(new CQVCSLine2(m_segments[i]->GetName(), lines[i].m_pt1, lines[i].m_pt2));
    }
    Assign(std::move(segments), m_names);
    return 1;
}

int CQVCurve::SelfMove(double dx, double dy)
{
    if (IsEmpty()) {
        return 0;
    }
    std::vector<std::unique_ptr<CQVCurveSegment>> segments;
    for (const auto& segment : m_segments) {
        segments.push_back(MovedSegment(*segment, dx, dy));
        if (!segments.back()) return 0;
    }
    Assign(std::move(segments), m_names);
    return 1;
}

int CQVCurve::SelfMirror(const CQVCSLine2& axis)
{
    const CDblPoint unit = axis.Direction().Unit();
    if (IsEmpty() || unit.Length() <= 0) {
        return 0;
    }
    std::vector<std::unique_ptr<CQVCurveSegment>> segments;
    for (const auto& segment : m_segments) {
        segments.push_back(MirroredSegment(*segment, axis.GetStart(), unit));
        if (!segments.back()) return 0;
    }
    Assign(std::move(segments), m_names);
    return 1;
}

int CQVCurve::InnerCurveBetweenPoints(const CDblPoint& first, const CDblPoint& second, CQVCurve& part) const
{
    part.Clear();
    if (IsEmpty()) {
        return 0;
    }
    const double a = LengthFromPointWithoutPointCheck(first);
    const double b = LengthFromPointWithoutPointCheck(second);
    const double from = std::min(a, b);
    const double to = std::max(a, b);
    if (to - from <= GetDistanceEpsilon()) {
        return 0;
    }
    CQVCurve tail;
    if (!TrimLength(QVCS_TRIM_KEEP_END, from, tail) || !tail.TrimLength(QVCS_TRIM_KEEP_START, to - from, part)) {
        part.Clear();
        return 0;
    }
    part.SetName(m_strName);
    return 1;
}

int CQVCurve::InnerCurveX(double x1, double x2, CQVCurve& part) const { return InnerCurveBand(true, x1, x2, part); }

int CQVCurve::InnerCurveY(double y1, double y2, CQVCurve& part) const { return InnerCurveBand(false, y1, y2, part); }

int CQVCurve::InnerCurveBand(bool alongX, double from, double to, CQVCurve& part) const
{
    CQVCurve result;
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    const double eps = GetDistanceEpsilon();
    const CDblPoint across = alongX ? CDblPoint(0, 1) : CDblPoint(1, 0);
    const auto origin = [alongX](double value) { return alongX ? CDblPoint(value, 0) : CDblPoint(0, value); };
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const CQVCurveSegment& segment = *m_segments[i];
        double t0 = 0, t1 = 0;
        segment.ParaRange(t0, t1);
        std::vector<double> cuts{t0, t1};
        for (const double value : {low, high}) {
            for (const double t : segment.CrossLine(origin(value), across)) {
                if (t > t0 && t < t1) {
                    cuts.push_back(t);
                }
            }
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double a = cuts[k];
            const double b = cuts[k + 1];
            if (b - a <= 1e-12 * std::max(1.0, t1 - t0)) {
                continue;
            }
            const CDblPoint middle = segment.ParaPoint((a + b) / 2);
            const double coordinate = alongX ? middle.x : middle.y;
            if (coordinate >= low - eps && coordinate <= high + eps) {
                result.AddCurveSegment(segment.SubSegment(a, b), m_names[i], 1);
            }
        }
    }
    result.SetName(m_strName);
    part = std::move(result);
    return part.IsEmpty() ? 0 : 1;
}
