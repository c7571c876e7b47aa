#include "modelkeeper/core/PlaneGeometryTools.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/hostlink/HostLink.h"
#include "platform/numerics/CArc2.h"

namespace {

// How far a stiffener's foot may lie off its plate.
constexpr double kPlaneGeometryToolsOnPlateTolerance = 0.01;
// A gap below this is no gap.
constexpr double kNoGap = 1e-10;
// How far an arc segment's start may lie from its first parameter's point
// before the arc is taken to run backwards in its parameter.
constexpr double kArcStartTolerance = 0.001;
// Side tolerance of the fillet's reference line, and how far the reference
// line reaches.
constexpr double kPlaneGeometryToolsSideTolerance = 0.01;
constexpr double kReferenceReach = 500000;
// Legs closer to parallel than this (sine of half their angle) have no fillet.
constexpr double kParallelLegs = 1e-12;

struct Normals {
    CDblPoint left;
    CDblPoint right;
};

// The unit normals of the base line, or false (after the message when the
// point is off the line) when no perpendicular can be laid there.
bool PrepareNormals(const CLine2& base, const CDblPoint& point, Normals& normals) {
    if (!base.IsPointOnSegment(point, kPlaneGeometryToolsOnPlateTolerance)) {
        vn_print_info(hostlink::kMessageError, "布置加劲肋不在母板上");
        return false;
    }
    const CDblPoint direction = base.Direction();
    const double length = direction.Length();
    if (length <= 0) return false;
    normals.left = CDblPoint(-direction.y, direction.x) / length;
    normals.right = CDblPoint(direction.y, -direction.x) / length;
    return true;
}

// A side line of a gapped cross: from gap/2 to gap/2 + length off the point.
CLine2 GappedSide(const CDblPoint& point, const CDblPoint& normal, double length, double gap) {
    const double reach = gap / 2 + length;
    const CLine2 whole(point, point + normal * reach);
    return CLine2(whole.Point(reach != 0 ? (gap / 2) / reach : 0), whole.m_pt2);
}

// The direction angle of a point about the origin in [0, 2*pi).
double DirectionAngle(const CDblPoint& point, const CLine2& reference) {
    const double angle = std::acos(std::clamp(point.x / point.Length(), -1.0, 1.0));
    return reference.WhichSide(point, kPlaneGeometryToolsSideTolerance) == 1 ? 2 * std::numbers::pi - angle : angle;
}

double ReduceOnce(double angle) { return angle >= 2 * std::numbers::pi ? angle - 2 * std::numbers::pi : angle; }

}  // namespace

double Get2PntsDist(const CDblPoint& first, const CDblPoint& second) { return first.DistanceTo(second); }

bool CalPerpendicularLine(const CLine2& base, const CDblPoint& point, double length, CLine2& line, int type) {
    Normals normals;
    if (!PrepareNormals(base, point, normals)) return false;
    switch (type) {
    case 1: line = CLine2(point, point + normals.left * length); break;
    case 2: line = CLine2(point, point + normals.right * length); break;
    case 3: line = CLine2(point + normals.left * length, point + normals.right * length); break;
    default: line = CLine2(point, point); break;
    }
    return true;
}

bool CalPerpendicularLine2(const CLine2& base, const CDblPoint& point, double length, std::vector<CLine2>& lines,
                           int type, int mode, double gap) {
    lines.clear();
    Normals normals;
    if (!PrepareNormals(base, point, normals)) return false;
    switch (type) {
    case 1: lines.emplace_back(point, point + normals.left * length); break;
    case 2: lines.emplace_back(point, point + normals.right * length); break;
    case 3:
        if (std::fabs(gap) < kNoGap && mode == 2) {
            lines.emplace_back(point + normals.left * length, point + normals.right * length);
        } else {
            lines.push_back(GappedSide(point, normals.left, length, gap));
            lines.push_back(GappedSide(point, normals.right, length, gap));
        }
        break;
    default: break;
    }
    return true;
}

bool EqualDistLine2Points(const CLine2& line, int count, std::vector<CDblPoint>& points) {
    if (count < 1) return false;
    points.push_back(line.m_pt1);
    for (int i = 1; i < count; ++i) points.push_back(line.Point(static_cast<double>(i) / count));
    points.push_back(line.m_pt2);
    return true;
}

