#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/UnitCircleTable.h"
#include "modelkeeper/section/subsection/SectionMeshCache.h"
#include "modelkeeper/section/subsection/SimpleSubSectionRules.h"
#include "modelkeeper/section/subsection/SubSectionKindFields.h"
#include "modelkeeper/section/subsection/SubSectionLocks.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

IMPLEMENT_SERIAL(CVND_SubSection_Circle, CVND_SubSection, 1)

namespace {

constexpr int kSubSectionCircleOutlinePoints = 72;
constexpr int kSimplePoints = 18;
constexpr double kSimpleRadius = 10;
constexpr double kSubSectionCircleEdgeTolerance = 0.001;
constexpr double kSubSectionCirclePi = 3.141592653589793;
constexpr double kSubSectionCircleTwoPi = 6.283185307179586;
constexpr double kSubSectionCirclePiOver64 = 0.04908738521234052;
constexpr double kPiOver2 = 1.5707963267948966;
constexpr double kSubSectionCircleShearAreaFactor = 0.9;
constexpr int kSubSectionCircleFewestTriangles = 50;

using CircleMeshes = SectionMeshCache<CVND_SubSection_Circle>;

}  // namespace

template <>
struct subsection_kind::KindFields<CVND_SubSection_Circle> {
    static constexpr int kVersion = 1;
    // The kind's own fields, in the archive's order; each form is written from
    // them. The two options are archived, copied and compared, never in the
    // JSON form.
    static const auto& Table() {
        using Circle = CVND_SubSection_Circle;
        using record_fields::Field;
        static const auto table =
            record_fields::Fields(Field("m_Center", &Circle::m_Center), Field("m_r", &Circle::m_r),
                                  Field("m_nOption1", &Circle::m_nOption1).Without(record_fields::kJson),
                                  Field("m_nOption2", &Circle::m_nOption2).Without(record_fields::kJson));
        return table;
    }
};

template class CVND_SubSectionKind<CVND_SubSection_Circle>;

CVND_SubSection_Circle::CVND_SubSection_Circle(const CVND_SubSection_Circle& other) : CVND_SubSectionKind() {
    Copy(other);
}

CVND_SubSection_Circle& CVND_SubSection_Circle::operator=(const CVND_SubSection_Circle& other) {
    if (this != &other) Copy(other);
    return *this;
}

// Defined here, so that the class's virtual table has one home.
CVND_SubSection_Circle::~CVND_SubSection_Circle() = default;

void CVND_SubSection_Circle::Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) {
    CVND_SubSection::Instance(options, section);
    if (!section) return;
    m_Center.m_X.DoEvalRequired(section, FieldContext("m_Center.m_X"));
    m_Center.m_Y.DoEvalRequired(section, FieldContext("m_Center.m_Y"));
    m_r.DoEvalRequired(section, FieldContext("m_r"));
}

bool CVND_SubSection_Circle::CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection&,
                                            CVNM_SynModel*, const CVND_SectionalProperties*) {
    if (!simple_subsection::RequirePositive(m_r.GetValue(), "截面\"%s\"半径\"%s\"应大于0，请检查。", m_strName))
        return false;
    m_Mesh.Clear();
    const bool wantsMesh = simple_subsection::InstanceWantsMesh(*this);
    VnSectionMeshEx working;
    if (options.m_bSectionMesh && wantsMesh) MeshWhenNeeded(working);
    if (options.m_bStirrupRegionMesh) {
        SetClosedForms();
        simple_subsection::SetCircularShearStresses(*this, m_Center.m_X.GetValue(), m_Center.m_Y.GetValue());
        simple_subsection::SetEdgeAndCoreDistances(*this);
    }
    if (options.m_bValidSectionProperty) simple_subsection::SetEffectiveAsGross(*this);
    if (wantsMesh) {
        m_Mesh = working.m_Mesh;
        SetStirrupRegion();
    }
    simple_subsection::ApplyUserProperties(*this);
    return true;
}

void CVND_SubSection_Circle::SetClosedForms() {
    const double r = m_r.GetValue();
    m_fArea = m_fAreaM = kSubSectionCirclePi * r * r;
    m_fIy = m_fIz = std::pow(2 * r, 4) * kSubSectionCirclePiOver64;
    m_fJ = std::pow(r, 4) * kPiOver2;
    m_fShearAreaY = m_fShearAreaZ = kSubSectionCircleShearAreaFactor * m_fArea;
    m_fxC = m_Center.m_X.GetValue();
    m_fyC = m_fyCOrg = m_Center.m_Y.GetValue();
    m_fIyOrg = m_fIy;
}

void CVND_SubSection_Circle::MeshWhenNeeded(VnSectionMeshEx& working) const {
    VnSectionFeatureParameters key(m_Center.m_X.GetValue(), m_Center.m_Y.GetValue(), m_r.GetValue());
    key.m_nTriangleNum = std::max(GetTriangleNum(), kSubSectionCircleFewestTriangles);
    if (GetCircleMesh(key, working)) return;
    if (simple_subsection::MeshOutline(Outline(), {}, key.m_nTriangleNum, working.m_Mesh) &&
        simple_subsection::HasMesh(working.m_Mesh))
        AddCircleMesh(key, working);
}

