// How much solid material a straight line through a sub-section crosses:
// the solid height along a vertical line, the width along a horizontal one,
// and the solid pieces themselves. The loops' crossings with the probe line
// go into one table ordered along the line; consecutive crossings bound the
// candidate pieces, and a candidate is solid when its midpoint lies in a
// solid polygon and in no hole.
#include <algorithm>
#include <map>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/subsection/SubSectionLocks.h"
#include "platform/common/CompareTools.h"
#include "platform/numerics/CDblRect.h"
#include "platform/numerics/CLine2.h"
#include "platform/numerics/NumericsTolerance.h"
#include "platform/routines/QVAlgorTempl.h"
#include "platform/shapes/PolygonServices.h"

namespace {

using Pieces = std::vector<std::pair<double, double>>;

constexpr double kSubSectionSolidPartsProbeReach = 1e9;
constexpr double kSubSectionSolidPartsIntersectionTolerance = 1e-6;
// Outline points this close to a straight run belong to it.
constexpr double kSubSectionSolidPartsRunTolerance = 0.01;
// The run test's box and edge tolerances.
constexpr double kBoxTolerance = 0.01;
constexpr double kSubSectionSolidPartsEdgeTolerance = 0.001;
// Polygons of more points are cut down to the edges near the piece first.
constexpr std::size_t kFewPoints = 10;
// GetSolidHeightAt's probe runs from y = 0 to this; it is taken as a line.
constexpr double kHeightProbeTop = 1000;

enum class Containment { kRunTest, kInsideTests };

struct Probe {
    CLine2 line;
    bool vertical = true;
    double at = 0;
};

Probe VerticalProbe(double x) { return {CLine2(x, -kSubSectionSolidPartsProbeReach, x, kSubSectionSolidPartsProbeReach), true, x}; }

Probe HorizontalProbe(double y) { return {CLine2(-kSubSectionSolidPartsProbeReach, y, kSubSectionSolidPartsProbeReach, y), false, y}; }

CDblPoint PointOf(const CVnPoint2DEx& point) { return CDblPoint(point.x, point.y); }

CDblPoint PointOf(const CVnPoint2D& point) { return CDblPoint(point.x, point.y); }

// The loop's straight segments, collinear runs merged; the closing segment
// continues the last one where it runs on in the same line.
std::vector<CLine2> MergedSegments(const std::vector<CVnPoint2DEx>& points) {
    std::vector<CLine2> segments;
    const std::size_t count = points.size();
    if (count < 2) return segments;
    std::size_t j = 1;
    while (j < count) {
        CLine2 segment(PointOf(points[j - 1]), PointOf(points[j]));
        std::size_t k = j + 1;
        while (k < count && CLine2(segment.m_pt1, PointOf(points[k])).IsPointOnSegment(segment.m_pt2, kSubSectionSolidPartsRunTolerance)) {
            segment.m_pt2 = PointOf(points[k]);
            ++k;
        }
        segments.push_back(segment);
        j = k;
    }
    if (count < 3) return segments;
    CLine2& last = segments.back();
    const CDblPoint first = PointOf(points.front());
    if (CLine2(last.m_pt1, first).IsPointOnSegment(last.m_pt2, kSubSectionSolidPartsRunTolerance)) {
        last.m_pt2 = first;
    } else {
        segments.emplace_back(PointOf(points.back()), first);
    }
    return segments;
}

std::vector<CDblPoint> LoopCrossings(const std::vector<CLine2>& segments, const Probe& probe) {
    std::vector<CDblPoint> crossings;
    for (const CLine2& segment : segments) {
        const double across1 = probe.vertical ? segment.m_pt1.x : segment.m_pt1.y;
        const double across2 = probe.vertical ? segment.m_pt2.x : segment.m_pt2.y;
        if (IsEqualEps(across1, probe.at) && IsEqualEps(across2, probe.at)) {
            crossings.push_back(segment.m_pt1);
            crossings.push_back(segment.m_pt2);
            continue;
        }
        ScopedTolerance distance(EqualDistance, kSubSectionSolidPartsIntersectionTolerance);
        ScopedTolerance point(CDblPoint::s_epsilon, kSubSectionSolidPartsIntersectionTolerance);
        CDblPoint crossing;
        if (segment.Intersection(probe.line, crossing, 0)) crossings.push_back(crossing);
    }
    const double eps = QVAlgorTempl::GetQVAlgor_EPS();
    std::stable_sort(crossings.begin(), crossings.end(), [&](const CDblPoint& a, const CDblPoint& b) {
        return probe.vertical ? IsLessEps(a.y, b.y, eps) : IsLessEps(a.x, b.x, eps);
    });
    std::vector<CDblPoint> distinct;
    for (const CDblPoint& crossing : crossings) {
        if (!distinct.empty() && IsEqualEps(crossing.x, distinct.back().x) &&
            IsEqualEps(crossing.y, distinct.back().y))
            continue;
        distinct.push_back(crossing);
    }
    return distinct;
}

// The run test: the midpoint of candidate (a, b) against one polygon, with a
// box check first and, for a polygon of many points, only the edges near
// the piece.
bool RunTest(const CVnPolygon2D& polygon, const CDblPoint& middle, const CDblPoint& a, const CDblPoint& b) {
    const std::vector<CVnPoint2D>& points = polygon.m_vecPoint;
    if (points.empty()) return false;
    ScopedTolerance rectTolerance(CDblRect::s_epsilon, kBoxTolerance);
    double minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
    for (const CVnPoint2D& point : points) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    const CDblRect window(a.x - kSubSectionSolidPartsEdgeTolerance, maxY + kBoxTolerance, b.x + kSubSectionSolidPartsEdgeTolerance, minY - kSubSectionSolidPartsEdgeTolerance);
    if (!window.PtInRect(middle) || !CDblRect(minX, maxY, maxX, minY).PtInRect(middle)) return false;
    const double windowLeft = std::min(window.left, window.right);
    const double windowRight = std::max(window.left, window.right);
    std::vector<CLine2> kept;
    const std::size_t count = points.size();
    for (std::size_t i = 1; i <= count && count > 1; ++i) {
        const CLine2 edge(PointOf(points[i - 1]), PointOf(points[i % count]));
        if (std::max(edge.m_pt1.x, edge.m_pt2.x) < windowLeft || std::min(edge.m_pt1.x, edge.m_pt2.x) > windowRight)
            continue;
        if (edge.IsPointOnSegment(middle, kSubSectionSolidPartsEdgeTolerance)) return true;
        kept.push_back(edge);
    }
    const CVnPoint2D probePoint(middle.x, middle.y);
    if (count <= kFewPoints || kept.empty()) return IsPointInsidePolygon(polygon, probePoint);
    CVnPolygon2D reduced;
    reduced.m_bSolid = polygon.m_bSolid;
    for (const CLine2& edge : kept) {
        for (const CDblPoint& end : {edge.m_pt1, edge.m_pt2}) {
            if (!reduced.m_vecPoint.empty() &&
                Distance(PointOf(reduced.m_vecPoint.back()), end) <= kSubSectionSolidPartsEdgeTolerance)
                continue;
            reduced.m_vecPoint.emplace_back(end.x, end.y);
        }
    }
    return IsPointInsidePolygon(reduced.m_vecPoint.size() > 2 ? reduced : polygon, probePoint);
}

bool IsSolidPiece(const std::vector<CVnPolygon2D>& polygons, const CDblPoint& a, const CDblPoint& b,
                  Containment test) {
    const CDblPoint middle = (a + b) / 2;
    bool inSolid = false;
    for (const CVnPolygon2D& polygon : polygons) {
        const CVnPoint2D point(middle.x, middle.y);
        bool inside = false;
        if (test == Containment::kRunTest) {
            inside = RunTest(polygon, middle, a, b);
        } else {
            inside = polygon.m_bSolid ? IsInnerPolygon(polygon, point) : IsInnerHolePolygon(polygon, point);
        }
        if (!inside) continue;
        if (!polygon.m_bSolid) return false;
        inSolid = true;
    }
    return inSolid;
}

// The solid pieces between consecutive crossings; two crossings bound one
// piece without a test.
std::vector<CLine2> SolidPieces(const std::vector<CDblPoint>& crossings, const std::vector<CVnPolygon2D>& polygons,
                                Containment test) {
    std::vector<CLine2> pieces;
    if (crossings.size() < 2) return pieces;
    if (crossings.size() == 2) return {CLine2(crossings[0], crossings[1])};
    for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
        if (IsSolidPiece(polygons, crossings[k], crossings[k + 1], test))
            pieces.emplace_back(crossings[k], crossings[k + 1]);
    }
    return pieces;
}

