// The outline box of a section instance, the user-given properties of a
// numerical cross-section, and the effective part of an outline.
#include <algorithm>
#include <cstdlib>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/PolygonServices.h"

namespace {

bool IsDegenerate(const CVnRect2D& rect) {
    return IsEqualEps(rect.GetMaxX(), rect.GetMinX()) && IsEqualEps(rect.GetMaxY(), rect.GetMinY());
}

// A user-given property: its label and the whole-section value it sets.
struct GivenProperty {
    const char* label;
    double CVND_SectionalProperties::*value;
};

const GivenProperty kGivenProperties[] = {
    {"面积A", &CVND_SectionalProperties::m_fArea},
    {"质量面积Am", &CVND_SectionalProperties::m_fAreaM},
    {"惯性矩Ix", &CVND_SectionalProperties::m_fIy},
    {"惯性矩Iy", &CVND_SectionalProperties::m_fIz},
    {"扭转惯量J", &CVND_SectionalProperties::m_fJ},
    {"剪切面积Ax", &CVND_SectionalProperties::m_fShearAreaY},
    {"剪切面积Ay", &CVND_SectionalProperties::m_fShearAreaZ},
    {"理论厚度H", &CVND_SectionalProperties::m_fTheoryThickness},
    {"形心Ox", &CVND_SectionalProperties::m_fxC},
    {"形心Oy", &CVND_SectionalProperties::m_fyC},
    {"剪心Ox", &CVND_SectionalProperties::m_fXs},
    {"剪心Oy", &CVND_SectionalProperties::m_fYs},
    {"翘曲惯矩Iww", &CVND_SectionalProperties::m_fIww},
};

// Both halves of the window as closed rectangles.
CVnPolygon2D Band(double left, double width, double bottom, double top) {
    CVnPolygon2D band;
    band.m_bSolid = true;
    band.m_vecPoint = {CVnPoint2D(left, bottom), CVnPoint2D(left + width, bottom), CVnPoint2D(left + width, top),
                       CVnPoint2D(left, top), CVnPoint2D(left, bottom)};
    return band;
}

}  // namespace

void CVND_SectionInst::RecalcRect() const {
    // The box of every loop of the sub-sections, holes too; kept as it is
    // when they have no point.
    bool found = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (!subSection || subSection->IsPastedSection()) continue;
        subSection->RecalcRect();
        CVnRect2D box;
        bool any = false;
        subSection->VisitPolygons(
            [&](const std::vector<CVnPolygon2D>& polygons) { any = extents(polygons, box, false); });
        if (!any) continue;
        minX = found ? std::min(minX, box.GetMinX()) : box.GetMinX();
        minY = found ? std::min(minY, box.GetMinY()) : box.GetMinY();
        maxX = found ? std::max(maxX, box.GetMaxX()) : box.GetMaxX();
        maxY = found ? std::max(maxY, box.GetMaxY()) : box.GetMaxY();
        found = true;
    }
    if (found) m_Rect = CVnRect2D(minX, minY, maxX, maxY);
}

bool CVND_SectionInst::GetRect2D(CVnRect2D& rect) const {
    std::lock_guard<std::mutex> guard(m_RectLock);
    if (IsDegenerate(m_Rect)) RecalcRect();
    rect = m_Rect;
    return true;
}

bool CVND_SectionInst::GetRect2D_valid(CVnRect2D& rect) const {
    std::vector<CVnPolygon2D> polygons;
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (!subSection) continue;
        std::vector<CVnPolygon2D> valid;
        subSection->GetValidPolygon2DList(valid);
        polygons.insert(polygons.end(), valid.begin(), valid.end());
    }
    extents(polygons, rect, true);
    return true;
}

double CVND_SectionInst::GetMaxB() const {
    CVnRect2D rect;
    GetRect2D(rect);
    return rect.GetMaxX() - rect.GetMinX();
}

double CVND_SectionInst::GetMaxH() const {
    CVnRect2D rect;
    GetRect2D(rect);
    return rect.GetMaxY() - rect.GetMinY();
}

CVnRect2D CVND_SectionInst::GetKeptRect() const {
    std::lock_guard<std::mutex> guard(m_RectLock);
    return m_Rect;
}

void CVND_SectionInst::SetKeptRect(const CVnRect2D& rect) {
    std::lock_guard<std::mutex> guard(m_RectLock);
    m_Rect = rect;
}

void CVND_SectionInst::ResetRect() {
    std::lock_guard<std::mutex> guard(m_RectLock);
    m_Rect = CVnRect2D();
}

void CVND_SectionInst::ReArrangeNumericalSection() {
    if (!IsNumericalCrossSection()) return;
    CVnRect2D box;
    {
        std::lock_guard<std::mutex> guard(m_RectLock);
        box = m_Rect;
    }
    const CString section = m_Basic.GetName();
    for (const GivenProperty& property : kGivenProperties) {
        const auto found = m_mapUserProperty.find(property.label);
        if (found == m_mapUserProperty.end() || found->second.IsEmpty()) continue;
        const double value = std::atof(found->second);
        sectional_properties_.*property.value = value;
        if (property.value == &CVND_SectionalProperties::m_fxC && (value < box.GetMinX() || value > box.GetMaxX()))
            vn_print_info(hostlink::kMessageDataError, "截面\"%s\"指定特性的形心Ox坐标超出了截面包围框",
                          section.GetString());
        if (property.value == &CVND_SectionalProperties::m_fyC && (value < box.GetMinY() || value > box.GetMaxY()))
            vn_print_info(hostlink::kMessageDataError, "截面\"%s\"指定特性的形心Oy坐标超出了截面包围框",
                          section.GetString());
    }
}

bool CVND_SectionInst::GetValidSection(CVND_SubSection*& section, const std::vector<CVnPolygon2D>& polygons, double a,
                                       double b, double c, double d, int flag) const {
    section = nullptr;
    CVnRect2D box;
    if (IsLessEqualEps(b, 0) || IsLessEqualEps(d, 0) || !extents(polygons, box, false)) return false;
    const double bottom = box.GetMinY();
    const double top = box.GetMaxY();
    const double middle = (bottom + top) / 2;
    std::vector<CVnPolygon2D> window;
    if (flag != 0 || (IsEqualEps(a, c) && IsEqualEps(b, d))) {
        window = {Band(a, b, bottom, top)};
    } else {
        window = {Band(a, b, middle, top), Band(c, d, bottom, middle)};
    }
    std::vector<CVnPolygon2D> part;
    bool_yu(polygons, window, part);
    auto coord = std::make_unique<CVND_SubSection_Coord>();
    Polygon2DList2CoordEdges(coord->m_CoorList, coord->m_EdgeList, part, {});
    section = coord.release();
    return true;
}
