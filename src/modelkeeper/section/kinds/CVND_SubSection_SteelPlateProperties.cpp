// The steel plate's property computation: closed forms of the band for the
// gross values, the section engine on the kind's cached mesh for the shear
// centre, the warping constant and the values at the stress points; and
// the plate's effective cut.
#include <algorithm>

#include "curveworks/section/CSectionProperties.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"
#include "modelkeeper/section/effective/EffectiveStrips.h"
#include "modelkeeper/section/subsection/SectionMeshCache.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "modelkeeper/section/subsection/SimpleSubSectionRules.h"
#include "modelkeeper/section/subsection/SubSectionEngineRoute.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "platform/numerics/CLine2.h"
#include "platform/shapes/PolygonServices.h"

namespace {

constexpr double kSubSectionSteelPlatePropertiesTwelfth = 0.08333333333333333;
constexpr double kSubSectionSteelPlatePropertiesShearAreaFactor = 0.8333333333333334;
constexpr int kSubSectionSteelPlatePropertiesFewestTriangles = 50;
// A plate this thin has closed forms only: it is not meshed.
constexpr double kThinPlate = 0.001;

}  // namespace

bool CVND_SubSection_SteelPlate::CalcProperties(const VnModelPreprocessingOptions& options,
                                                const CMesh_SubSection&, CVNM_SynModel* model,
                                                const CVND_SectionalProperties* properties) {
    CLine2 centre, left, right;
    if (!getlines(centre, left, right)) return false;
    const double length = centre.Length();
    const double width = m_Width.GetValue();
    m_Mesh.Clear();
    const bool wantsMesh = simple_subsection::InstanceWantsMesh(*this);
    VnSectionFeatureParameters key(length, width, m_nLinePos);
    key.m_vecPoint = {centre.m_pt1, centre.m_pt2};
    key.m_nTriangleNum = std::max(GetTriangleNum(), kSubSectionSteelPlatePropertiesFewestTriangles);
    const bool thin = width <= kThinPlate;
    VnSectionMeshEx working;
    bool cached = false;
    if (options.m_bSectionMesh && !thin) {
        cached = GetSteelplateMesh(key, working);
        if (!cached) simple_subsection::MeshOutline(Outline(), {}, key.m_nTriangleNum, working.m_Mesh);
    }
    // An entry a mesh-only calculation stored has its mesh but not its
    // values: the first property calculation on it fills them in.
    const bool fill = cached && working.m_bMeshOnly;
    if (options.m_bStirrupRegionMesh) {
        SetClosedForms(centre, properties);
        if (!thin && !CalcEngineProperties(model, working, cached && !fill)) return false;
        simple_subsection::SetEdgeAndCoreDistances(*this);
        working.m_bMeshOnly = false;
    } else {
        working.m_bMeshOnly = true;
    }
    if (fill && !working.m_bMeshOnly) SectionMeshCache<CVND_SubSection_SteelPlate>::Fill(key, working);
    if (!cached && simple_subsection::HasMesh(working.m_Mesh)) AddSteelplateMesh(key, working);
    if (wantsMesh) {
        m_Mesh = working.m_Mesh;
        SetStirrupRegionMesh({});
    }
    if (options.m_bValidSectionProperty && !thin) CalcProperties_Valid(model, properties);
    simple_subsection::ApplyUserProperties(*this);
    return true;
}

void CVND_SubSection_SteelPlate::SetClosedForms(const CLine2& centre, const CVND_SectionalProperties* properties) {
    const double length = centre.Length();
    const double width = m_Width.GetValue();
    m_fArea = m_fAreaM = width * length;
    m_fIy = length * width * width * width * kSubSectionSteelPlatePropertiesTwelfth;
    m_fIz = width * length * length * length * kSubSectionSteelPlatePropertiesTwelfth;
    m_fJ = simple_subsection::RectTorsionConstant(length, width);
    m_fShearAreaY = m_fShearAreaZ = kSubSectionSteelPlatePropertiesShearAreaFactor * m_fArea;
    const CDblPoint middle = centre.MidPoint();
    m_fxC = middle.x;
    m_fyC = middle.y;
    m_fyCOrg = m_fyC;
    m_fIyOrg = m_fIy;
    simple_subsection::ShiftToWholeCentroid(*this, properties);
}

bool CVND_SubSection_SteelPlate::CalcEngineProperties(CVNM_SynModel* model, VnSectionMeshEx& working,
                                                      bool cached) {
    CSectionProperties engine;
    if (!simple_subsection::LoadEngine(*this, model, working.m_Mesh, engine)) return false;
    if (!cached && !SubSectionEngineRoute::Warping(engine, m_strName, working)) return false;
    m_fxs = working.m_dxs;
    m_fys = working.m_dys;
    m_fIww = working.m_dIww;
    engine.Rota2NoRota(m_fxs, m_fys);
    // Both lists are rebuilt from the stress points: a second calculation
    // never appends to the first one's values.
    SubSectionEngineRoute::StressPointValues(engine, *this, working);
    return true;
}

void CVND_SubSection_SteelPlate::CalcProperties_Valid(CVNM_SynModel* model,
                                                      const CVND_SectionalProperties* properties) {
    simple_subsection::CalcEffectiveFromItems(*this, model, properties);
}

bool CVND_SubSection_SteelPlate::GetValidSection(std::vector<CVND_SectionCoor>& coordinates,
                                                 std::vector<std::unique_ptr<CVND_SectionEdge>>& edges,
                                                 double topLeft, double topWidth, double bottomLeft,
                                                 double bottomWidth, int cutMode, int) {
    return CutEffectiveOutline(get_polygons(), true, coordinates, edges, topLeft, topWidth, bottomLeft, bottomWidth,
                               cutMode);
}
