// The steel plate's data, stored form, lines and geometry answers; its
// property computation and effective cut are in
// CVND_SubSection_SteelPlateProperties.cpp.
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"

#include <algorithm>
#include <cmath>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/effective/EffectiveItemPolygons.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/SectionMeshCache.h"
#include "modelkeeper/section/subsection/SimpleSubSectionRules.h"
#include "modelkeeper/section/subsection/SubSectionKindFields.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "platform/hostlink/HostLink.h"
#include "platform/numerics/CLine2.h"

IMPLEMENT_SERIAL(CVND_SubSection_SteelPlate, CVND_SubSection, 1)

namespace {

constexpr double kSubSectionSteelPlateQbFactor = 0.125;
// The line lies on the plate's left face (the plate to its right), or on
// its right face.
constexpr int kPlateRightOfLine = 1;
constexpr int kPlateLeftOfLine = 2;

using SteelplateMeshes = SectionMeshCache<CVND_SubSection_SteelPlate>;

}  // namespace

template <>
struct subsection_kind::KindFields<CVND_SubSection_SteelPlate> {
    static constexpr int kVersion = 1;
    // The kind's own fields, in the archive's order; each form is written from
    // them.
    static const auto& Table() {
        using Plate = CVND_SubSection_SteelPlate;
        using record_fields::Field;
        static const auto table =
            record_fields::Fields(Field("m_StartPoint", &Plate::m_StartPoint), Field("m_EndPoint", &Plate::m_EndPoint),
                                  Field("m_Width", &Plate::m_Width), Field("m_nLinePos", &Plate::m_nLinePos));
        return table;
    }
};

template class CVND_SubSectionKind<CVND_SubSection_SteelPlate>;

CVND_SubSection_SteelPlate::CVND_SubSection_SteelPlate(const CVND_SubSection_SteelPlate& other)
    : CVND_SubSectionKind() {
    Copy(other);
}

CVND_SubSection_SteelPlate& CVND_SubSection_SteelPlate::operator=(const CVND_SubSection_SteelPlate& other) {
    if (this != &other) Copy(other);
    return *this;
}

CVND_SubSection_SteelPlate::~CVND_SubSection_SteelPlate() = default;

void CVND_SubSection_SteelPlate::Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) {
    const CVND_SectionInst* instance = GetSectionInst();
    if (!instance || !instance->GetModel()) return;
    CVND_SubSection::Instance(options, section);
    if (!section) return;
    Instance_DoEval(section);
    RecalcRect();
}

void CVND_SubSection_SteelPlate::Instance_DoEval(CVND_Section* section) {
    m_StartPoint.m_X.DoEvalRequired(section, FieldContext("m_StartPoint.m_X"));
    m_StartPoint.m_Y.DoEvalRequired(section, FieldContext("m_StartPoint.m_Y"));
    m_EndPoint.m_X.DoEvalRequired(section, FieldContext("m_EndPoint.m_X"));
    m_EndPoint.m_Y.DoEvalRequired(section, FieldContext("m_EndPoint.m_Y"));
    m_Width.DoEvalRequired(section, FieldContext("m_Width"));
}

void CVND_SubSection_SteelPlate::Clear() { CVND_SubSection::Clear(); }

bool CVND_SubSection_SteelPlate::getlines(CLine2& centre, CLine2& left, CLine2& right) const {
    centre = CLine2(m_StartPoint.m_X.GetValue(), m_StartPoint.m_Y.GetValue(), m_EndPoint.m_X.GetValue(),
                    m_EndPoint.m_Y.GetValue());
    if (!simple_subsection::RequirePositive(centre.Length(), "截面\"%s\"长度\"%s\"应大于0，请检查。", m_strName))
        return false;
    const double width = m_Width.GetValue();
    if (!simple_subsection::RequirePositive(width, "截面\"%s\"宽度\"%s\"应大于0，请检查。", m_strName)) return false;
    if (m_nLinePos == kPlateRightOfLine) centre.SelfOffsetRight(width / 2);
    if (m_nLinePos == kPlateLeftOfLine) centre.SelfOffsetLeft(width / 2);
    left = centre.OffsetLeft(width / 2);
    right = centre.OffsetRight(width / 2);
    return true;
}

std::vector<CVnPoint2DEx> CVND_SubSection_SteelPlate::Outline() const {
    CLine2 centre, left, right;
    if (!getlines(centre, left, right)) return {};
    return {CVnPoint2DEx(left.m_pt1.x, left.m_pt1.y), CVnPoint2DEx(left.m_pt2.x, left.m_pt2.y),
            CVnPoint2DEx(right.m_pt2.x, right.m_pt2.y), CVnPoint2DEx(right.m_pt1.x, right.m_pt1.y)};
}

