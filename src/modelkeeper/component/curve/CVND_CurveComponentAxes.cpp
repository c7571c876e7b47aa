// Local axis systems, lengths and points of a curve component along its
// control line, and the crossing of a line with a plane curve.
#include <cmath>

#include "curveworks/curves/CVND_3DPoint.h"
#include "curveworks/curves/Curvix.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

// Definition rows closer than this in arc length give no real length.
constexpr double kShortestRowSpan = 0.001;

CVnPoint3D ToPoint3D(const CDblPoint3& point) { return {point.x, point.y, point.z}; }

void ReportZeroLength(const CString& name) { vn_print_info(hostlink::kMessageError, "构件\"%s\"的长度不能为0", name.GetString()); }

}  // namespace

CVnAxis3D CVND_CurveComponent::GetVnAxis(double distance) const {
    const CDblPoint3 point = m_CtrlLine.m_Curve.GetPointByLength(distance);
    CDblPoint3 tangent;
    m_CtrlLine.m_Curve.TangentLine(point, tangent);
    return Curvix::VNGetLocalCoordSystem(ToPoint3D(point), ToPoint3D(tangent), GetBetaAngle(distance),
                                         GetSectionDirType());
}

bool CVND_CurveComponent::GetLocalAxis(unsigned nodeId, double distance, CVnAxis3D& axis) const {
    const CVND_CompNode* node = GetCompNode(nodeId);
    if (!node) {
        axis = CVnAxis3D();
        return false;
    }
    axis = node->GetAxis3D();
    const CDblPoint3 point = GetRealPoint(node->GetRealXStart() + distance);
    CDblPoint3 tangent;
    const bool tangentFound = m_CtrlLine.m_Curve.TangentLine(point, tangent) != 0;
    if (!tangentFound) vn_print_info(hostlink::kMessageError, "没有求出切线");
    double beta = m_General.m_fBeta;
    if (m_General.m_nBetaType != 0) {
        const int side = distance > 0 ? 1 : 0;
        const CVND_CompElement* element = GetCompElement(nodeId, side);
        if (!element) element = GetCompElement(nodeId, 1 - side);
        if (element) beta = element->section_beta();
    }
    const CVnAxis3D local =
        Curvix::VNGetLocalCoordSystem(ToPoint3D(point), ToPoint3D(tangent), beta, GetSectionDirType());
    if (!tangentFound || !local.IsValid()) {
        vn_print_info(hostlink::kMessageError, "没有求出构件局部坐标系");
        return false;
    }
    axis = local;
    return true;
}

void CVND_CurveComponent::GetCalcLength(double& lengthX, double& lengthY) const {
    lengthX = m_General.m_dCalcLength;
    lengthY = m_General.m_dCalcLength_Y;
}

double CVND_CurveComponent::GetLength(COMP_LENGTH_TYPE lengthKind) const {
    (void)lengthKind;
    const double length = m_CtrlLine.m_Curve.GetLength();
    if (IsLessEqualEps(length, 0)) ReportZeroLength(m_strName);
    return length;
}

double CVND_CurveComponent::GetRealLength() const {
    const CVND_Curve& curve = m_CtrlLine.m_Curve;
    double length = curve.GetRealLength();
    std::vector<VnCompNodeData> rows;
    GetNodeDataDefine(rows);
    if (!rows.empty()) {
        const double first = curve.GetArcLength(curve.GetPointByDistance(rows.front().m_dPos));
        const double last = curve.GetArcLength(curve.GetPointByDistance(rows.back().m_dPos));
        if (last - first > kShortestRowSpan) length = last - first;
    }
    if (IsLessEqualEps(length, 0)) ReportZeroLength(m_strName);
    return length;
}

double CVND_CurveComponent::GetRealPos(double distance, const CDblPoint3& point) const {
    return m_CtrlLine.m_Curve.GetCurveDir() == "L" ? distance : m_CtrlLine.m_Curve.GetArcLength(point);
}

void CVND_CurveComponent::GetPoint(CVND_3DPoint& point, double distance) const {
    point = CVND_3DPoint(m_CtrlLine.m_Curve.GetPointByDistance(distance));
}

bool CVND_CurveComponent::GetRealPoint(double distance, CDblPoint3& point) const {
    point = GetRealPoint(distance);
    return true;
}

bool CVND_CurveComponent::GetRealPointWithExtend(double distance, CDblPoint3& point) const {
    point = GetRealPointWithExtend(distance);
    return true;
}

bool CVND_CurveComponent::IntersectLineCurve(CDblPoint& point, QVCS_LINE_EXTENDED_TYPE type, const CQVCurve& curve,
                                             const CDblPoint& lineStart, const CDblPoint& lineEnd,
                                             const CDblPoint& reference) {
    const CQVCSLine2 line("", lineStart, lineEnd);
    std::vector<CDblPoint> crossings;
    curve.IntersectWithExtendedLine(line, type, crossings, 1, nullptr);
    if (crossings.empty()) return false;
    const CDblPoint* nearest = &crossings.front();
    for (const CDblPoint& crossing : crossings) {
        if (IsLessEps(Distance(crossing, reference), Distance(*nearest, reference))) nearest = &crossing;
    }
    point = *nearest;
    return true;
}