int CodeOf(std::size_t pieces) { return pieces == 0 ? -1 : (pieces == 1 ? 0 : 1); }

double TotalLength(const std::vector<CLine2>& pieces) {
    double total = 0;
    for (const CLine2& piece : pieces) total += piece.Length();
    return total;
}

// The crossings of every loop of the sub-section along the probe, each
// place once: a later crossing at the same distance from the probe's start
// replaces the earlier.
std::vector<CDblPoint> CrossingTable(const CVND_SubSection& subSection, const Probe& probe) {
    std::map<double, CDblPoint> table;
    for (int i = 0; i < subSection.GetEdgeCount(); ++i) {
        std::vector<CVnPoint2DEx> points;
        bool solid = true;
        subSection.GetEdgeLineData(i, points, solid, nullptr);
        for (const CDblPoint& crossing : LoopCrossings(MergedSegments(points), probe))
            table[Distance(crossing, probe.line.m_pt1)] = crossing;
    }
    std::vector<CDblPoint> crossings;
    crossings.reserve(table.size());
    for (const auto& [key, crossing] : table) crossings.push_back(crossing);
    return crossings;
}

}  // namespace

int CVND_SubSection::GetSolidPartHeight(double x, double& height) const {
    const int key = RoundClosestByPrecision(x);
    {
        std::shared_lock<std::shared_mutex> guard(subsection_locks::SolidHeights(this));
        const auto found = m_mapSolidHeight.find(key);
        if (found != m_mapSolidHeight.end()) {
            height = found->second.height;
            return found->second.code;
        }
    }
    const std::vector<CLine2> pieces =
        SolidPieces(CrossingTable(*this, VerticalProbe(x)), CopyPolygons(), Containment::kRunTest);
    height = TotalLength(pieces);
    const int code = CodeOf(pieces.size());
    std::unique_lock<std::shared_mutex> guard(subsection_locks::SolidHeights(this));
    m_mapSolidHeight[key] = SolidHeight{height, code};
    return code;
}

