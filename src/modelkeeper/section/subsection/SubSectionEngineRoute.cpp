#include "modelkeeper/section/subsection/SubSectionEngineRoute.h"

#include <vector>

#include "curveworks/section/CSectionMesh.h"
#include "curveworks/section/CSectionProperties.h"
#include "curveworks/section/SectionCalcProp.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/design/CVND_ModelConfig.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

// Plane sections: the engine's shear functions take no Poisson's ratio.
constexpr double kSubSectionEngineRoutePoissonRatio = 0.0;
constexpr int kSubSectionEngineRoutePointDigits = 8;

const char* const kSubSectionEngineRouteCentroidX = "scx";
const char* const kSubSectionEngineRouteCentroidY = "scy";

// The component's warping switch is on.
bool KeepsWarping(const CVND_SubSection& subSection) {
    const auto* curve = dynamic_cast<const CVND_CurveComponent*>(subSection.GetComponent());
    return curve && curve->m_General.m_nWarping != 0;
}

// The coordinate of a stress point; a centroid formula becomes the number.
double PointValue(SectionCoorValue& value, const char* centroidFormula, double centroid) {
    if (value.m_bFlag == 0 && value.m_strValue == centroidFormula) value.SetValue(centroid);
    return value.GetValue();
}

}  // namespace

bool SubSectionEngineRoute::PolygonSums(const std::vector<CVnPolygon2D>& polygons, double (&sums)[8]) {
    std::vector<SectionCalcProp::Bound> bounds;
    for (const CVnPolygon2D& polygon : polygons) {
        SectionCalcProp::Bound bound;
        for (const CVnPoint2D& point : polygon.m_vecPoint) bound.m_vecPoint.emplace_back(point.x, point.y);
        if (!bound.m_vecPoint.empty()) bound.m_vecPoint.push_back(bound.m_vecPoint.front());
        bound.m_bSolid = polygon.m_bSolid;
        bounds.push_back(std::move(bound));
    }
    return SectionCalcProp::CalculateGenerSecProps(bounds, sums[0], sums[1], sums[2], sums[3], sums[4], sums[5],
                                                   sums[6], sums[7]);
}

void SubSectionEngineRoute::OutlineKey(const std::vector<CVnPolygon2D>& polygons, VnSectionFeatureParameters& key) {
    key = VnSectionFeatureParameters();
    size_t points = 0;
    int solids = 0;
    for (const CVnPolygon2D& polygon : polygons) {
        points += polygon.m_vecPoint.size();
        if (polygon.m_bSolid) ++solids;
        for (const CVnPoint2D& point : polygon.m_vecPoint) key.m_vecPoint.emplace_back(point.x, point.y);
    }
    key.m_dParam1 = static_cast<double>(polygons.size());
    key.m_dParam2 = static_cast<double>(points);
    key.m_dParam3 = solids;
    key.m_dParam4 = static_cast<double>(polygons.size()) - solids;
}

bool SubSectionEngineRoute::MeshOutline(const std::vector<CVnPoint2DEx>& points, std::vector<int>& outer,
                                        std::vector<std::vector<int>>& holes, int triangles, bool foldedPlate,
                                        const CString& name, CVnSectMesh& mesh, const char* failure) {
    std::vector<CSectionMesh::node> nodes;
    for (const CVnPoint2DEx& point : points) {
        CSectionMesh::node node;
        node.id = static_cast<int>(nodes.size()) + 1;
        node.y = point.x;
        node.z = point.y;
        nodes.push_back(node);
    }
    std::vector<std::vector<int>> kept;
    for (std::vector<int>& hole : holes) {
        if (hole.size() >= 3) kept.push_back(std::move(hole));
    }
    std::vector<CSectionMesh::ele> elements;
    CSectionMesh mesher;
    if (!mesher.Mesh(nodes, outer, kept, triangles, elements, foldedPlate)) {
        if (failure) VnHostMessage(hostlink::kMessageError, failure, name.GetString());
        return false;
    }
    mesh.m_vecNode = std::move(nodes);
    mesh.m_vecTriangle = std::move(elements);
    return true;
}

void SubSectionEngineRoute::SetSectionPropertiesFiles(CVNM_SynModel* model, CSectionProperties& engine) {
    if (!model) return;
    const CString number = string_tools::num_to_string(CVND_ModelConfig::GetPropCalc(), 0);
    const CString folder = model->GetModelFullFolder();
    engine.SetFullPath(folder + "/st" + number);
    engine.SetFullPath_NoRota(folder + "/stNoRota" + number);
}

bool SubSectionEngineRoute::SetUp(CSectionProperties& engine, CVNM_SynModel* model, const CVnSectMesh& mesh,
                                  const CString& name) {
    SetSectionPropertiesFiles(model, engine);
    if (!engine.Set_Pryz(kSubSectionEngineRoutePoissonRatio) || !engine.Set_Section(mesh.m_vecNode, mesh.m_vecTriangle)) {
        VnHostMessage(hostlink::kMessageError, "截面\"%s\"三角形网格剖分失败，无法计算截面特性。", name.GetString());
        return false;
    }
    return true;
}

double SubSectionEngineRoute::TorsionConstant(CSectionProperties& engine, const CString& name, double tolerance) {
    double torsion = 0;
    if (!engine.Torsion(torsion) || IsLessEqualEps(torsion, 0, tolerance)) {
        VnHostMessage(hostlink::kMessageError, "截面\"%s\"在计算扭转常数时出错", name.GetString());
        return kUncomputed;
    }
    return torsion;
}

