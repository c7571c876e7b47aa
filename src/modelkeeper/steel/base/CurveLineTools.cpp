// Sampling, merging and building of curves.
#include "modelkeeper/steel/base/CurveLineTools.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveServices.h"
#include "platform/common/CompareTools.h"
#include "platform/numerics/CArc2.h"
#include "platform/numerics/CLine2.h"
#include "platform/numerics/NumericsCount.h"

using namespace curve_line_tools;

namespace {

// Other kinds of segment are sampled every this many along their length.
constexpr double kOtherKindStep = 100.0;
// An arc's start lies this close to its first parameter's point when the
// parameter runs with the arc.
constexpr double kArcStartMatch = 0.001;

int ArcParts(double sweepDegrees, double length, int density) {
    if (density > 0) return density;
    // A 60° arc converted from radians measures 59.99999...°: the counts
    // forgive such a shortfall rather than lose a part.
    const int bySweep = TruncatedCount(std::fabs(sweepDegrees * (density == 0 ? 0.5 : 10.0)));
    const int byLength = TruncatedCount(length / (density == 0 ? 500.0 : 100.0));
    return std::max(3, density == 0 ? std::max(bySweep, byLength) : std::min(bySweep, byLength));
}

void SampleArc(const CQVCSArc2& arc, std::vector<CDblPoint>& out, int density) {
    CArc2 info;
    arc.GetInfo(info);
    const int parts = ArcParts(info.Sweep() * 180.0 / std::numbers::pi, arc.Length(), density);
    double t0 = 0, t1 = 0;
    arc.GetParameterRange(t0, t1);
    double step = (t1 - t0) / parts;
    if (arc.StartPoint().DistanceTo(arc.ParameterizedEquation_POINT(t0)) > kArcStartMatch) {
        std::swap(t0, t1);
        step = -step;
    }
    std::vector<CDblPoint> points;
    for (int j = 0; j <= parts; ++j) points.push_back(arc.ParameterizedEquation_POINT(t0 + j * step));
    if (!out.empty() && out.back() == points.back()) std::reverse(points.begin(), points.end());
    for (const CDblPoint& point : points) AppendDistinctPoint(point, out);
}

void SampleOther(const CQVCurveSegment& segment, std::vector<CDblPoint>& out) {
    AppendDistinctPoint(segment.StartPoint(), out);
    const int steps = TruncatedCount(segment.Length() / kOtherKindStep);
    for (int j = 1; j <= steps - 1; ++j) AppendDistinctPoint(segment.PointAtLength(j * kOtherKindStep), out);
    AppendDistinctPoint(segment.EndPoint(), out);
}

double LineAngle(const CQVCSLine2* line) {
    if (!line) return std::numbers::pi;
    CLine2 info;
    line->GetInfo(info);
    return info.Angle();
}

int DistinctValues(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    int count = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i == 0 || !IsEqualEps(values[i], values[i - 1], kSameValue)) ++count;
    }
    return count;
}

}  // namespace

void SampleCurvePoints(const CQVCurve& curve, std::vector<CDblPoint>& out, int density) {
    out.clear();
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        const CQVCurveSegment* segment = curve.GetSegment(i);
        if (!segment) continue;
        if (const auto* line = dynamic_cast<const CQVCSLine2*>(segment)) {
            AppendDistinctPoint(line->GetStart(), out);
            AppendDistinctPoint(line->GetEnd(), out);
        } else if (const auto* arc = dynamic_cast<const CQVCSArc2*>(segment)) {
            SampleArc(*arc, out, density);
        } else {
            SampleOther(*segment, out);
        }
    }
}

void AppendDistinctPoint(const CDblPoint& point, std::vector<CDblPoint>& points) {
    if (points.empty() || points.back() != point) points.push_back(point);
}