int CVND_SubSection::GetSolidPartWidth(double y, double& width, int* count) const {
    const int key = RoundClosestByPrecision(y);
    {
        std::shared_lock<std::shared_mutex> guard(subsection_locks::SolidWidths(this));
        const auto found = m_mapSolidWidth.find(key);
        if (found != m_mapSolidWidth.end()) {
            width = found->second.width;
            if (count) *count = found->second.count;
            return found->second.code;
        }
    }
    const std::vector<CLine2> pieces =
        SolidPieces(CrossingTable(*this, HorizontalProbe(y)), CopyPolygons(), Containment::kRunTest);
    width = TotalLength(pieces);
    const int pieceCount = static_cast<int>(pieces.size());
    if (count) *count = pieceCount;
    const int code = CodeOf(pieces.size());
    std::unique_lock<std::shared_mutex> guard(subsection_locks::SolidWidths(this));
    m_mapSolidWidth[key] = SolidWidth{width, pieceCount, code};
    return code;
}

void CVND_SubSection::GetSolidSegmentHor(double y, Pieces* segments) const {
    if (!segments) return;
    segments->clear();
    const std::vector<CDblPoint> crossings = CrossingTable(*this, HorizontalProbe(y));
    if (crossings.size() == 1) segments->emplace_back(crossings.front().x, crossings.front().x);
    for (const CLine2& piece : SolidPieces(crossings, CopyPolygons(), Containment::kRunTest))
        segments->emplace_back(piece.m_pt1.x, piece.m_pt2.x);
    if (!CVNM_SynModel::export_midas_model() || !m_pSectionInst) return;
    // The export takes the section by the x of its highest solid point.
    std::map<double, double> xByY;
    for (int i = 0; i < m_pSectionInst->GetSubSectionCount(); ++i) {
        const CVND_SubSection* part = m_pSectionInst->GetSubSection(i);
        if (!part) continue;
        for (const CVnPolygon2D& polygon : part->CopyPolygons()) {
            if (!polygon.m_bSolid) continue;
            for (const CVnPoint2D& point : polygon.m_vecPoint) xByY[point.y] = point.x;
        }
    }
    if (xByY.empty()) return;
    const double x = xByY.rbegin()->second;
    *segments = {{x, x}};
}

