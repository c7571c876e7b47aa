// The rectangle's data, stored forms, outline and geometry answers; its
// property computation is in CVND_SubSection_RectProperties.cpp.
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"

#include <mutex>

#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/SectionMeshCache.h"
#include "modelkeeper/section/subsection/SimpleSubSectionRules.h"
#include "modelkeeper/section/subsection/SubSectionKind.h"
#include "modelkeeper/section/subsection/SubSectionKindFields.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "platform/hostlink/HostLink.h"

IMPLEMENT_SERIAL(CVND_SubSection_Rect, CVND_SubSection, 1)

namespace {

// A point this close to an edge is on it.
constexpr double kSubSectionRectEdgeTolerance = 0.001;
constexpr double kSubSectionRectQbFactor = 0.125;

using RectMeshes = SectionMeshCache<CVND_SubSection_Rect>;

// The main sub-section's gross centroid; (0, 0) without instance or main.
void MainCentroid(const CVND_SubSection& subSection, double& x, double& y) {
    x = y = 0;
    const CVND_SectionInst* instance = subSection.GetSectionInst();
    const CVND_SubSection* main = instance ? instance->GetMainSubSection() : nullptr;
    if (main) main->GetCentroid(x, y, true);
}

// The four corners counter-clockwise from the lower left, over what the
// list held so that its storage is kept.
void FillCorners(const CVND_SubSection_Rect& rect, std::vector<CVnPoint2DEx>& corners) {
    const double x0 = rect.m_Center.m_X.GetValue();
    const double y0 = rect.m_Center.m_Y.GetValue();
    const double halfL = rect.m_l.GetValue() / 2;
    const double halfH = rect.m_h.GetValue() / 2;
    corners.assign({CVnPoint2DEx(x0 - halfL, y0 - halfH), CVnPoint2DEx(x0 + halfL, y0 - halfH),
                    CVnPoint2DEx(x0 + halfL, y0 + halfH), CVnPoint2DEx(x0 - halfL, y0 + halfH)});
}

}  // namespace

template <>
struct subsection_kind::KindFields<CVND_SubSection_Rect> {
    static constexpr int kVersion = 1;
    // The kind's own fields, in the archive's order; each form is written from
    // them.
    static const auto& Table() {
        using Rect = CVND_SubSection_Rect;
        using record_fields::Field;
        static const auto table =
            record_fields::Fields(Field("m_Center", &Rect::m_Center), Field("m_l", &Rect::m_l), Field("m_h", &Rect::m_h));
        return table;
    }
};

template class CVND_SubSectionKind<CVND_SubSection_Rect>;

CVND_SubSection_Rect::CVND_SubSection_Rect(const CVND_SubSection_Rect& other) : CVND_SubSectionKind() { Copy(other); }

CVND_SubSection_Rect& CVND_SubSection_Rect::operator=(const CVND_SubSection_Rect& other) {
    if (this != &other) Copy(other);
    return *this;
}

CVND_SubSection_Rect::~CVND_SubSection_Rect() = default;

void CVND_SubSection_Rect::Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) {
    CVND_SubSection::Instance(options, section);
    if (!section) return;
    m_Center.m_X.DoEvalRequired(section, FieldContext("m_Center.m_X"));
    m_Center.m_Y.DoEvalRequired(section, FieldContext("m_Center.m_Y"));
    m_Center.m_X.NearByInt();
    m_Center.m_Y.NearByInt();
    m_l.DoEvalRequired(section, FieldContext("m_l"));
    m_h.DoEvalRequired(section, FieldContext("m_h"));
    RecalcRect();
}

void CVND_SubSection_Rect::Clear() { CVND_SubSection::Clear(); }

std::vector<CVnPoint2DEx> CVND_SubSection_Rect::Corners() const {
    std::vector<CVnPoint2DEx> corners;
    FillCorners(*this, corners);
    return corners;
}

bool CVND_SubSection_Rect::GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const {
    const double x0 = m_Center.m_X.GetValue();
    const double y0 = m_Center.m_Y.GetValue();
    minX = x0 - m_l.GetValue() / 2;
    maxX = x0 + m_l.GetValue() / 2;
    minY = y0 - m_h.GetValue() / 2;
    maxY = y0 + m_h.GetValue() / 2;
    return true;
}

void CVND_SubSection_Rect::GetHeights(std::vector<std::pair<double, double>>& heights) const {
    double xm = 0, ym = 0;
    MainCentroid(*this, xm, ym);
    const double x0 = m_Center.m_X.GetValue();
    const double l = m_l.GetValue();
    const double h = m_h.GetValue();
    heights = {{x0 - l / 2 - xm, h}, {x0 + l / 2 - xm, h}};
}

