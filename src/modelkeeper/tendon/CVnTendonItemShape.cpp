// The instance shapes of a tendon item: the elevation and plan curve of
// every layout from its bends and reference lines, cut at its couplers.
#include <cmath>
#include <vector>

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "modelkeeper/tendon/CVnTendonItem.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/common/CompareTools.h"

namespace {

// A vertical bend's curve shorter than this has no shape.
constexpr double kTendonItemShortestBend = 1.0;
constexpr unsigned kTendonItemNoID = 0xFFFFFFFF;

CDblPoint TendonItemMirrorPoint(const CDblPoint& point, const CQVCSLine2& axis) {
    const CDblPoint direction = axis.Direction();
    const double squared = direction.x * direction.x + direction.y * direction.y;
    if (squared <= 0) return point;
    const CDblPoint relative = point - axis.GetStart();
    const double along = (relative.x * direction.x + relative.y * direction.y) / squared;
    const CDblPoint foot = axis.GetStart() + direction * along;
    return foot * 2 - point;
}

// The moved reference line of the layout in the plan; empty when missing.
CQVCurve TendonItemPlanLine(const CVnTendon* tendon, const CVnLayoutItem& layout) {
    CQVCurve line;
    const ConstructionLineMap& plan = tendon->GetPMRefPlaneList();
    const auto found = plan.find(layout.m_strRefLineName);
    if (found == plan.end()) return line;
    line = found->second.m_Curve;
    line.SelfMove(0, layout.m_dOffset);
    return line;
}

// A part of the curve between two x that differ, with length.
bool TendonItemCut(CQVCurve& curve, double from, double to) {
    if (IsEqualEps(from, to)) return false;
    CQVCurve part;
    CopyCurvePartByX(curve, from, to, part);
    if (part.IsEmpty() || !(part.Length() > 0)) return false;
    part.SetName(curve.GetName());
    curve = std::move(part);
    return true;
}

}  // namespace

bool CVnTendonItem::PlanBendChanged(const CVnTendon* tendon) const {
    if (!HasPlanBend()) return false;
    CString name;
    GetPWRealName(name);
    const CVnTendonWan* plan = tendon->FindWan(name, 1);
    return plan && (plan->GetModifyFlag() & CVnTendonWan::kModifiedShape);
}

bool CVnTendonItem::HasEveryShape(int oneList) const {
    for (const CVnLayoutItem& layout : m_vecLayout) {
        const auto found = m_mapShape.find(layout.m_nInstanceID);
        if (found == m_mapShape.end()) return false;
        if ((oneList ? found->second.m_vecPointA : found->second.m_vecPointB).empty()) return false;
    }
    return true;
}

void CVnTendonItem::CalcOneItemShapeWhole(CVnLayoutItem layout, const RefComList& list, const CQVCurve& elevation,
                                          const CQVCurve& plan) {
    layout.m_nInstanceID = kTendonItemNoID;
    CalcOneItemShape(layout, list, elevation, plan, 1, 1);
}

bool CVnTendonItem::CalcInstanceShapes(CVnTendon* tendon, const RefComList& list, const CVnTendonWan* vertical,
                                       bool force, int oneList) {
    if (!vertical || !tendon) return false;
    const CQVCurve& bend = vertical->GetCurve();
    if (bend.Length() < kTendonItemShortestBend) {
        AddErrorMessage(0, FormatText("%s中竖弯<%s>的线形数据有误", list.GetName().GetString(),
                                      m_strSWName.GetString()));
        return false;
    }
    if (!force && !(vertical->GetModifyFlag() & CVnTendonWan::kModifiedShape) && !PlanBendChanged(tendon) &&
        !(m_nModifyFlag & 1)) {
        if (m_vecLayout.empty() || HasEveryShape(oneList)) return false;
    }
    m_mapShape.clear();
    for (CVnLayoutItem& layout : m_vecLayout) {
        layout.m_dInclination = GetSteelRefValue(tendon, layout.m_strRefLineName);
        layout.m_dSlopeAngle = vertical->GetSlopeAngle();
        layout.m_dSlopeBase = vertical->GetSlopePt().x;
    }
    for (const CVnLayoutItem& layout : m_vecLayout) {
        CQVCurve path, plan, elevation;
        if (!HasPlanBend()) {
            path = TendonItemPlanLine(tendon, layout);
            ClipCurveToRange(plan, path, bend);
            ShiftCurveBySlope(elevation, bend, path.StartPoint().y - layout.m_dSlopeBase, layout.m_dSlopeAngle);
        } else {
            CString name;
            const bool mirrored = GetPWRealName(name);
            if (const CVnTendonWan* found = tendon->FindWan(name, 1)) {
                CVnTendonWan copy(*found);
                if (mirrored) copy.DisposeMirrorPWEx();
                copy.CalcTendonWanShapePW(tendon, layout.m_strRefLineName, m_strSWName);
                path = copy.GetCurve();
                path.SelfMove(0, layout.m_dOffset);
            } else {
                AddErrorMessage(1, FormatText("%s中竖弯名<%s>的钢束%s未找到平弯,已忽略", list.GetName().GetString(),
                                              m_strSWName.GetString(), layout.m_strName.GetString()));
                path = TendonItemPlanLine(tendon, layout);
            }
            ClipCurveToRange(plan, path, bend);
            ShiftCurveBySlope(elevation, bend, layout.m_dOffset, layout.m_dSlopeAngle);
        }
        elevation.SetName(m_strSWName);
        if (IsHasConnection()) {
            CalcOneItemShapeWhole(layout, list, elevation, plan);
            if (!CalcBoundary(vertical, list, elevation, plan)) {
                // Only this instance goes without a shape: the design data
                // keep the layout, and the instances after it are laid.
                AddErrorMessage(1, FormatText("%s中竖弯名<%s>的钢束<%s>计算连接器<%s,%s>间形状失败,已忽略",
                                              list.GetName().GetString(), m_strSWName.GetString(),
                                              layout.m_strName.GetString(), m_strStartLJQ.GetString(),
                                              m_strEndLJQ.GetString()));
                continue;
            }
        }
        CalcOneItemShape(layout, list, elevation, plan, oneList, 1);
    }
    return true;
}

