// The bars and tendons that an inclined crack crosses, for the shear
// strength of inclined sections: the crack line between the edges of the
// component in elevation or in plan, and the crossings the bars and
// tendons give for it.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "platform/numerics/CLine2.h"

namespace {

// The crack is sampled this far to either side of its position, so that a
// step in an edge there is taken on the side the crack runs to.
constexpr double kSampleOffset = 0.1;
// The length of the line that gives the crack its direction.
constexpr double kDirectionLength = 100;

const CQVCurve* CrackEdgeOrNull(const CQVCurve& curve) { return curve.IsEmpty() ? nullptr : &curve; }

bool FirstOrdinate(const CQVCurve& curve, double x, double& y) {
    std::vector<double> ys;
    if (curve.EvaluateY(x, ys) < 1 || ys.empty()) return false;
    y = ys.front();
    return true;
}

// The edge's ordinate before and after the position; a side without one
// takes the ordinate at the position. False when that is missing too.
struct EdgeSamples {
    double before = 0;
    double after = 0;
};

bool SampleEdges(const CQVCurve& top, const CQVCurve& bottom, double position, EdgeSamples& topY,
                 EdgeSamples& bottomY) {
    const bool topBefore = FirstOrdinate(top, position - kSampleOffset, topY.before);
    const bool topAfter = FirstOrdinate(top, position + kSampleOffset, topY.after);
    const bool bottomBefore = FirstOrdinate(bottom, position - kSampleOffset, bottomY.before);
    const bool bottomAfter = FirstOrdinate(bottom, position + kSampleOffset, bottomY.after);
    if (topBefore && topAfter && bottomBefore && bottomAfter) return true;
    double topAt = 0;
    double bottomAt = 0;
    if (!FirstOrdinate(top, position, topAt) || !FirstOrdinate(bottom, position, bottomAt)) return false;
    if (!topBefore) topY.before = topAt;
    if (!topAfter) topY.after = topAt;
    if (!bottomBefore) bottomY.before = bottomAt;
    if (!bottomAfter) bottomY.after = bottomAt;
    return true;
}

bool Crossing(const CQVCurve& edge, const CLine2& direction, CDblPoint& point) {
    return CVND_CurveComponent::IntersectLineCurve(point, QVCS_LINE_INFINITE, edge, direction.m_pt1,
                                                   direction.m_pt2, direction.m_pt1);
}

}  // namespace

bool CVND_CurveComponent::GetCrackLine(const CrackEdges& edges, double position, double angle, bool fromTop,
                                       double offset, CLine2& crack) {
    const CQVCurve* top = edges.top;
    const CQVCurve* bottom = edges.bottom;
    if (!top || !bottom) return false;
    EdgeSamples topY;
    EdgeSamples bottomY;
    if (!SampleEdges(*top, *bottom, position, topY, bottomY)) return false;

    const bool forward = angle >= -std::numbers::pi / 2 && angle <= std::numbers::pi / 2;
    CDblPoint start;
    if (fromTop) {
        start.x = top->StartPoint().x + position;
        start.y = (forward ? topY.after : topY.before) - std::fabs(offset);
    } else {
        start.x = bottom->StartPoint().x + position;
        start.y = (forward ? bottomY.after : bottomY.before) + std::fabs(offset);
    }
    const CLine2 direction(angle, start, kDirectionLength);

    // The crack runs from its bottom point to its top point, whichever edge
    // it starts from.
    const auto place = [&](const CDblPoint& reached) {
        crack = fromTop ? CLine2(reached, start) : CLine2(start, reached);
    };
    CDblPoint reached;
    if (Crossing(fromTop ? *bottom : *top, direction, reached)) {
        place(reached);
        return true;
    }
    const CQVCurve* startLine = edges.start;
    const CQVCurve* endLine = edges.end;
    if (!startLine || !endLine) return false;
    const CQVCurve& side = direction.m_pt2.x < direction.m_pt1.x ? *startLine : *endLine;
    if (!Crossing(side, direction, reached)) return false;
    place(reached);
    return true;
}