void CVND_SubSection_Rect::GetWidths(std::vector<std::pair<double, double>>& widths) const {
    double xm = 0, ym = 0;
    MainCentroid(*this, xm, ym);
    const double y0 = m_Center.m_Y.GetValue();
    const double l = m_l.GetValue();
    const double h = m_h.GetValue();
    widths = {{y0 - h / 2 - ym, l}, {y0 + h / 2 - ym, l}};
}

int CVND_SubSection_Rect::GetHeight(double& height, bool, double, int) const {
    height = m_h.GetValue();
    return 0;
}

int CVND_SubSection_Rect::GetWidth(double& width, bool, double, int, int* pieces) const {
    width = m_l.GetValue();
    if (pieces) *pieces = 1;
    return 0;
}

bool CVND_SubSection_Rect::PointInSection(double x, double y, bool) const {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    GetSectCoord(minX, maxX, minY, maxY);
    return minX - kSubSectionRectEdgeTolerance < x && x < maxX + kSubSectionRectEdgeTolerance && minY - kSubSectionRectEdgeTolerance < y &&
           y < maxY + kSubSectionRectEdgeTolerance;
}

bool CVND_SubSection_Rect::IsCornerPoint(double x, double y) const {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    GetSectCoord(minX, maxX, minY, maxY);
    const bool onSide = std::fabs(x - minX) < kSubSectionRectEdgeTolerance || std::fabs(x - maxX) < kSubSectionRectEdgeTolerance;
    const bool onLevel = std::fabs(y - minY) < kSubSectionRectEdgeTolerance || std::fabs(y - maxY) < kSubSectionRectEdgeTolerance;
    return onSide && onLevel;
}

bool CVND_SubSection_Rect::GetPerimeter(double& outer, double& inner) const {
    outer = 2 * (m_l.GetValue() + m_h.GetValue());
    inner = 0;
    return true;
}

bool CVND_SubSection_Rect::GetArea2(double& outer, double& inner) const {
    outer = m_l.GetValue() * m_h.GetValue();
    inner = 0;
    return true;
}

bool CVND_SubSection_Rect::CalcQbCoeff(double& vertical, double& horizontal) const {
    const double l = m_l.GetValue();
    const double h = m_h.GetValue();
    vertical = h * h * kSubSectionRectQbFactor;
    horizontal = l * l * kSubSectionRectQbFactor;
    return true;
}

void CVND_SubSection_Rect::Move(double dx, double dy) {
    CVND_SubSection::Move(dx, dy);
    m_Center.Move(dx, dy);
}

void CVND_SubSection_Rect::MirrirX(double x0) {
    CVND_SubSection::MirrirX(x0);
    m_Center.MirrirX(x0);
    simple_subsection::MirrorEffectiveItems(*this, true, x0);
}

void CVND_SubSection_Rect::MirrirY(double y0) {
    CVND_SubSection::MirrirY(y0);
    m_Center.MirrirY(y0);
    simple_subsection::MirrorEffectiveItems(*this, false, y0);
}

bool CVND_SubSection_Rect::GetEdgeLineData(int, std::vector<CVnPoint2DEx>& points, bool& solid, CString*) const {
    FillCorners(*this, points);
    solid = true;
    return true;
}

void CVND_SubSection_Rect::GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& solids,
                                          std::vector<std::vector<int>>& loops) const {
    points = Corners();
    solids = {1, 2, 3, 4};
    loops.clear();
}

bool CVND_SubSection_Rect::GetValidSection(CVND_SubSection*&, double, double, double, double, int, int) {
    return false;
}

bool CVND_SubSection_Rect::ToCoorSection(CVND_SubSection_Coord& target, bool, bool toCentroid) const {
    simple_subsection::OutlineToCoord(*this, Corners(), {}, target);
    if (toCentroid) {
        double x = 0, y = 0;
        GetCentroid(x, y, true);
        target.Move(-x, -y);
    }
    return true;
}

bool CVND_SubSection_Rect::SplitSection(double, double, double, double, int, int) {
    VnHostMessage(hostlink::kMessageError, "矩形截面不支持梁格自动剖分");
    ClearCache();
    return true;
}

void CVND_SubSection_Rect::AddRectMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh) {
    RectMeshes::Add(key, mesh);
}

bool CVND_SubSection_Rect::GetRectMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh) {
    return RectMeshes::Get(key, mesh);
}

void CVND_SubSection_Rect::clear_rect_meshes() { RectMeshes::Clear(); }

double CVND_SubSection_Rect::GetMaxH() const { return simple_subsection::MaxHeight(*this); }
