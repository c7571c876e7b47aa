// Spatial points, lengths and distances along a bar, signed offsets from
// reference lines and their renaming.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveServices.h"
#include "platform/common/CompareTools.h"
#include "platform/numerics/CLine2.h"
#include "platform/routines/QVAlgorTempl.h"

using namespace curve_line_tools;

namespace {

double AlgorithmTolerance() { return QVAlgorTempl::GetQVAlgor_EPS(); }

// The values of the curve at x; a curve that has none takes its end's (or
// else its start's) y when that end lies within 1.0 of x.
std::vector<double> ValuesAt(const CQVCurve& curve, double x) {
    std::vector<double> values;
    curve.EvaluateY(x, values);
    if (!values.empty() || curve.IsEmpty()) return values;
    if (IsEqualEps(curve.EndPoint().x, x, kAtCurveEnd))
        values.push_back(curve.EndPoint().y);
    else if (IsEqualEps(curve.StartPoint().x, x, kAtCurveEnd))
        values.push_back(curve.StartPoint().y);
    return values;
}

// The angle between two directions, 0 to pi.
double AngleBetween(const CDblPoint& a, const CDblPoint& b) {
    double difference = std::fabs(std::atan2(a.y, a.x) - std::atan2(b.y, b.x));
    if (difference > std::numbers::pi) difference = 2 * std::numbers::pi - difference;
    return difference;
}

double NearestSegmentRule(const std::vector<CDblPoint3>& polyline, const CDblPoint3& point) {
    const double eps = AlgorithmTolerance();
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k + 1 < polyline.size(); ++k) {
        const double distance = DistanceToSegment3D(polyline[k], polyline[k + 1], point);
        if (k == 0 || IsLessEps(distance, best, eps)) {
            best = distance;
            nearest = k;
        }
    }
    const CDblPoint3& start = polyline[nearest];
    const CDblPoint3& end = polyline[nearest + 1];
    const double length = (end - start).Length();
    if (nearest == 0) {
        if (IsGreaterEps((point - end).Length(), length, eps)) return 0;
        return AlongSegmentDistance3D(start, end, point);
    }
    double before = 0;
    for (std::size_t k = 0; k < nearest; ++k) before += (polyline[k + 1] - polyline[k]).Length();
    const bool last = nearest + 2 == polyline.size();
    if (last && IsGreaterEps((point - start).Length(), length, eps)) return before;
    return before + AlongSegmentDistance3D(start, end, point);
}

}  // namespace

int GetSpatialPoints(const CQVCurve& elevation, const CQVCurve& plan, double x, std::vector<CDblPoint3>& out) {
    const std::vector<double> heights = ValuesAt(elevation, x);
    const std::vector<double> sides = ValuesAt(plan, x);
    if (heights.empty() || sides.empty()) return 0;
    for (std::size_t i = 0; i < std::min(heights.size(), sides.size()); ++i) out.emplace_back(x, heights[i], sides[i]);
    return 1;
}

int GetSpatialPoint(const CQVCurve& elevation, const CQVCurve& plan, double x, CDblPoint3& out) {
    std::vector<CDblPoint3> points;
    if (!GetSpatialPoints(elevation, plan, x, points)) return 0;
    out = points.front();
    return 1;
}

double PolylineLength3D(const std::vector<CDblPoint3>& points) {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
    return length;
}

int GetDistanceAlongPolyline(const std::vector<CDblPoint3>& polyline, const CDblPoint3& point, double& distance) {
    if (polyline.empty()) return 0;
    double before = 0;
    for (std::size_t k = 0; k + 1 < polyline.size(); ++k) {
        if (ClassifyPointOnSegment(polyline[k], polyline[k + 1], point) == 0) {
            distance = before + (point - polyline[k]).Length();
            return 1;
        }
        before += (polyline[k + 1] - polyline[k]).Length();
    }
    if (polyline.size() < 2) {
        distance = before;
        return 1;
    }
    if (ClassifyPointOnSegment(polyline[0], polyline[1], point) == -1) {
        distance = 0;
    } else if (ClassifyPointOnSegment(polyline[polyline.size() - 2], polyline.back(), point) == 1) {
        distance = before;
    } else {
        distance = NearestSegmentRule(polyline, point);
    }
    return 1;
}