bool CVND_SubSection_SteelPlate::GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const {
    minX = maxX = minY = maxY = 0;
    const std::vector<CVnPoint2DEx> corners = Outline();
    if (corners.empty()) return false;
    minX = maxX = corners.front().x;
    minY = maxY = corners.front().y;
    for (const CVnPoint2DEx& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return true;
}

namespace {

double LineLength(const CVND_SectionCoor& start, const CVND_SectionCoor& end) {
    return std::hypot(end.m_X.GetValue() - start.m_X.GetValue(), end.m_Y.GetValue() - start.m_Y.GetValue());
}

}  // namespace

bool CVND_SubSection_SteelPlate::GetPerimeter(double& outer, double& inner) const {
    outer = 2 * (m_Width.GetValue() + LineLength(m_StartPoint, m_EndPoint));
    inner = 0;
    return true;
}

bool CVND_SubSection_SteelPlate::GetArea2(double& outer, double& inner) const {
    outer = m_Width.GetValue() * LineLength(m_StartPoint, m_EndPoint);
    inner = 0;
    return true;
}

bool CVND_SubSection_SteelPlate::CalcQbCoeff(double& across, double& along) const {
    const double width = m_Width.GetValue();
    const double length = LineLength(m_StartPoint, m_EndPoint);
    across = width * width * kSubSectionSteelPlateQbFactor;
    along = length * length * kSubSectionSteelPlateQbFactor;
    return true;
}

void CVND_SubSection_SteelPlate::GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& polygons) const {
    EffectiveItemPolygons(*this, polygons);
}

void CVND_SubSection_SteelPlate::GetValidPolygon2DList(std::vector<CVnPolygon2D>& polygons) const {
    EffectiveItemPolygons(*this, polygons);
}

void CVND_SubSection_SteelPlate::Move(double dx, double dy) {
    CVND_SubSection::Move(dx, dy);
    m_StartPoint.Move(dx, dy);
    m_EndPoint.Move(dx, dy);
}

void CVND_SubSection_SteelPlate::MirrirX(double x0) {
    CVND_SubSection::MirrirX(x0);
    m_StartPoint.MirrirX(x0);
    m_EndPoint.MirrirX(x0);
    simple_subsection::MirrorEffectiveItems(*this, true, x0);
}

void CVND_SubSection_SteelPlate::MirrirY(double y0) {
    CVND_SubSection::MirrirY(y0);
    m_StartPoint.MirrirY(y0);
    m_EndPoint.MirrirY(y0);
    simple_subsection::MirrorEffectiveItems(*this, false, y0);
}

bool CVND_SubSection_SteelPlate::GetEdgeLineData(int, std::vector<CVnPoint2DEx>& points, bool& solid,
                                                 CString*) const {
    solid = true;
    points = Outline();
    return !points.empty();
}

void CVND_SubSection_SteelPlate::GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& solids,
                                                std::vector<std::vector<int>>& loops) const {
    points = Outline();
    solids = {1, 2, 3, 4};
    loops.clear();
}

bool CVND_SubSection_SteelPlate::GetValidSection(CVND_SubSection*& section, double, double, double, double, int,
                                                 int) {
    section = nullptr;
    return false;
}

bool CVND_SubSection_SteelPlate::ToCoorSection(CVND_SubSection_Coord& target, bool, bool toCentroid) const {
    const std::vector<CVnPoint2DEx> corners = Outline();
    if (corners.empty()) return false;
    simple_subsection::OutlineToCoord(*this, corners, {}, target);
    if (toCentroid) {
        double x = 0, y = 0;
        GetCentroid(x, y, true);
        target.Move(-x, -y);
    }
    return true;
}

bool CVND_SubSection_SteelPlate::SplitSection(double, double, double, double, int, int) {
    VnHostMessage(hostlink::kMessageError, "加固钢板截面不支持梁格自动剖分");
    ClearCache();
    return true;
}

bool CVND_SubSection_SteelPlate::FindSectionCoor(CVND_SectionCoor&, int) const { return false; }

double CVND_SubSection_SteelPlate::GetMaxH() const { return simple_subsection::MaxHeight(*this); }

void CVND_SubSection_SteelPlate::AddSteelplateMesh(const VnSectionFeatureParameters& key,
                                                   const VnSectionMeshEx& mesh) {
    SteelplateMeshes::Add(key, mesh);
}

bool CVND_SubSection_SteelPlate::GetSteelplateMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh) {
    return SteelplateMeshes::Get(key, mesh);
}

void CVND_SubSection_SteelPlate::clear_steelplate_meshes() { SteelplateMeshes::Clear(); }