void CopyCurveMergingLines(const CQVCurve& source, CQVCurve& target) {
    target.Clear();
    if (source.GetSegmentCount() <= 2) {
        target = source;
        return;
    }
    std::vector<CDblPoint> chain;
    const int count = source.GetSegmentCount();
    for (int i = 0; i < count; ++i) {
        const CQVCurveSegment* segment = source.GetSegment(i);
        if (!segment) continue;
        chain.push_back(segment->StartPoint());
        if (dynamic_cast<const CQVCSLine2*>(segment)) {
            if (i == count - 1) chain.push_back(segment->EndPoint());
            continue;
        }
        AppendMergedLineSegments(chain, target);
        chain.clear();
        target.AddCurveSegment(segment->Clone(), CString(), 1);
    }
    if (!chain.empty()) AppendMergedLineSegments(chain, target);
    target.SetName(source.GetName());
}

// A chain of one point (a curve that starts with an arc, or two arcs in a
// row) would give a straight segment of no length: it adds nothing.
void AppendMergedLineSegments(std::vector<CDblPoint>& chain, CQVCurve& target) {
    if (chain.size() < 2) return;
    std::vector<double> heights;
    for (const CDblPoint& point : chain) heights.push_back(point.y);
    if (DistinctValues(heights) == 1) {
        target.AddCurveSegment(new CQVCSLine2("line", chain.front(), chain.back()), CString(), 1);
        return;
    }
    std::size_t start = 0;
    while (start + 1 < chain.size()) {
        std::size_t end = start + 1;
        for (std::size_t k = end + 1; k < chain.size(); ++k) {
            if (!CLine2(chain[start], chain[k]).IsPointOnSegment(chain[end], kOnMergedSegment)) break;
            end = k;
        }
        target.AddCurveSegment(new CQVCSLine2("line", chain[start], chain[end]), CString(), 1);
        start = end;
    }
}