bool CVND_CurveComponent::GetIntersectSteelTendon(bool elevation, std::vector<Vn::VnSteelTendonInfo>& out,
                                                  double position, double angle, bool fromTop,
                                                  double offset) const {
    out.clear();
    if (!m_pModel) return false;
    // The elevation edges are read in place from the component's caches;
    // the plan edges are built for this call only.
    CQVCurve planEdges[4];
    CrackEdges edges;
    if (elevation) {
        edges = {CrackEdgeOrNull(m_TopLineCache.m_Curve), CrackEdgeOrNull(m_BotLineCache.m_Curve),
                 CrackEdgeOrNull(m_LeftLineCache.m_Curve), CrackEdgeOrNull(m_RightLineCache.m_Curve)};
    } else {
        const auto plan = [&](CQVCurve& edge, void (CVND_CurveComponent::*line)(std::vector<CDblPoint>&) const) {
            std::vector<CDblPoint> points;
            (this->*line)(points);
            SetCurvePoints(edge, points, true);
            return CrackEdgeOrNull(edge);
        };
        edges.top = plan(planEdges[0], &CVND_CurveComponent::GetLeftLine_PM);
        edges.bottom = plan(planEdges[1], &CVND_CurveComponent::GetRightLine_PM);
        edges.start = plan(planEdges[2], &CVND_CurveComponent::GetStartLine_PM);
        edges.end = plan(planEdges[3], &CVND_CurveComponent::GetEndLine_PM);
    }
    CLine2 crack;
    if (!GetCrackLine(edges, position, angle, fromTop, offset, crack)) return false;

    // The bars measure their cover from the reference curve: the level
    // chord of the top edge for vertical sections (and for the export to the
    // outside analysis program), else the centroid line.
    CQVCurve levelChord;
    const CQVCurve* reference = &m_CenterLineCache.m_Curve;
    if (m_General.m_bVerticalSect || CVNM_SynModel::export_midas_model()) {
        const CQVCurve& top = *edges.top;
        const double level = std::min(top.StartPoint().y, top.EndPoint().y);
        SetCurvePoints(levelChord, {CDblPoint(top.StartPoint().x, level), CDblPoint(top.EndPoint().x, level)}, true);
        reference = &levelChord;
    }

    std::vector<CVNM_Steel*> bars;
    GetSteelBarList(bars);
    for (const CVNM_Steel* entry : bars) {
        const auto* steel = dynamic_cast<const CVnSteelBar*>(entry->GetSteel());
        if (!steel) continue;
        steel->GetCrossSteels(out, ShiftedToSteel(crack, *steel), *reference, elevation);
    }
    if (!m_pModel->GetSynModelGeneral().m_General.m_bPreStress) return true;
    std::vector<CVNM_Tendon*> tendons;
    GetTendonList(tendons);
    for (const CVNM_Tendon* entry : tendons) {
        const CVnTendon* tendon = entry->GetTendon();
        if (!tendon) continue;
        // The crack runs from its bottom point to its top point; its
        // compressed end gives the section where the tendons' angles are
        // read.
        const CLine2 shifted = ShiftedToSteel(crack, *tendon);
        const double sectionX = (fromTop ? shifted.m_pt2 : shifted.m_pt1).x;
        tendon->GetCrossTendons(out, shifted, sectionX, *reference, elevation);
    }
    return true;
}

// A bar or tendon that runs through several components measures along all
// of them: the crack moves on by the lengths of those before this one.
CLine2 CVND_CurveComponent::ShiftedToSteel(const CLine2& crack, const CVnSteel& steel) const {
    std::vector<CString> names;
    steel.GetComponentList(names);
    double shift = 0;
    for (const CString& name : names) {
        if (name == m_strName) break;
        const CVNM_Component* entry = m_pModel->m_ComponentTable.GetComponent(name, 0);
        if (entry && entry->GetComponent()) shift += entry->GetComponent()->GetLength(COMP_LENGTH_CONTROL_LINE);
    }
    CLine2 shifted = crack;
    shifted.m_pt1.x += shift;
    shifted.m_pt2.x += shift;
    return shifted;
}
