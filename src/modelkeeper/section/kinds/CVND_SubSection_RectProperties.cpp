// The rectangle's property computation: closed forms for the gross values,
// the section engine on the kind's cached mesh for the shear centre, the
// warping constant and the values at the stress points.
#include <algorithm>

#include "curveworks/section/CSectionMesh.h"
#include "curveworks/section/CSectionProperties.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/subsection/SectionMeshCache.h"
#include "modelkeeper/section/subsection/SimpleSubSectionRules.h"
#include "modelkeeper/section/subsection/SubSectionEngineRoute.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr double kSubSectionRectPropertiesTwelfth = 0.08333333333333333;
constexpr double kSubSectionRectPropertiesShearAreaFactor = 0.8333333333333334;
constexpr int kSubSectionRectPropertiesFewestTriangles = 50;

}  // namespace

bool CVND_SubSection_Rect::CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection&,
                                          CVNM_SynModel* model, const CVND_SectionalProperties* properties) {
    const double l = m_l.GetValue();
    const double h = m_h.GetValue();
    // m_l runs across the section and m_h up it (Iy = l·h³/12).
    if (!simple_subsection::RequirePositive(l, "截面\"%s\"宽度\"%s\"应大于0，请检查。", m_strName)) return false;
    if (!simple_subsection::RequirePositive(h, "截面\"%s\"高度\"%s\"应大于0，请检查。", m_strName)) return false;
    m_Mesh.Clear();
    const bool wantsMesh = simple_subsection::InstanceWantsMesh(*this);
    VnSectionFeatureParameters key(m_Center.m_X.GetValue(), m_Center.m_Y.GetValue(), l, h);
    key.m_nTriangleNum = std::max(GetTriangleNum(), kSubSectionRectPropertiesFewestTriangles);
    VnSectionMeshEx working;
    bool cached = false;
    if (options.m_bSectionMesh) {
        cached = GetRectMesh(key, working);
        if (!cached) simple_subsection::MeshOutline(Corners(), {}, key.m_nTriangleNum, working.m_Mesh);
    }
    // An entry a mesh-only calculation stored has its mesh but not its
    // values: the first property calculation on it fills them in.
    const bool fill = cached && working.m_bMeshOnly;
    if (options.m_bStirrupRegionMesh) {
        SetClosedForms(properties);
        if (!CalcEngineProperties(model, working, cached && !fill)) return false;
        simple_subsection::SetEdgeAndCoreDistances(*this);
        working.m_bMeshOnly = false;
    } else {
        working.m_bMeshOnly = true;
    }
    if (fill && !working.m_bMeshOnly) SectionMeshCache<CVND_SubSection_Rect>::Fill(key, working);
    if (!cached && simple_subsection::HasMesh(working.m_Mesh)) AddRectMesh(key, working);
    if (wantsMesh) {
        m_Mesh = working.m_Mesh;
        SetStirrupRegion();
    }
    if (options.m_bValidSectionProperty) CalcProperties_Valid(model, properties);
    simple_subsection::ApplyUserProperties(*this);
    return true;
}

void CVND_SubSection_Rect::SetClosedForms(const CVND_SectionalProperties* properties) {
    const double l = m_l.GetValue();
    const double h = m_h.GetValue();
    m_fArea = m_fAreaM = l * h;
    m_fIy = l * h * h * h * kSubSectionRectPropertiesTwelfth;
    m_fIz = h * l * l * l * kSubSectionRectPropertiesTwelfth;
    m_fJ = simple_subsection::RectTorsionConstant(l, h);
    m_fShearAreaY = m_fShearAreaZ = kSubSectionRectPropertiesShearAreaFactor * m_fArea;
    m_fxC = m_Center.m_X.GetValue();
    m_fyC = m_Center.m_Y.GetValue();
    m_fyCOrg = m_fyC;
    m_fIyOrg = m_fIy;
    simple_subsection::ShiftToWholeCentroid(*this, properties);
}

bool CVND_SubSection_Rect::CalcEngineProperties(CVNM_SynModel* model, VnSectionMeshEx& working, bool cached) {
    CSectionProperties engine;
    if (!simple_subsection::LoadEngine(*this, model, working.m_Mesh, engine)) return false;
    if (!cached && !SubSectionEngineRoute::Warping(engine, m_strName, working)) return false;
    m_fxs = working.m_dxs;
    m_fys = working.m_dys;
    m_fIww = working.m_dIww;
    const double wI = working.m_dwI;
    // The warping routines take the shear centre as the engine gives it.
    const double xs = m_fxs;
    const double ys = m_fys;
    engine.Rota2NoRota(m_fxs, m_fys);
    CalcStressPoints(engine, xs, ys, wI);
    return true;
}

void CVND_SubSection_Rect::CalcStressPoints(CSectionProperties& engine, double xs, double ys, double wI) {
    m_vecTorsionShearFactor.clear();
    m_vecExtData.clear();
    const bool asked = IsCalcStressPointProperties();
    const auto* component = dynamic_cast<const CVND_CurveComponent*>(m_pComponent);
    const bool warping = component && component->m_General.m_nWarping != 0;
    for (CVND_SectionStressPoint& point : m_StressPointList) {
        double x = 0, y = 0;
        simple_subsection::ResolveStressPoint(point, m_fxC, m_fyCOrg, x, y);
        if (!asked) continue;
        const bool corner = IsCornerPoint(x, y);
        std::pair<double, double> shear(0, 0);
        if (!corner && !engine.Taoxy_Taoxz(x, y, m_fJ, shear.first, shear.second)) {
            simple_subsection::ReportStressPointFailure(*this, x, y);
            shear = {0, 0};
        }
        m_vecTorsionShearFactor.push_back(shear);
        if (!warping) continue;
        SectionExtData data;
        if (!engine.w_yz(x, y, xs, ys, wI, data.m_dWarping)) data.m_dWarping = 0;
        if (!corner && !engine.Warp_Taoxy_Taoxz(x, y, xs, ys, wI, data.m_dShear1, data.m_dShear2, data.m_dShear3,
                                                data.m_dShear4)) {
            data.m_dShear1 = data.m_dShear2 = data.m_dShear3 = data.m_dShear4 = 0;
        }
        m_vecExtData.push_back(data);
    }
}

// The stirrups of a curve component's rectangle lie inside its four covers.
void CVND_SubSection_Rect::SetStirrupRegion() {
    const auto* component = dynamic_cast<const CVND_CurveComponent*>(m_pComponent);
    if (!component) return;
    const CVND_CurveCompGeneral& general = component->m_General;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    GetSectCoord(minX, maxX, minY, maxY);
    minX += general.m_dStirrupCoverLeft;
    maxX -= general.m_dStirrupCoverRight;
    minY += general.m_dStirrupCoverBottom;
    maxY -= general.m_dStirrupCoverTop;
    const CVnPolygon2D region({CVnPoint2D(minX, minY), CVnPoint2D(maxX, minY), CVnPoint2D(maxX, maxY),
                               CVnPoint2D(minX, maxY)},
                              true);
    SetStirrupRegionMesh({region});
}

void CVND_SubSection_Rect::CalcProperties_Valid(CVNM_SynModel* model, const CVND_SectionalProperties* properties) {
    simple_subsection::CalcEffectiveFromItems(*this, model, properties);
}
