// The edits and cut-outs of a curve: offsets, extensions, moves, mirrors and
// the parts between two points or two values.
#include <algorithm>
#include <cmath>

#include "platform/arcs/CQVCSLine2.h"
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

int CQVCurve::Offset(double distance, CQVCurve& result) const
{
    result.Clear();
    if (!IsPolyline()) {
        return 0;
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
        return 0;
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
    if (!IsPolyline()) {
        return 0;
    }
    std::vector<std::unique_ptr<CQVCurveSegment>> segments;
    for (const auto& segment : m_segments) {
        CLine2 line = LineOf(*segment);
        line.SelfMove(dx, dy);
        segments.emplace_back(new CQVCSLine2(segment->GetName(), line.m_pt1, line.m_pt2));
    }
    Assign(std::move(segments), m_names);
    return 1;
}

int CQVCurve::SelfMirror(const CQVCSLine2& axis)
{
    const CDblPoint unit = axis.Direction().Unit();
    if (!IsPolyline() || unit.Length() <= 0) {
        return 0;
    }
    std::vector<std::unique_ptr<CQVCurveSegment>> segments;
    for (const auto& segment : m_segments) {
        const CLine2 line = LineOf(*segment);
        segments.emplace_back(new CQVCSLine2(segment->GetName(), Mirrored(line.m_pt1, axis.GetStart(), unit),
                                             Mirrored(line.m_pt2, axis.GetStart(), unit)));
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