bool CVnTendonItem::CalcBoundary(const CVnTendonWan* vertical, const RefComList& list, CQVCurve& elevation,
                                 CQVCurve& plan) {
    if (!vertical) return false;
    const CQVCSLine2& axis = vertical->GetSysLine();
    struct Cut {
        CQVCurve line;
        int mirrored = 0;
    };
    // The coupler's reference line in the elevation, moved by its offset;
    // with derive set, a line not found is looked for once more under the
    // names derived from the coupler's position.
    const auto findCut = [&](const CString& name, bool derive, Cut& cut) {
        LJQInfo coupler;
        if (!vertical->FindLJQInfo(name, coupler, cut.mirrored)) return false;
        CConstructionLine line;
        if (!list.FindRefLine(coupler.m_strRefLine, kPlaneElevation, line)) {
            if (!derive || !coupler.CaclReflineName(list.GetRefLineMap(kPlaneElevation)) ||
                !list.FindRefLine(coupler.m_strRefLine, kPlaneElevation, line))
                return false;
        }
        cut.line = line.m_Curve;
        if (cut.line.GetSegmentCount() > 2) CopyCurveMergingLines(line.m_Curve, cut.line);
        cut.line.SelfMove(coupler.m_dOffset, 0);
        return true;
    };
    const auto crossing = [&](const CQVCurve& curve, const Cut& cut, CDblPoint& out) {
        std::vector<CDblPoint> points;
        if (!IntersectCurves(curve, cut.line, points) || points.empty()) return false;
        out = cut.mirrored ? TendonItemMirrorPoint(points.front(), axis) : points.front();
        return true;
    };
    const bool hasStart = !m_strStartLJQ.IsEmpty();
    const bool hasEnd = !m_strEndLJQ.IsEmpty();
    Cut start, end;
    CDblPoint c1, c2, p1, p2;
    if (hasStart && hasEnd) {
        if (!findCut(m_strStartLJQ, false, start) || !findCut(m_strEndLJQ, false, end)) return false;
        if (!crossing(elevation, start, c1) || !crossing(elevation, end, c2)) return false;
        if (!TendonItemCut(elevation, c1.x, c2.x)) return false;
        if (!crossing(plan, start, p1) || !crossing(plan, end, p2)) return false;
        return TendonItemCut(plan, p1.x, p2.x);
    }
    if (hasEnd) {
        if (!findCut(m_strEndLJQ, true, end) || !crossing(elevation, end, c2)) return false;
        if (!TendonItemCut(elevation, elevation.StartPoint().x, c2.x)) return false;
        if (!crossing(plan, end, p2)) return false;
        return TendonItemCut(plan, plan.StartPoint().x, c2.x);
    }
    if (hasStart) {
        if (!findCut(m_strStartLJQ, false, start) || !crossing(elevation, start, c1)) return false;
        if (!TendonItemCut(elevation, c1.x, elevation.EndPoint().x)) return false;
        if (!crossing(plan, start, p1)) return false;
        return TendonItemCut(plan, c1.x, plan.EndPoint().x);
    }
    return false;
}