void SubSectionEngineRoute::ShearAreas(CSectionProperties& engine, const CString& name, double tolerance,
                                       double& alongY, double& alongZ) {
    alongY = alongZ = 0;
    double coupling = 0;
    if (!engine.Shear_Area_AsY_AsZ_AsYZ_NoRota(alongY, alongZ, coupling))
        VnHostMessage(hostlink::kMessageError, "截面\"%s\"在计算Y、Z向剪切面积时出错", name.GetString());
    if (IsLessEqualEps(alongY, 0, tolerance)) {
        alongY = kUncomputed;
        VnHostMessage(hostlink::kMessageError, "截面\"%s\"在计算Y向剪切面积时出错", name.GetString());
    }
    if (IsLessEqualEps(alongZ, 0, tolerance)) {
        alongZ = kUncomputed;
        VnHostMessage(hostlink::kMessageError, "截面\"%s\"在计算Z向剪切面积时出错", name.GetString());
    }
}

bool SubSectionEngineRoute::Warping(CSectionProperties& engine, const CString& name, VnSectionMeshEx& values) {
    if (engine.Warp_Ys_Zs_Iww_wI_(values.m_dxs, values.m_dys, values.m_dIww, values.m_dwI)) return true;
    VnHostMessage(hostlink::kMessageError, "截面\"%s\"在计算翘曲惯矩时出错", name.GetString());
    return false;
}

namespace {

// The values at the stress points (x, y): the torsion shear factors for the
// torsion constant (mm^4) and, with warping, the warping records for the
// shear centre and warping constant of values. False when a point's values
// could not be computed (reported after prefix, taken as 0).
bool ValuesAtPoints(CSectionProperties& engine, const std::vector<std::pair<double, double>>& points,
                    bool warping, double torsionConstant, const VnSectionMeshEx& values, const CString& prefix,
                    std::vector<std::pair<double, double>>& factors, std::vector<SectionExtData>& extras) {
    bool whole = true;
    for (const auto& [x, y] : points) {
        double first = 0;
        double second = 0;
        if (!engine.Taoxy_Taoxz(x, y, torsionConstant, first, second)) {
            VnHostMessage(hostlink::kMessageDataError, "%s，点(%s,%s)在计算扭转剪应力时出错，自动等于0。",
                          prefix.GetString(), string_tools::num_to_string(x, kSubSectionEngineRoutePointDigits).GetString(),
                          string_tools::num_to_string(y, kSubSectionEngineRoutePointDigits).GetString());
            first = second = 0;
            whole = false;
        }
        factors.emplace_back(first, second);
        if (!warping) continue;
        SectionExtData data;
        const double ys = values.m_dxs;
        const double zs = values.m_dys;
        if (!engine.w_yz(x, y, ys, zs, values.m_dwI, data.m_dWarping)) data.m_dWarping = 0;
        if (!engine.Warp_Taoxy_Taoxz(x, y, ys, zs, values.m_dwI, data.m_dShear1, data.m_dShear2, data.m_dShear3,
                                     data.m_dShear4))
            data.m_dShear1 = data.m_dShear2 = data.m_dShear3 = data.m_dShear4 = 0;
        extras.push_back(data);
    }
    return whole;
}

// A stress point coordinate as PointValue reads it, without changing it.
double PointValueAsRead(const SectionCoorValue& value, const char* centroidFormula, double centroid) {
    return value.m_bFlag == 0 && value.m_strValue == centroidFormula ? centroid : value.GetValue();
}

}  // namespace

bool SubSectionEngineRoute::StressPointValues(CSectionProperties& engine, CVND_SubSection& subSection,
                                              const VnSectionMeshEx& values) {
    subSection.m_vecTorsionShearFactor.clear();
    subSection.m_vecExtData.clear();
    bool factors = false;
    bool warping = false;
    const std::vector<std::pair<double, double>> points = StressPointCoordinates(subSection, factors, warping);
    if (!factors) return true;
    return ValuesAtPoints(engine, points, warping, subSection.m_fJ, values, subSection.GetPrefix(),
                          subSection.m_vecTorsionShearFactor, subSection.m_vecExtData);
}

bool SubSectionEngineRoute::StressPointValuesAhead(CSectionProperties& engine, const CVND_SubSection& subSection,
                                                   const VnSectionMeshEx& values,
                                                   std::vector<std::pair<double, double>>& factors,
                                                   std::vector<SectionExtData>& extras) {
    factors.clear();
    extras.clear();
    if (!subSection.IsCalcStressPointProperties()) return true;
    std::vector<std::pair<double, double>> points;
    for (const CVND_SectionStressPoint& point : subSection.m_StressPointList)
        points.emplace_back(PointValueAsRead(point.m_X, kSubSectionEngineRouteCentroidX, values.m_dxC),
                            PointValueAsRead(point.m_Y, kSubSectionEngineRouteCentroidY, values.m_dyC));
    return ValuesAtPoints(engine, points, KeepsWarping(subSection), values.m_dJ, values, subSection.GetPrefix(),
                          factors, extras);
}

std::vector<std::pair<double, double>> SubSectionEngineRoute::StressPointCoordinates(CVND_SubSection& subSection,
                                                                                    bool& factors, bool& warping) {
    factors = subSection.IsCalcStressPointProperties();
    warping = factors && KeepsWarping(subSection);
    std::vector<std::pair<double, double>> points;
    for (CVND_SectionStressPoint& point : subSection.m_StressPointList) {
        const double x = PointValue(point.m_X, kSubSectionEngineRouteCentroidX, subSection.m_fxC);
        points.emplace_back(x, PointValue(point.m_Y, kSubSectionEngineRouteCentroidY, subSection.m_fyCOrg));
    }
    return points;
}
