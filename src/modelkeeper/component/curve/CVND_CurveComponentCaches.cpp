// The caches a curve component refreshes after its installation: its
// elevation lines and the tangent records of a polyline control line.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <tbb/parallel_invoke.h>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/curve/NodeOutlines.h"
#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/common/CompareTools.h"
#include "platform/numerics/CArc2.h"
#include "platform/numerics/CLine2.h"
#include "platform/shapes/CVnRect2D.h"

namespace {

// The records beside a key point lie a quarter turn to the right of the
// line's direction.
constexpr double kQuarterTurnRight = -1.5707963;
// Lines that turn by less than this (radians) run straight on.
constexpr double kStraightAngle = 1e-4;

void Refresh(CachedLine& line, std::vector<CDblPoint> points) {
    line.m_vecPoints = std::move(points);
    SetCurvePoints(line.m_Curve, line.m_vecPoints, true);
}

CDblPoint Plan(const CVND_KeyPoint& key) { return {key.m_point.x, key.m_point.y}; }

// The end of the line from the start towards the next point, turned to its
// right about the start, at the height.
CDblPoint3 BesidePoint(const CDblPoint& start, const CDblPoint& next, double height) {
    return CDblPoint3(CLine2(start, next).Rotate(kQuarterTurnRight).m_pt2, height);
}

}  // namespace

void CVND_CurveComponent::UpdateCacheData() {
    // Each task reads the nodes and their sections and writes only its own
    // caches; the top and bottom lines, which visit every node, share one
    // reading of the nodes' rectangles.
    const double precision = compare_tools::m_precision;
    const auto refreshed = [this, precision](CachedLine& line, void (CVND_CurveComponent::*get)(std::vector<CDblPoint>&) const) {
        const compare_tools::precision_guard tolerance(precision);
        std::vector<CDblPoint> points;
        (this->*get)(points);
        Refresh(line, std::move(points));
    };
    const std::vector<NodeOutline> outlines = ReadNodeOutlines(m_vecCompNode, NodeReading::EveryThread);
    const auto lineOf = [precision](CachedLine& line, std::vector<CDblPoint> points) {
        const compare_tools::precision_guard tolerance(precision);
        Refresh(line, std::move(points));
    };
    tbb::parallel_invoke([&] { lineOf(m_TopLineCache, TopLineOf(outlines)); },
                         [&] { lineOf(m_BotLineCache, BottomLineOf(outlines)); },
                         [&] {
                             refreshed(m_LeftLineCache, &CVND_CurveComponent::GetLeftLine_LM);
                             refreshed(m_RightLineCache, &CVND_CurveComponent::GetRightLine_LM);
                             const compare_tools::precision_guard tolerance(precision);
                             CalcTangentCache();
                         });
}

void CVND_CurveComponent::UpdateCenterlineCacheData() {
    Refresh(m_CenterLineCache, CentreLineOf(m_vecCompNode, NodeReading::EveryThread));
}

// At an inner key point where the line bends and a section stands, the
// record is the centre of the corner's arc: the corner is smoothed over
// sin(phi) times the section's width, no further than the nearer
// neighbouring key point.
int CVND_CurveComponent::CalcTangentCache() {
    m_vecTangentCache.clear();
    const CVND_Curve& line = m_CtrlLine.m_Curve;
    const std::vector<CVND_KeyPoint>& keys = line.m_vecPoint;
    if (!CVNM_SynModel::steel_ctrl_line_tangent() || line.m_strCurveType != "points" || keys.size() < 2) return 0;
    const size_t last = keys.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        TangentCacheItem& item = m_vecTangentCache.emplace_back();
        const CDblPoint3& point = keys[i].m_point;
        item.m_nKey = TangentCacheKey(point.x);
        if (i == last) {
            item.m_ptPoint = BesidePoint(Plan(keys[i - 1]), Plan(keys[i]), point.z);
            continue;
        }
        item.m_ptPoint = BesidePoint(Plan(keys[i]), Plan(keys[i + 1]), point.z);
        if (i == 0) continue;
        const double station = line.GetLengthByPoint(point);
        const CVND_SectionInst* section = GetSectionInstByDist(station);
        if (!section) continue;
        const CLine2 before(Plan(keys[i - 1]), Plan(keys[i]));
        const CLine2 after(Plan(keys[i]), Plan(keys[i + 1]));
        const double phi = before.Angle(after);
        if (IsEqualEps(phi, 0, kStraightAngle)) continue;
        const double room = std::min(station - line.GetLengthByPoint(keys[i - 1].m_point),
                                     line.GetLengthByPoint(keys[i + 1].m_point) - station);
        CVnRect2D rect;
        section->GetRect2D(rect);
        const double width = rect.GetMaxX() - rect.GetMinX();
        double offset = std::sin(phi) * width;
        double reach = width;
        if (IsGreaterEps(offset, room)) {
            offset = room;
            reach = room / std::sin(phi);
        }
        const CArc2 corner(before, after, std::cos(phi / 2) * reach);
        item.m_ptPoint = CDblPoint3(corner.m_ptCenter, point.z);
        item.m_dOffset = offset;
    }
    return 1;
}
