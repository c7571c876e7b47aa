#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/UnitCircleTable.h"
#include "modelkeeper/section/subsection/SectionMeshCache.h"
#include "modelkeeper/section/subsection/SimpleSubSectionRules.h"
#include "modelkeeper/section/subsection/SubSectionKindFields.h"
#include "modelkeeper/section/subsection/SubSectionLocks.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/routines/QVAlgorTempl.h"

IMPLEMENT_SERIAL(CVND_SubSection_Ring, CVND_SubSection, 1)

namespace {

// 2.5° steps; 5° for the edges of a ring among other sub-sections.
constexpr int kEdgePoints = 144;
constexpr int kSharedEdgePoints = 72;
constexpr double kSubSectionRingEdgeTolerance = 0.001;
constexpr double kSubSectionRingPi = 3.141592653589793;
constexpr double kSubSectionRingTwoPi = 6.283185307179586;
constexpr double kSubSectionRingPiOver64 = 0.04908738521234052;
constexpr int kSubSectionRingFewestTriangles = 50;

using RingMeshes = SectionMeshCache<CVND_SubSection_Ring>;

}  // namespace

template <>
struct subsection_kind::KindFields<CVND_SubSection_Ring> {
    static constexpr int kVersion = 1;
    // The kind's own fields, in the archive's order; each form is written from
    // them. The two options are archived, copied and compared, never in the
    // JSON form.
    static const auto& Table() {
        using Ring = CVND_SubSection_Ring;
        using record_fields::Field;
        static const auto table =
            record_fields::Fields(Field("m_Center", &Ring::m_Center), Field("m_r", &Ring::m_r), Field("m_t", &Ring::m_t),
                                  Field("m_nOption1", &Ring::m_nOption1).Without(record_fields::kJson),
                                  Field("m_nOption2", &Ring::m_nOption2).Without(record_fields::kJson));
        return table;
    }
};

template class CVND_SubSectionKind<CVND_SubSection_Ring>;

CVND_SubSection_Ring::CVND_SubSection_Ring(const CVND_SubSection_Ring& other) : CVND_SubSectionKind() { Copy(other); }

CVND_SubSection_Ring& CVND_SubSection_Ring::operator=(const CVND_SubSection_Ring& other) {
    if (this != &other) Copy(other);
    return *this;
}

CVND_SubSection_Ring::~CVND_SubSection_Ring() = default;

void CVND_SubSection_Ring::Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) {
    CVND_SubSection::Instance(options, section);
    if (!section) return;
    m_Center.m_X.DoEvalRequired(section, FieldContext("m_Center.m_X"));
    m_Center.m_Y.DoEvalRequired(section, FieldContext("m_Center.m_Y"));
    m_r.DoEvalRequired(section, FieldContext("m_r"));
    m_t.DoEvalRequired(section, FieldContext("m_t"));
}

// A wall of no thickness would give a ring of no area and an infinite
// shear-flow coefficient, so it is refused like a wall as thick as the
// radius.
bool CVND_SubSection_Ring::CheckDimensions() const {
    const double r = m_r.GetValue();
    const double t = m_t.GetValue();
    if (!simple_subsection::RequirePositive(r, "截面\"%s\"半径\"%s\"应大于0，请检查。", m_strName)) return false;
    if (r <= t || std::fabs(t - r) < QVAlgorTempl::GetQVAlgor_EPS()) {
        VnHostMessage(hostlink::kMessageError, "截面\"%s\"圆环厚度\"%s\"应小于半径\"%s\"，请检查。",
                      m_strName.GetString(), simple_subsection::ValueText(t).GetString(),
                      simple_subsection::ValueText(r).GetString());
        return false;
    }
    return simple_subsection::RequirePositive(t, "截面\"%s\"圆环厚度\"%s\"应大于0，请检查。", m_strName);
}

bool CVND_SubSection_Ring::CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection&,
                                          CVNM_SynModel*, const CVND_SectionalProperties*) {
    if (!CheckDimensions()) return false;
    m_Mesh.Clear();
    const bool wantsMesh = simple_subsection::InstanceWantsMesh(*this);
    VnSectionMeshEx working;
    if (options.m_bSectionMesh && wantsMesh) MeshWhenNeeded(working);
    if (options.m_bStirrupRegionMesh) {
        SetClosedForms();
        simple_subsection::SetCircularShearStresses(*this, m_Center.m_X.GetValue(), m_Center.m_Y.GetValue());
        simple_subsection::SetEdgeAndCoreDistances(*this);
    }
    simple_subsection::SetEffectiveAsGross(*this);
    if (wantsMesh) m_Mesh = working.m_Mesh;
    simple_subsection::ApplyUserProperties(*this);
    return true;
}

void CVND_SubSection_Ring::SetClosedForms() {
    const double r = m_r.GetValue();
    const double ri = InnerRadius();
    m_fArea = m_fAreaM = kSubSectionRingPi * r * r - kSubSectionRingPi * ri * ri;
    m_fIy = m_fIz = (std::pow(2 * r, 4) - std::pow(2 * ri, 4)) * kSubSectionRingPiOver64;
    m_fJ = 2 * m_fIy;
    m_fShearAreaY = m_fShearAreaZ = kSubSectionRingPi * r * m_t.GetValue();
    m_fxC = m_Center.m_X.GetValue();
    m_fyC = m_fyCOrg = m_Center.m_Y.GetValue();
    m_fIyOrg = m_fIy;
}