// The stirrups of a curve component's column lie inside the mean cover.
void CVND_SubSection_Circle::SetStirrupRegion() {
    const auto* component = dynamic_cast<const CVND_CurveComponent*>(m_pComponent);
    if (!component) return;
    const CVND_CurveCompGeneral& general = component->m_General;
    const double cover = 0.25 * (general.m_dStirrupCoverTop + general.m_dStirrupCoverBottom +
                                 general.m_dStirrupCoverLeft + general.m_dStirrupCoverRight);
    if (cover <= kSubSectionCircleEdgeTolerance) return;
    CVnPolygon2D region;
    for (const CVnPoint2DEx& point : UnitCircleTable::Points(m_Center.m_X.GetValue(), m_Center.m_Y.GetValue(),
                                                             m_r.GetValue() - cover, kSubSectionCircleOutlinePoints))
        region.m_vecPoint.emplace_back(point.x, point.y);
    SetStirrupRegionMesh({region});
}

std::vector<CVnPoint2DEx> CVND_SubSection_Circle::Outline() const {
    return UnitCircleTable::Points(m_Center.m_X.GetValue(), m_Center.m_Y.GetValue(), m_r.GetValue(), kSubSectionCircleOutlinePoints);
}

bool CVND_SubSection_Circle::GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const {
    const double r = m_r.GetValue();
    minX = m_Center.m_X.GetValue() - r;
    maxX = m_Center.m_X.GetValue() + r;
    minY = m_Center.m_Y.GetValue() - r;
    maxY = m_Center.m_Y.GetValue() + r;
    return true;
}

bool CVND_SubSection_Circle::PointInSection(double x, double y, bool) const {
    const double distance = std::hypot(x - m_Center.m_X.GetValue(), y - m_Center.m_Y.GetValue());
    const double r = m_r.GetValue();
    return IsEqualEps(distance, r) || distance < r + kSubSectionCircleEdgeTolerance;
}

bool CVND_SubSection_Circle::GetPerimeter(double& outer, double& inner) const {
    outer = kSubSectionCircleTwoPi * m_r.GetValue();
    inner = 0;
    return true;
}

bool CVND_SubSection_Circle::GetArea2(double& outer, double& inner) const {
    outer = kSubSectionCirclePi * m_r.GetValue() * m_r.GetValue();
    inner = 0;
    return true;
}

bool CVND_SubSection_Circle::CalcQbCoeff(double& vertical, double& horizontal) const {
    vertical = horizontal = m_r.GetValue() * m_r.GetValue() / 3;
    return true;
}

void CVND_SubSection_Circle::GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& polygons) const {
    std::lock_guard<std::mutex> guard(subsection_locks::Polygons(this));
    polygons = {m_vecPolygon};
}

void CVND_SubSection_Circle::GetValidPolygon2DList(std::vector<CVnPolygon2D>& polygons) const {
    std::lock_guard<std::mutex> guard(subsection_locks::Polygons(this));
    polygons = m_vecPolygon;
}

void CVND_SubSection_Circle::Move(double dx, double dy) {
    CVND_SubSection::Move(dx, dy);
    m_Center.Move(dx, dy);
}

void CVND_SubSection_Circle::MirrirX(double x0) {
    CVND_SubSection::MirrirX(x0);
    m_Center.MirrirX(x0);
}

void CVND_SubSection_Circle::MirrirY(double y0) {
    CVND_SubSection::MirrirY(y0);
    m_Center.MirrirY(y0);
}

bool CVND_SubSection_Circle::GetEdgeLineData(int, std::vector<CVnPoint2DEx>& points, bool& solid, CString*) const {
    points = Outline();
    solid = true;
    return true;
}

bool CVND_SubSection_Circle::GetSimpleEdgeLineData(int, std::vector<CVnPoint2DEx>& points, bool& solid) const {
    solid = true;
    double r = m_r.GetValue();
    if (compare_tools::is_less_equal(r, 0)) r = kSimpleRadius;
    points = UnitCircleTable::Points(m_Center.m_X.GetValue(), m_Center.m_Y.GetValue(), r, kSimplePoints);
    return true;
}

void CVND_SubSection_Circle::GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& solids,
                                            std::vector<std::vector<int>>& loops) const {
    points = Outline();
    solids.resize(points.size());
    for (std::size_t i = 0; i < solids.size(); ++i) solids[i] = static_cast<int>(i) + 1;
    loops.clear();
}

bool CVND_SubSection_Circle::ToCoorSection(CVND_SubSection_Coord& target, bool, bool) const {
    simple_subsection::OutlineToCoord(*this, Outline(), {}, target);
    return true;
}

bool CVND_SubSection_Circle::SplitSection(double, double, double, double, int, int) {
    VnHostMessage(hostlink::kMessageError, "圆形截面不支持梁格自动剖分");
    ClearCache();
    return true;
}

void CVND_SubSection_Circle::ExportXml(CXmlFileWriter& writer) const {
    writer.WriteItem("圆心.X", m_Center.m_X.m_strValue);
    writer.WriteItem("圆心.Y", m_Center.m_Y.m_strValue);
    writer.WriteItem("半径", m_r.m_strValue);
}

bool CVND_SubSection_Circle::GetValidSection(CVND_SubSection*&, double, double, double, double, int, int) {
    return false;
}

void CVND_SubSection_Circle::AddCircleMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh) {
    CircleMeshes::Add(key, mesh);
}

bool CVND_SubSection_Circle::GetCircleMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh) {
    return CircleMeshes::Get(key, mesh);
}

void CVND_SubSection_Circle::clear_circle_meshes() { CircleMeshes::Clear(); }