bool GetDivArc2(const CQVCSArc2& arc, std::vector<CDblPoint>& points, int count) {
    if (count < 1) return false;
    double first = 0;
    double last = 0;
    arc.ParaRange(first, last);
    if (arc.StartPoint().DistanceTo(arc.ParameterizedEquation_POINT(first)) > kArcStartTolerance) {
        std::swap(first, last);
    }
    const double step = (last - first) / count;
    for (int i = 0; i < count; ++i) points.push_back(arc.ParameterizedEquation_POINT(first + step * i));
    points.push_back(arc.ParameterizedEquation_POINT(last));
    return true;
}

bool GetDivArc2(const CArc2& arc, std::vector<CDblPoint>& points, int count) {
    const CQVCSArc2 segment(CString(), arc.m_ptCenter, arc.m_dRadius, arc.StartAngle(), arc.Sweep());
    return GetDivArc2(segment, points, count);
}

bool GetArcParameter(const CDblPoint& p0, const CDblPoint& p1, const CDblPoint& p2, const CDblPoint& p3,
                     double radius, CDblPoint& center, double& startAngle, double& endAngle) {
    const CDblPoint shift = p2 - p0;
    const CDblPoint leg1 = p1 - shift;
    const CDblPoint corner = p2 - shift;
    const CDblPoint leg3 = p3 - shift;
    if (leg1.Length() <= 0 || leg3.Length() <= 0) return false;
    const CLine2 reference(corner, corner + CDblPoint(-kReferenceReach, 0));
    const double angle1 = DirectionAngle(leg1, reference);
    const double angle3 = DirectionAngle(leg3, reference);
    const double halfSine = std::sin((angle1 - angle3) / 2);
    if (std::fabs(halfSine) < kParallelLegs) return false;
    const double middle = (angle1 + angle3) / 2;
    startAngle = ReduceOnce(angle1 + std::numbers::pi / 2);
    endAngle = ReduceOnce(angle3 + 3 * std::numbers::pi / 2);
    center = CDblPoint(std::cos(middle) * radius / halfSine + shift.x, std::sin(middle) * radius / halfSine + shift.y);
    return true;
}

void SortNodesOnQVCurveByXValue(std::vector<CDblPoint>& points) {
    std::stable_sort(points.begin(), points.end(), [](const CDblPoint& a, const CDblPoint& b) { return a.x < b.x; });
}

void SortNodesOnQVCurveByYValue(std::vector<CDblPoint>& points) {
    std::stable_sort(points.begin(), points.end(), [](const CDblPoint& a, const CDblPoint& b) { return a.y < b.y; });
}

char* CStringToCharArray(CString text) {
    const std::string& bytes = text.str();
    char* array = new char[bytes.size() + 1];
    std::memcpy(array, bytes.c_str(), bytes.size() + 1);
    return array;
}

void AppendCurveSegments(CQVCurve& destination, const CQVCurve& source) {
    for (int i = 0; i < source.GetSegmentCount(); ++i) {
        if (CQVCurveSegment* segment = source.GetSegment_copy(i)) destination.AddCurveSegment(segment, CString(), 1);
    }
}

int GetCurveLinePoints(const CQVCurve& curve, std::vector<CDblPoint>& points) {
    points.clear();
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        const auto* line = dynamic_cast<const CQVCSLine2*>(curve.GetSegment(i));
        if (!line) continue;
        if (points.empty()) points.push_back(line->GetStart());
        points.push_back(line->GetEnd());
    }
    return curve.GetSegmentCount();
}

void GetCurveLines(const CQVCurve& curve, std::vector<CLine2>& lines) {
    lines.clear();
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        const auto* segment = dynamic_cast<const CQVCSLine2*>(curve.GetSegment(i));
        if (!segment) continue;
        CLine2 line;
        segment->GetInfo(line);
        lines.push_back(line);
    }
}

void SetCurvePoints(CQVCurve& curve, const std::vector<CDblPoint>& points, bool merge) {
    if (merge) {
        MakeMergedPolylineCurve(curve, points);
        return;
    }
    MakePolylineCurve(curve, points);
}

void SetCurveLines(CQVCurve& curve, const std::vector<CLine2>& lines) {
    curve.Clear();
    for (const CLine2& line : lines) curve.AddCurveSegment(new CQVCSLine2("line", line.m_pt1, line.m_pt2), CString(), 1);
}