void CVND_SubSection_Ring::MeshWhenNeeded(VnSectionMeshEx& working) const {
    VnSectionFeatureParameters key(m_Center.m_X.GetValue(), m_Center.m_Y.GetValue(), m_r.GetValue(),
                                   m_t.GetValue());
    key.m_nTriangleNum = std::max(GetTriangleNum(), kSubSectionRingFewestTriangles);
    if (GetRingMesh(key, working)) return;
    if (simple_subsection::MeshOutline(Edge(m_r.GetValue(), kEdgePoints), Edge(InnerRadius(), kEdgePoints),
                                       key.m_nTriangleNum, working.m_Mesh) &&
        simple_subsection::HasMesh(working.m_Mesh))
        AddRingMesh(key, working);
}

std::vector<CVnPoint2DEx> CVND_SubSection_Ring::Edge(double radius, int count) const {
    return UnitCircleTable::Points(m_Center.m_X.GetValue(), m_Center.m_Y.GetValue(), radius, count);
}

bool CVND_SubSection_Ring::GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const {
    const double r = m_r.GetValue();
    minX = m_Center.m_X.GetValue() - r;
    maxX = m_Center.m_X.GetValue() + r;
    minY = m_Center.m_Y.GetValue() - r;
    maxY = m_Center.m_Y.GetValue() + r;
    return true;
}

bool CVND_SubSection_Ring::PointInSection(double x, double y, bool) const {
    const double distance = std::hypot(x - m_Center.m_X.GetValue(), y - m_Center.m_Y.GetValue());
    const double r = m_r.GetValue();
    const double ri = InnerRadius();
    return IsEqualEps(distance, ri) || IsEqualEps(distance, r) ||
           (ri - kSubSectionRingEdgeTolerance < distance && distance < r + kSubSectionRingEdgeTolerance);
}

bool CVND_SubSection_Ring::GetPerimeter(double& outer, double& inner) const {
    outer = kSubSectionRingTwoPi * m_r.GetValue();
    inner = kSubSectionRingTwoPi * InnerRadius();
    return true;
}

bool CVND_SubSection_Ring::GetArea2(double& outer, double& inner) const {
    outer = kSubSectionRingPi * m_r.GetValue() * m_r.GetValue();
    inner = kSubSectionRingPi * InnerRadius() * InnerRadius();
    return true;
}

bool CVND_SubSection_Ring::CalcQbCoeff(double& vertical, double& horizontal) const {
    const double r = m_r.GetValue();
    const double ri = InnerRadius();
    vertical = horizontal = (r * r * r - ri * ri * ri) / (3 * m_t.GetValue());
    return true;
}

void CVND_SubSection_Ring::GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& polygons) const {
    std::lock_guard<std::mutex> guard(subsection_locks::Polygons(this));
    polygons = {m_vecPolygon};
}

void CVND_SubSection_Ring::GetValidPolygon2DList(std::vector<CVnPolygon2D>& polygons) const {
    std::lock_guard<std::mutex> guard(subsection_locks::Polygons(this));
    polygons = m_vecPolygon;
}

void CVND_SubSection_Ring::Move(double dx, double dy) {
    CVND_SubSection::Move(dx, dy);
    m_Center.Move(dx, dy);
}

void CVND_SubSection_Ring::MirrirX(double x0) {
    CVND_SubSection::MirrirX(x0);
    m_Center.MirrirX(x0);
}

void CVND_SubSection_Ring::MirrirY(double y0) {
    CVND_SubSection::MirrirY(y0);
    m_Center.MirrirY(y0);
}

bool CVND_SubSection_Ring::GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid,
                                           CString*) const {
    const bool shared = m_pSectionInst && m_pSectionInst->GetSubSectionCount() > 1;
    const int count = shared ? kSharedEdgePoints : kEdgePoints;
    solid = loop == 0;
    points = Edge(solid ? m_r.GetValue() : InnerRadius(), count);
    return true;
}

void CVND_SubSection_Ring::GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& solids,
                                          std::vector<std::vector<int>>& loops) const {
    points = Edge(m_r.GetValue(), kEdgePoints);
    const std::vector<CVnPoint2DEx> inner = Edge(InnerRadius(), kEdgePoints);
    points.insert(points.end(), inner.begin(), inner.end());
    solids.resize(kEdgePoints);
    loops.assign(1, std::vector<int>(kEdgePoints));
    for (int i = 0; i < kEdgePoints; ++i) {
        solids[static_cast<std::size_t>(i)] = i + 1;
        loops[0][static_cast<std::size_t>(i)] = kEdgePoints + i + 1;
    }
}

bool CVND_SubSection_Ring::ToCoorSection(CVND_SubSection_Coord& target, bool, bool) const {
    simple_subsection::OutlineToCoord(*this, Edge(m_r.GetValue(), kEdgePoints), Edge(InnerRadius(), kEdgePoints),
                                      target);
    return true;
}

bool CVND_SubSection_Ring::SplitSection(double, double, double, double, int, int) {
    VnHostMessage(hostlink::kMessageError, "圆环形截面不支持梁格自动剖分");
    ClearCache();
    return true;
}

void CVND_SubSection_Ring::AddRingMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh) {
    RingMeshes::Add(key, mesh);
}

bool CVND_SubSection_Ring::GetRingMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh) {
    return RingMeshes::Get(key, mesh);
}

void CVND_SubSection_Ring::clear_ring_meshes() { RingMeshes::Clear(); }