int ClassifyPointOnSegment(const CDblPoint3& p0, const CDblPoint3& p1, const CDblPoint3& q) {
    if (IsLessEps((q - p0).Length(), kNearSegmentEnd) || IsLessEps((q - p1).Length(), kNearSegmentEnd)) return 0;
    const CDblPoint3 u = q - p0;
    const CDblPoint3 v = p1 - p0;
    const double h = u.Length();
    const double r = v.Length();
    if (IsEqualEps(r * h, 0)) return -2;
    const double dot = u.Dot(v);
    double theta = 0;
    if (IsEqualEps(r * h, dot, kNearSegmentEnd))
        theta = 0;
    else if (IsEqualEps(r * h, -dot, kNearSegmentEnd))
        theta = std::numbers::pi;
    else
        theta = std::acos(std::clamp(dot / (r * h), -1.0, 1.0));
    if (theta == 0) return IsGreaterEps(h, r + kNearSegmentEnd) ? 1 : 0;
    if (theta != std::numbers::pi) {
        if (!IsLessEps(std::sin(theta) * h, kNearSegmentEnd)) return -2;
        if (theta < std::numbers::pi / 2) return IsGreaterEps(h, r + kNearSegmentEnd) ? 1 : 0;
    }
    return IsLessEps(h, 1.0) ? 0 : -1;
}

double DistanceToSegment3D(const CDblPoint3& p0, const CDblPoint3& p1, const CDblPoint3& q) {
    const CDblPoint3 v = p1 - p0;
    const double squared = v.SquaredLength();
    if (squared <= 0) return (q - p0).Length();
    const double eps = AlgorithmTolerance();
    double t = (q - p0).Dot(v) / squared;
    if (t <= 0 || IsEqualEps(t, 0, eps)) t = 0;
    if (t >= 1 || IsEqualEps(t, 1, eps)) t = 1;
    return (q - (p0 + v * t)).Length();
}

double AlongSegmentDistance3D(const CDblPoint3& p0, const CDblPoint3& p1, const CDblPoint3& q) {
    const double d = DistanceToSegment3D(p0, p1, q);
    return std::sqrt(std::max(0.0, (q - p0).SquaredLength() - d * d));
}

double CalcRefLineOffset(const CDblPoint& point, const CQVCurve& line, int vertical, int signedDistance,
                         int density) {
    if (signedDistance) {
        const double distance = SignedDistanceToCurve(point, line, density);
        return vertical ? distance : -distance;
    }
    CDblPoint crossing;
    if (!GetRefLineCrossing(point, vertical ? std::numbers::pi / 2 : 0.0, line, crossing, 0)) return 0;
    return vertical ? point.y - crossing.y : point.x - crossing.x;
}

int GetRefLineCrossing(const CDblPoint& point, double angle, const CQVCurve& curve, CDblPoint& out, int extend) {
    const CDblPoint reach = CDblPoint(std::cos(angle), std::sin(angle)) * kCrossingReach;
    std::vector<CDblPoint> crossings;
    if (extend) {
        CQVCurve across;
        MakeLineCurve(across, point - reach, point + reach, CString());
        IntersectCurves(curve, across, crossings);
    } else {
        qv::Intersect(curve, CQVCSLine2(CString(), point - reach, point + reach), crossings);
    }
    if (crossings.empty()) return 0;
    out = crossings.front();
    return 1;
}

double SignedDistanceToCurve(const CDblPoint& point, const CQVCurve& curve, int density) {
    std::vector<CDblPoint> points;
    SampleCurvePoints(curve, points, density);
    if (points.size() < 2) return 0;
    std::size_t nearest = 0;
    double best = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double distance = DistanceToSegment2D(points[i], points[i + 1], point);
        if (i == 0 || IsLessEps(distance, best)) {
            best = distance;
            nearest = i;
        }
    }
    const int side = CLine2(points[nearest], points[nearest + 1]).WhichSide(point, kOnSideLine);
    if (side == 0) return 0;
    return side * DistanceToPolyline2D(point, points);
}