void CVND_SubSection::GetSolidSegmentVer(double x, Pieces* segments) const {
    if (!segments) return;
    segments->clear();
    const std::vector<CDblPoint> crossings = CrossingTable(*this, VerticalProbe(x));
    for (const CLine2& piece : SolidPieces(crossings, CopyPolygons(), Containment::kInsideTests))
        segments->emplace_back(piece.m_pt1.y, piece.m_pt2.y);
}

int CVND_SubSection::GetSolidHeightAt(double& height, const std::vector<CLine2>& segments,
                                      const std::vector<CVnPolygon2D>& polygons, double x, bool solid,
                                      bool usePolygons) {
    height = 0;
    std::vector<CLine2> onLine;
    std::vector<CDblPoint> found;
    const CLine2 probe(x, 0, x, kHeightProbeTop);
    for (const CLine2& segment : segments) {
        if (IsEqualEps(segment.m_pt1.x, x) && IsEqualEps(segment.m_pt2.x, x)) {
            onLine.push_back(segment);
            continue;
        }
        CDblPoint crossing;
        if (segment.Intersection(probe, crossing, 2)) found.push_back(crossing);
    }
    if (solid && onLine.size() == 1 && found.size() < 3) onLine.clear();
    std::vector<CDblPoint> points;
    for (const CDblPoint& point : found) {
        if (!points.empty() && IsEqualEps(point.x, points.back().x) && IsEqualEps(point.y, points.back().y)) continue;
        points.push_back(point);
    }
    const auto byY = [](const CDblPoint& a, const CDblPoint& b) { return IsLessEps(a.y, b.y); };
    const auto insidePolygons = [&](const CDblPoint& middle) {
        return IsInnerPolygon2DList(polygons, CVnPoint2D(middle.x, middle.y));
    };
    if (!onLine.empty() && !usePolygons) {
        for (const CLine2& segment : onLine) {
            points.push_back(segment.m_pt1);
            points.push_back(segment.m_pt2);
        }
        std::stable_sort(points.begin(), points.end(), byY);
        height = Distance(points.front(), points.back());
        return 1;
    }
    if (points.size() < 2) return -1;
    std::stable_sort(points.begin(), points.end(), byY);
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const CDblPoint middle = (points[k] + points[k + 1]) / 2;
        const bool onSegment = std::any_of(onLine.begin(), onLine.end(), [&](const CLine2& segment) {
            return segment.IsPointOnSegment(middle, kSubSectionSolidPartsRunTolerance);
        });
        if (onSegment || insidePolygons(middle)) height += Distance(points[k], points[k + 1]);
    }
    return onLine.empty() ? 0 : 1;
}
