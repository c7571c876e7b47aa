// The plan geometry of the road-surface records: drawn lines as curves, the
// reference road line, and the edges and width line of a lateral layout.
#include <cmath>
#include <numbers>

#include "curveworks/curves/CVND_KeyPoint.h"
#include "curveworks/curves/MakeSegment.h"
#include "modelkeeper/loads/liveload/CVND_SurfObjects.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/tables/CVNM_CtrlLine.h"
#include "modelkeeper/model/tables/CVNM_CtrlLineTable.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveServices.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/numerics/CLine2.h"

namespace {

// A drawn vertex's radius up to this is a straight segment.
constexpr double SurfGeometryStraightRadius = 0.001;
// The key points of a drawn line are in the model's unit.
constexpr double SurfGeometryUnitFactor = 1000.0;
// How far the width line's normal reaches back behind the layout.
constexpr double SurfGeometryNormalReach = 1000000.0;

CVND_KeyPoint SurfKeyPoint(const CVND_CurveItem& item) {
    CVND_KeyPoint point;
    point.m_point.x = item.m_dX;
    point.m_point.y = item.m_dY;
    return point;
}

const CVNM_CtrlLine* SurfControlLine(const CVNM_SynModel& model, const CString& name, int id) {
    const CVNM_CtrlLineTable& table = model.m_CtrlLineTable;
    if (const auto* line = dynamic_cast<const CVNM_CtrlLine*>(table.GetObjectA(name))) return line;
    return dynamic_cast<const CVNM_CtrlLine*>(table.GetObjectById(static_cast<unsigned>(id)));
}

// The walked part of the layout up to its positioned point, and that
// strip's offset; false when no strip is positioned.
bool SurfPositionedPoint(const std::vector<CVND_SurfPointObjectElement>& elements, double& before, double& offset) {
    before = 0;
    for (const CVND_SurfPointObjectElement& element : elements) {
        const double width = std::fabs(element.m_dWidth);
        if (element.m_nAlign == -1) {
            before += width;
            continue;
        }
        if (element.m_nAlign == 1) before += width / 2;
        if (element.m_nAlign == 2) before += width;
        offset = element.m_dOffset;
        return true;
    }
    return false;
}

}  // namespace

void VnSurfCurveList(const std::vector<CVND_CurveItem>& items, std::vector<CQVCurve>& curves) {
    curves.clear();
    for (std::size_t index = 1; index < items.size(); ++index) {
        const CVND_CurveItem& end = items[index];
        CVND_KeyPoint first = SurfKeyPoint(items[index - 1]);
        CVND_KeyPoint second = SurfKeyPoint(end);
        CString type;
        if (std::fabs(end.m_dRadius) > SurfGeometryStraightRadius) {
            type = "圆弧";
            second.m_strSegParam = string_tools::num_to_string(end.m_dRadius, 8) + (end.m_bArcFlag ? ",0" : ",1");
        }
        CQVCurve curve;
        MakeSegment(SurfGeometryUnitFactor, {first, second}, type, curve);
        if (!curve.IsEmpty()) curves.push_back(std::move(curve));
    }
}

void VnSurfCurve(const std::vector<CVND_CurveItem>& items, CQVCurve& curve) {
    curve.Clear();
    std::vector<CQVCurve> curves;
    VnSurfCurveList(items, curves);
    for (const CQVCurve& part : curves) qv::UnionCurve(curve, part);
}

void CVND_SurfRoadLineObject2::GetCurve(CQVCurve& curve, const CVNM_SynModel* model) const {
    curve.Clear();
    if (!model) return;
    const CVNM_CtrlLine* line = SurfControlLine(*model, m_strCtrlLine, m_nCtrlLineID);
    if (!line) return;
    if (!compare_tools::is_not_equal(m_dOffset, 0, compare_tools::m_precision)) {
        line->m_CtrlLine.m_Curve.GetCurve_XOY(curve);
        return;
    }
    CQVCurve plan;
    line->m_CtrlLine.m_Curve.GetCurve_XOY(plan);
    plan.Offset(-m_dOffset, curve);
}

double CVND_SurfPointObject::GetWidth() const {
    double width = 0;
    for (const CVND_SurfPointObjectElement& element : m_vecElement) width += std::fabs(element.m_dWidth);
    return width;
}

double CVND_SurfPointObject::GetLeftToRoadDist() const {
    double before = 0, offset = 0;
    if (!SurfPositionedPoint(m_vecElement, before, offset)) return -GetWidth();
    return offset - before;
}

double CVND_SurfPointObject::GetRightToRoadDist() const {
    double before = 0, offset = 0;
    if (!SurfPositionedPoint(m_vecElement, before, offset)) return 0;
    return offset - before + GetWidth();
}

int CVND_SurfPointObject::GetFootPoint(double& station, CDblPoint& foot, const CQVCurve& curve) const {
    const double distance = qv::ShortestDistance_Extend(curve, CDblPoint(m_dX, m_dY), foot);
    station = curve.LengthFromPointWithoutPointCheck(foot);
    return IsGreaterEqualEps(distance, 0, -1) ? 1 : 0;
}

int CVND_SurfPointObject::GetWidthLine(CLine2& line, const CQVCurve& curve) const {
    double station = 0;
    CDblPoint foot;
    if (!GetFootPoint(station, foot, curve)) return 0;
    CDblPoint point;
    if (!curve.PointFromLength(station, point, 0)) return 0;
    CQVCSLine2 tangent, next;
    bool joint = false;
    if (!curve.TangentLineWithoutPointCheck(point, tangent, next, joint)) return 0;
    CLine2 normal;
    tangent.GetInfo(normal);
    normal.SelfRotate(std::numbers::pi / 2);
    // The normal is made to point to the right of the curve's direction.
    if (point.DistanceTo(normal.m_pt1) < normal.Length() / 2) std::swap(normal.m_pt1, normal.m_pt2);
    CLine2 across(normal.Angle(), normal.m_pt1, GetWidth());
    normal.LengthenStart(SurfGeometryNormalReach);
    normal.LengthenEnd(GetLeftToRoadDist());
    across.SelfMove(normal.m_pt2.x - across.m_pt1.x, normal.m_pt2.y - across.m_pt1.y);
    line = across;
    return 1;
}