double DistanceToPolyline2D(const CDblPoint& point, const std::vector<CDblPoint>& points) {
    if (points.empty()) return 0;
    if (points.size() == 1) return point.DistanceTo(points.front());
    const double eps = AlgorithmTolerance();
    double best = std::numeric_limits<double>::max();
    bool perpendicular = false;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const CDblPoint& a = points[i];
        const CDblPoint& b = points[i + 1];
        const bool pastStart = IsGreaterEqualEps((point - a).Dot(b - a), 0, eps);
        const bool beforeEnd = IsGreaterEqualEps((point - b).Dot(a - b), 0, eps);
        const bool foot = pastStart && beforeEnd;
        const double distance = foot ? CLine2(a, b).Distance(point) : point.DistanceTo(pastStart ? b : a);
        if (i == 0 || IsLessEps(distance, best, eps)) {
            best = distance;
            perpendicular = foot;
        }
    }
    if (perpendicular) return best;
    std::size_t vertex = 0;
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t v = 0; v < points.size(); ++v) {
        const double distance = point.DistanceTo(points[v]);
        if (v == 0 || IsLessEps(distance, nearest, eps)) {
            nearest = distance;
            vertex = v;
        }
    }
    if (vertex == 0) return CLine2(points[0], points[1]).Distance(point);
    if (vertex + 1 == points.size()) return CLine2(points[vertex - 1], points[vertex]).Distance(point);
    const CDblPoint toPoint = point - points[vertex];
    const double toAfter = AngleBetween(toPoint, points[vertex + 1] - points[vertex]);
    const double toBefore = AngleBetween(toPoint, points[vertex - 1] - points[vertex]);
    if (IsLessEqualEps(toAfter, toBefore, eps)) return CLine2(points[vertex - 1], points[vertex]).Distance(point);
    return CLine2(points[vertex], points[vertex + 1]).Distance(point);
}

double DistanceToSegment2D(const CDblPoint& p0, const CDblPoint& p1, const CDblPoint& q) {
    const CDblPoint v = p1 - p0;
    const double squared = v.Dot(v);
    if (IsEqualEps(squared, 0)) return q.DistanceTo(p0);
    double t = (q - p0).Dot(v) / squared;
    if (IsLessEqualEps(t, 0)) t = 0;
    if (IsGreaterEqualEps(t, 1)) t = 1;
    return q.DistanceTo(p0 + v * t);
}

void ReplaceRefLineName(CString& name, double& offset, const std::map<CString, CString>& renames) {
    const auto found = renames.find(name);
    if (found == renames.end() || found->second.IsEmpty()) return;
    const CString& target = found->second;
    const int marker = target.Find(kRenameMarker);
    if (marker < 0) {
        name = target;
        return;
    }
    CString number = target.Mid(marker + static_cast<int>(std::strlen(kRenameMarker)));
    number.Trim();
    name = target.Left(marker);
    offset += std::atof(number.GetString());
}

int FindNearestRefLine(const CDblPoint& point, const std::vector<std::pair<CString, const CQVCurve*>>& candidates,
                       int vertical, CString& name, double& offset) {
    const double eps = AlgorithmTolerance();
    double best = std::numeric_limits<double>::max();
    const std::pair<CString, const CQVCurve*>* chosen = nullptr;
    double chosenOffset = 0;
    for (const auto& candidate : candidates) {
        if (!candidate.second || candidate.second->GetSegmentCount() == 0) continue;
        const double value = CalcRefLineOffset(point, *candidate.second, vertical, 1, 0);
        if (!std::isfinite(value) || !IsLessEps(std::fabs(value), best, eps)) continue;
        best = std::fabs(value);
        chosen = &candidate;
        chosenOffset = value;
    }
    if (!chosen) return 0;
    name = chosen->first;
    offset = chosenOffset;
    return 1;
}
