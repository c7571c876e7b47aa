// The steps of the instance-shape calculations, crossings of curves and the
// message formatter.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <numbers>
#include <vector>

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/arcs/CQVCurveServices.h"
#include "platform/common/CompareTools.h"

using namespace curve_line_tools;

namespace {

struct Range {
    double low;
    double high;
};

Range XRange(const CQVCurve& curve) {
    const double s = curve.StartPoint().x;
    const double e = curve.EndPoint().x;
    return {std::min(s, e), std::max(s, e)};
}

Range SegmentXRange(const CQVCurveSegment& segment) {
    CQVCurve single;
    single.AddCurveSegment(segment.Clone(), CString(), 1);
    const CDblRect box = qv::Extent(single);
    return {box.left, box.right};
}

// d1 and d2 extended toward each other (start, then end) and crossed.
bool CrossExtended(const CQVCurve& moving, const CQVCurve& fixed, std::vector<CDblPoint>& out) {
    CQVCurve started, extended;
    qv::Extend(moving, fixed, QVCS_EXTEND_START, started);
    qv::Extend(started, fixed, QVCS_EXTEND_END, extended);
    fixed.Intersect(extended, out);
    return !out.empty();
}

}  // namespace

CQVCurve& ClipCurveToRange(CQVCurve& out, const CQVCurve& curve, const CQVCurve& range) {
    CopyCurvePartByX(curve, range.StartPoint().x, range.EndPoint().x, out);
    return out;
}

void CopyCurvePartByX(const CQVCurve& curve, double a, double b, CQVCurve& out) {
    out.Clear();
    if (a > b) std::swap(a, b);
    if (b - a < kSameValue) return;
    const Range whole = XRange(curve);
    const double from = whole.low - kSameValue;
    const double to = whole.high + kSameValue;
    if (b < from || a > to) return;
    out.SetName(curve.GetName());
    if (a < from && b > to) {
        out = curve;
        return;
    }
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        const CQVCurveSegment* segment = curve.GetSegment(i);
        if (!segment) continue;
        const Range own = SegmentXRange(*segment);
        const double low = own.low - kSameValue;
        const double high = own.high + kSameValue;
        if (high < a || low > b) continue;
        if (low >= a && high <= b) {
            qv::AddCurveSegmentNotCheck(out, segment->Clone(), segment->GetName());
            continue;
        }
        CQVCurve single, part;
        single.AddCurveSegment(segment->Clone(), segment->GetName(), 1);
        if (single.InnerCurveX(a, b, part)) qv::UnionCurve(out, part);
    }
}

CQVCurve& ShiftCurveBySlope(CQVCurve& out, const CQVCurve& curve, double a, double angle) {
    out = curve;
    if (IsEqualEps(angle, 0)) return out;
    out.SelfMove(0, std::tan(angle * std::numbers::pi / 180.0) * a);
    return out;
}

int IsAtCurveEnd(const CQVCurve& curve, double x, int withStart) {
    const Range range = XRange(curve);
    if (withStart) return IsGreaterEqualEps(x, range.low, kAtCurveEnd) && IsLessEps(x, range.high, kAtCurveEnd);
    return IsGreaterEps(x, range.low, kAtCurveEnd) && IsLessEqualEps(x, range.high, kAtCurveEnd);
}

bool LessByX(const CDblPoint& a, const CDblPoint& b) { return a.x < b.x; }

bool LessByX(const CDblPoint3& a, const CDblPoint3& b) { return a.x < b.x; }

int IntersectCurves(const CQVCurve& first, const CQVCurve& second, std::vector<CDblPoint>& out) {
    out.clear();
    CQVCurve d1, d2;
    CopyCurveMergingLines(first, d1);
    CopyCurveMergingLines(second, d2);
    d1.Intersect(d2, out);
    if (!out.empty()) return 1;
    if (CrossExtended(d1, d2, out)) return 1;
    if (CrossExtended(d2, d1, out)) return 1;
    CQVCurve s1, e1, s2, e2;
    ExtendCurveByTangent(s1, d1, kIntersectReach, 1);
    ExtendCurveByTangent(e1, s1, kIntersectReach, 0);
    ExtendCurveByTangent(s2, d2, kIntersectReach, 1);
    ExtendCurveByTangent(e2, s2, kIntersectReach, 0);
    e1.Intersect(e2, out);
    return out.empty() ? 0 : 1;
}

int IntersectOffsetCurves(const CQVCurve& a, const CQVCurve& b, double d1, double d2, bool byOffset, CDblPoint& out) {
    CQVCurve movedA, movedB;
    if (byOffset) {
        a.Offset(-d1, movedA);
        b.Offset(d2, movedB);
    } else {
        movedA = a;
        movedA.SelfMove(d1, 0);
        movedB = b;
        movedB.SelfMove(0, d2);
    }
    std::vector<CDblPoint> crossings;
    if (!IntersectCurves(movedB, movedA, crossings)) return 0;
    out = crossings.front();
    return 1;
}

CString FormatText(const char* format, ...) {
    if (!format) return CString();
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) {
        va_end(args);
        return CString();
    }
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    const int written = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (written != length) return CString();
    return CString(buffer.data(), length);
}