void MergeCurveLineSegments(CQVCurve& curve) {
    CQVCurve rebuilt;
    rebuilt.SetName(curve.GetName());
    std::vector<std::unique_ptr<CQVCSLine2>> run;
    std::vector<CString> runNames;
    const auto flush = [&]() {
        if (run.size() >= 2) {
            // A segment of no length inside a run has no direction to
            // continue or break it: it is dropped.
            for (std::size_t i = run.size(); i-- > 0;) {
                if (run.size() > 1 && run[i] && run[i]->Length() <= 0) {
                    run.erase(run.begin() + static_cast<std::ptrdiff_t>(i));
                    runNames.erase(runNames.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
        }
        if (run.size() >= 2) {
            const std::size_t before = run.size();
            MergeCollinearLines(run);
            if (run.size() != before) runNames.assign(run.size(), CString());
        }
        for (std::size_t i = 0; i < run.size(); ++i) {
            if (run[i]) rebuilt.AddCurveSegment(run[i].release(), runNames[i], 1);
        }
        run.clear();
        runNames.clear();
    };
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        std::unique_ptr<CQVCurveSegment> segment(curve.GetSegment_copy(i));
        if (!segment) continue;
        if (auto* line = dynamic_cast<CQVCSLine2*>(segment.get())) {
            segment.release();
            run.emplace_back(line);
            runNames.push_back(CString());
            continue;
        }
        flush();
        rebuilt.AddCurveSegment(segment.release(), CString(), 1);
    }
    flush();
    curve = std::move(rebuilt);
}

void MergeCollinearLines(std::vector<std::unique_ptr<CQVCSLine2>>& lines) {
    std::vector<std::unique_ptr<CQVCSLine2>> merged;
    std::size_t first = 0;
    while (first < lines.size()) {
        std::size_t last = first;
        const double angle = LineAngle(lines[first].get());
        while (last + 1 < lines.size() && IsEqualEps(LineAngle(lines[last + 1].get()), angle, -1)) ++last;
        if (last == first) {
            merged.push_back(lines[first] ? std::make_unique<CQVCSLine2>(*lines[first]) : nullptr);
        } else {
            const CQVCSLine2* from = nullptr;
            const CQVCSLine2* to = nullptr;
            for (std::size_t k = first; k <= last; ++k) {
                if (!lines[k]) continue;
                if (!from) from = lines[k].get();
                to = lines[k].get();
            }
            merged.push_back(from ? std::make_unique<CQVCSLine2>(CString(), from->GetStart(), to->GetEnd()) : nullptr);
        }
        first = last + 1;
    }
    if (merged.size() != lines.size()) lines = std::move(merged);
}

void MakePolylineCurve(CQVCurve& curve, const std::vector<CDblPoint>& points) {
    curve.Clear();
    for (std::size_t i = 1; i < points.size(); ++i) {
        curve.AddCurveSegment(new CQVCSLine2(CString(), points[i - 1], points[i]), CString(), 1);
    }
}

void MakeMergedPolylineCurve(CQVCurve& curve, const std::vector<CDblPoint>& points) {
    CQVCurve rebuilt;
    rebuilt.SetName(curve.GetName());
    // Piece k joins points k and k + 1. A piece of no length is dropped, as
    // merging drops it from a run, unless no piece has any length: then the
    // first one stays alone.
    std::vector<std::size_t> pieces;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        if (!(points[k].DistanceTo(points[k + 1]) <= 0)) pieces.push_back(k);
    }
    if (pieces.empty() && points.size() >= 2) pieces.push_back(0);
    const auto angleOf = [&](std::size_t piece) { return CLine2(points[piece], points[piece + 1]).Angle(); };
    std::size_t first = 0;
    while (first < pieces.size()) {
        const double angle = angleOf(pieces[first]);
        std::size_t last = first;
        while (last + 1 < pieces.size() && IsEqualEps(angleOf(pieces[last + 1]), angle, -1)) ++last;
        rebuilt.AddCurveSegment(new CQVCSLine2(CString(), points[pieces[first]], points[pieces[last] + 1]), CString(), 1);
        first = last + 1;
    }
    curve = std::move(rebuilt);
}

CQVCurve* NewPolylineCurve(const std::vector<CDblPoint>& points) {
    if (points.size() < 2) return nullptr;
    auto* curve = new CQVCurve;
    for (std::size_t i = 1; i < points.size(); ++i) {
        CString name;
        name.Format("%d", static_cast<int>(i - 1));
        curve->AddCurveSegment(new CQVCSLine2(name, points[i - 1], points[i]), name, 1);
    }
    return curve;
}

CQVCurve* NewLineCurve(const CDblPoint& p1, const CDblPoint& p2, const CString& name) {
    auto* curve = new CQVCurve;
    MakeLineCurve(*curve, p1, p2, name);
    return curve;
}

void MakeLineCurve(CQVCurve& out, const CDblPoint& p1, const CDblPoint& p2, const CString& name) {
    out.Clear();
    out.AddCurveSegment(new CQVCSLine2("A", p1, p2), "A", 1);
    out.SetName(name);
}

void ExtendCurveByTangent(CQVCurve& out, const CQVCurve& source, double length, int atStart) {
    out = source;
    const int index = atStart ? 0 : source.GetSegmentCount() - 1;
    const CQVCurveSegment* end = source.GetSegment(index);
    const std::unique_ptr<CQVCurveSegment> test(end ? qv::Extend(*end, length, atStart) : nullptr);
    if (!test) return;
    CQVCurve extended;
    extended.SetName(source.GetName());
    if (atStart) {
        const CDblPoint start = source.StartPoint();
        extended.AddCurveSegment(new CQVCSLine2("EX", start - qv::StartTangent(source) * length, start), "EX", 1);
        qv::UnionCurve(extended, source);
    } else {
        const CDblPoint finish = source.EndPoint();
        extended = source;
        extended.AddCurveSegment(new CQVCSLine2("EX", finish, finish + qv::EndTangent(source) * length), "EX", 1);
    }
    out = std::move(extended);
}
