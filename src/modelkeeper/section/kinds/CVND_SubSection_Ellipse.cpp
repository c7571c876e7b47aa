// The ellipse's data, stored forms, outline and geometry answers; its
// property computation is in CVND_SubSection_EllipseProperties.cpp.
#include "modelkeeper/section/kinds/CVND_SubSection_Ellipse.h"

#include <algorithm>

#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/UnitCircleTable.h"
#include "modelkeeper/section/subsection/SectionMeshCache.h"
#include "modelkeeper/section/subsection/SimpleSubSectionRules.h"
#include "modelkeeper/section/subsection/SubSectionKindFields.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "platform/hostlink/HostLink.h"

IMPLEMENT_SERIAL(CVND_SubSection_Ellipse, CVND_SubSection, 1)

namespace {

constexpr int kSubSectionEllipseOutlinePoints = 72;
constexpr double kSubSectionEllipsePi = 3.141592653589793;
constexpr double kSubSectionEllipseTwoPi = 6.283185307179586;

using EllipseMeshes = SectionMeshCache<CVND_SubSection_Ellipse>;

}  // namespace

template <>
struct subsection_kind::KindFields<CVND_SubSection_Ellipse> {
    static constexpr int kVersion = 1;
    // The kind's own fields, in the archive's order: the centre, then the two
    // semi-axes. Each form is written from them.
    static const auto& Table() {
        using Ellipse = CVND_SubSection_Ellipse;
        using record_fields::Field;
        static const auto table = record_fields::Fields(Field("m_Center", &Ellipse::m_Center), Field("m_a", &Ellipse::m_a),
                                                        Field("m_b", &Ellipse::m_b));
        return table;
    }
};

template class CVND_SubSectionKind<CVND_SubSection_Ellipse>;

CVND_SubSection_Ellipse::CVND_SubSection_Ellipse(const CVND_SubSection_Ellipse& other) : CVND_SubSectionKind() {
    Copy(other);
}

CVND_SubSection_Ellipse& CVND_SubSection_Ellipse::operator=(const CVND_SubSection_Ellipse& other) {
    if (this != &other) Copy(other);
    return *this;
}

CVND_SubSection_Ellipse::~CVND_SubSection_Ellipse() = default;

void CVND_SubSection_Ellipse::Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) {
    CVND_SubSection::Instance(options, section);
    if (!section) return;
    m_Center.m_X.DoEvalRequired(section, FieldContext("m_Center.m_X"));
    m_Center.m_Y.DoEvalRequired(section, FieldContext("m_Center.m_Y"));
    m_a.DoEvalRequired(section, FieldContext("m_a"));
    m_b.DoEvalRequired(section, FieldContext("m_b"));
}

std::vector<CVnPoint2DEx> CVND_SubSection_Ellipse::Outline() const {
    const UnitCircleTable::Steps& steps = UnitCircleTable::Get(kSubSectionEllipseOutlinePoints);
    const double x0 = m_Center.m_X.GetValue();
    const double y0 = m_Center.m_Y.GetValue();
    std::vector<CVnPoint2DEx> points;
    points.reserve(steps.cosines.size());
    for (std::size_t i = 0; i < steps.cosines.size(); ++i)
        points.emplace_back(x0 + m_a.GetValue() * steps.cosines[i], y0 + m_b.GetValue() * steps.sines[i]);
    return points;
}

bool CVND_SubSection_Ellipse::GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const {
    minX = m_Center.m_X.GetValue() - m_a.GetValue();
    maxX = m_Center.m_X.GetValue() + m_a.GetValue();
    minY = m_Center.m_Y.GetValue() - m_b.GetValue();
    maxY = m_Center.m_Y.GetValue() + m_b.GetValue();
    return true;
}

bool CVND_SubSection_Ellipse::GetArea2(double& outer, double& inner) const {
    outer = kSubSectionEllipsePi * m_a.GetValue() * m_b.GetValue();
    inner = 0;
    return true;
}

// The approximation holds for the larger semi-axis first, whichever lies
// along x.
bool CVND_SubSection_Ellipse::GetPerimeter(double& outer, double& inner) const {
    const double larger = std::max(m_a.GetValue(), m_b.GetValue());
    const double smaller = std::min(m_a.GetValue(), m_b.GetValue());
    outer = kSubSectionEllipseTwoPi * smaller + 4 * (larger - smaller);
    inner = 0;
    return true;
}

// Like the other kinds, so that a moved or mirrored section keeps its
// stress points, joints and cached outline with the ellipse.
void CVND_SubSection_Ellipse::Move(double dx, double dy) {
    CVND_SubSection::Move(dx, dy);
    m_Center.Move(dx, dy);
}

void CVND_SubSection_Ellipse::MirrirX(double x0) {
    CVND_SubSection::MirrirX(x0);
    m_Center.MirrirX(x0);
}

void CVND_SubSection_Ellipse::MirrirY(double y0) {
    CVND_SubSection::MirrirY(y0);
    m_Center.MirrirY(y0);
}

bool CVND_SubSection_Ellipse::GetEdgeLineData(int, std::vector<CVnPoint2DEx>& points, bool& solid, CString*) const {
    points = Outline();
    solid = true;
    return true;
}

bool CVND_SubSection_Ellipse::ToCoorSection(CVND_SubSection_Coord& target, bool, bool) const {
    simple_subsection::OutlineToCoord(*this, Outline(), {}, target);
    return true;
}

bool CVND_SubSection_Ellipse::SplitSection(double, double, double, double, int, int) {
    VnHostMessage(hostlink::kMessageError, "椭圆形截面不支持梁格自动剖分");
    ClearCache();
    return true;
}

bool CVND_SubSection_Ellipse::GetValidSection(CVND_SubSection*&, double, double, double, double, int, int) {
    return false;
}

void CVND_SubSection_Ellipse::AddEllipseMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh) {
    EllipseMeshes::Add(key, mesh);
}

bool CVND_SubSection_Ellipse::GetEllipseMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh) {
    return EllipseMeshes::Get(key, mesh);
}

void CVND_SubSection_Ellipse::clear_ellipse_meshes() { EllipseMeshes::Clear(); }
