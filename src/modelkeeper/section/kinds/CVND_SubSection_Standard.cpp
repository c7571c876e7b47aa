// The standard shape's data, stored form, outline input and geometry
// answers; its properties, cuts and part meshes are in
// CVND_SubSection_StandardProperties.cpp.
#include "modelkeeper/section/kinds/CVND_SubSection_Standard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "modelkeeper/section/effective/EffectiveItemPolygons.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/SimpleSubSectionRules.h"
#include "modelkeeper/section/subsection/SubSectionKindFields.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/SectionObjectList.h"
#include "platform/shapes/CVnPolygon2D.h"
#include "platform/shapes/PolygonServices.h"

IMPLEMENT_SERIAL(CVND_SubSection_Standard, CVND_SubSection, 1)

namespace {

// Two points this close in both coordinates are one place.
constexpr double kSubSectionStandardSamePlace = 0.001;

CString NumberText(int number) {
    CString text;
    text.Format("%d", number);
    return text;
}

CVND_SectionCoor NumberCoor(int id, double x, double y) {
    CVND_SectionCoor coordinate;
    coordinate.m_strName = NumberText(id);
    coordinate.m_X.SetValue(x);
    coordinate.m_Y.SetValue(y);
    return coordinate;
}

}  // namespace

template <>
struct subsection_kind::KindFields<CVND_SubSection_Standard> {
    static constexpr int kVersion = 1;
    // The kind's own fields, in the archive's order; each form is written from
    // them.
    static const auto& Table() {
        using Standard = CVND_SubSection_Standard;
        using record_fields::Field;
        static const auto table = record_fields::Fields(
            Field("m_BasePoint", &Standard::m_BasePoint), Field("m_Param", &Standard::m_Param),
            Field("m_strShapeType", &Standard::m_strShapeType), Field("m_strShapeName", &Standard::m_strShapeName),
            Field("m_CoorList", &Standard::m_CoorList), Field("m_EdgeList", &Standard::m_EdgeList));
        return table;
    }
};

template class CVND_SubSectionKind<CVND_SubSection_Standard>;

CVND_SubSection_Standard::CVND_SubSection_Standard(const CVND_SubSection_Standard& other) : CVND_SubSectionKind() {
    Copy(other);
}

CVND_SubSection_Standard& CVND_SubSection_Standard::operator=(const CVND_SubSection_Standard& other) {
    if (this != &other) Copy(other);
    return *this;
}

CVND_SubSection_Standard::~CVND_SubSection_Standard() { Clear(); }

void CVND_SubSection_Standard::Serialize(CArchive& ar) {
    CVND_SubSectionKind::Serialize(ar);
    if (!ar.IsStoring()) OutlineChanged();
}

void CVND_SubSection_Standard::FromJsonValue(const Json::Value& value) {
    CVND_SubSectionKind::FromJsonValue(value);
    OutlineChanged();
}

void CVND_SubSection_Standard::Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) {
    CVND_SubSection::Instance(options, section);
    if (!section) return;
    m_BasePoint.m_X.DoEval(section, FieldContext("m_BasePoint.m_X"));
    m_BasePoint.m_Y.DoEval(section, FieldContext("m_BasePoint.m_Y"));
    m_Param.DoEval(section, FieldContext("m_Param"));
}

void CVND_SubSection_Standard::Clear() {
    CVND_SubSection::Clear();
    m_CoorList.clear();
    m_EdgeList.clear();
}

// Outline input.

void CVND_SubSection_Standard::SetVecCDbPolygon2D(const std::vector<CVnPolygon2D>& polygons) {
    m_CoorList.clear();
    m_EdgeList.clear();
    int running = 0;
    for (const CVnPolygon2D& polygon : polygons) {
        auto edge = std::make_unique<CVND_SectionPolygon>();
        edge->m_bSolid = 1;
        for (const CVnPoint2D& vertex : polygon.m_vecPoint) {
            m_CoorList.push_back(NumberCoor(++running, vertex.x, vertex.y));
            edge->m_nPointList.push_back(static_cast<unsigned>(running));
        }
        edge->m_strName = NumberText(static_cast<int>(m_EdgeList.size()) + 1);
        m_EdgeList.push_back(std::move(edge));
    }
    OutlineChanged();
}

void CVND_SubSection_Standard::AddCoor(int id, double x, double y) {
    m_CoorList.push_back(NumberCoor(id, x, y));
    OutlineChanged();
}

void CVND_SubSection_Standard::AddArea(const std::vector<unsigned>& pointNumbers, int solid) {
    auto edge = std::make_unique<CVND_SectionPolygon>();
    edge->m_strName = NumberText(static_cast<int>(m_EdgeList.size()) + 1);
    edge->m_nPointList = pointNumbers;
    edge->m_bSolid = solid;
    m_EdgeList.push_back(std::move(edge));
    OutlineChanged();
}

void CVND_SubSection_Standard::Func_Polygon2DList2Section(CVND_SubSection_Standard& target,
                                                          const std::vector<CVnPolygon2D>& polygons) {
    for (const CVnPolygon2D& polygon : polygons) {
        const std::size_t corners = polygon.m_vecPoint.size() > 0 ? polygon.m_vecPoint.size() - 1 : 0;
        for (std::size_t i = 0; i < corners; ++i) {
            target.m_CoorList.push_back(
                NumberCoor(static_cast<int>(i) + 1, polygon.m_vecPoint[i].x, polygon.m_vecPoint[i].y));
        }
        auto edge = std::make_unique<CVND_SectionPolygon>();
        edge->m_bSolid = polygon.m_bSolid ? 1 : 0;
        for (std::size_t i = 0; i < corners; ++i) {
            unsigned number = 0;
            if (target.FindCoorIndex(number, polygon.m_vecPoint[i].x, polygon.m_vecPoint[i].y))
                edge->m_nPointList.push_back(number);
        }
        edge->m_strName = NumberText(static_cast<int>(target.m_EdgeList.size()) + 1);
        target.m_EdgeList.push_back(std::move(edge));
    }
    target.OutlineChanged();
}

void CVND_SubSection_Standard::OutlineChanged() {
    ClearCache();
    m_Rect = CVnRect2D();
}

// Geometry.

bool CVND_SubSection_Standard::GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const {
    minX = minY = std::numeric_limits<double>::max();
    maxX = maxY = -std::numeric_limits<double>::max();
    for (const CVND_SectionCoor& coordinate : m_CoorList) {
        minX = std::min(minX, coordinate.GetX());
        maxX = std::max(maxX, coordinate.GetX());
        minY = std::min(minY, coordinate.GetY());
        maxY = std::max(maxY, coordinate.GetY());
    }
    return !m_CoorList.empty();
}

bool CVND_SubSection_Standard::GetPerimeter(double& outer, double& inner) const {
    outer = inner = 0;
    perimeter(get_polygons(), outer, inner);
    return true;
}

bool CVND_SubSection_Standard::GetArea2(double& outer, double& inner) const {
    outer = inner = 0;
    area(get_polygons(), outer, inner);
    return true;
}

void CVND_SubSection_Standard::GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& polygons) const {
    EffectiveItemPolygons(*this, polygons);
}

void CVND_SubSection_Standard::GetValidPolygon2DList(std::vector<CVnPolygon2D>& polygons) const {
    EffectiveItemPolygons(*this, polygons);
}

void CVND_SubSection_Standard::Move(double dx, double dy) {
    CVND_SubSection::Move(dx, dy);
    m_BasePoint.Move(dx, dy);
    for (CVND_SectionCoor& coordinate : m_CoorList) coordinate.Move(dx, dy);
    for (const std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge) edge->Move(dx, dy);
    }
}

void CVND_SubSection_Standard::MirrirX(double x0) {
    CVND_SubSection::MirrirX(x0);
    m_BasePoint.MirrirX(x0);
    for (CVND_SectionCoor& coordinate : m_CoorList) coordinate.MirrirX(x0);
    for (const std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge) edge->MirrirX(x0);
    }
    simple_subsection::MirrorEffectiveItems(*this, true, x0);
}

void CVND_SubSection_Standard::MirrirY(double y0) {
    CVND_SubSection::MirrirY(y0);
    m_BasePoint.MirrirY(y0);
    for (CVND_SectionCoor& coordinate : m_CoorList) coordinate.MirrirY(y0);
    for (const std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge) edge->MirrirY(y0);
    }
    simple_subsection::MirrorEffectiveItems(*this, false, y0);
}

bool CVND_SubSection_Standard::GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid,
                                               CString* name) const {
    points.clear();
    solid = true;
    if (loop < 0 || loop >= GetEdgeCount()) return true;
    const CVND_SectionEdge* edge = m_EdgeList[static_cast<std::size_t>(loop)].get();
    if (!edge) return true;
    if (name) *name = edge->m_strName;
    edge->GetOutline(m_CoorList, points, solid);
    return true;
}

bool CVND_SubSection_Standard::GetSolidEdgeLineData(std::vector<CVnPoint2DEx>& points) const {
    points.clear();
    for (int loop = 0; loop < GetEdgeCount(); ++loop) {
        bool solid = false;
        if (GetEdgeLineData(loop, points, solid, nullptr) && solid && !points.empty()) return true;
    }
    points.clear();
    return false;
}

bool CVND_SubSection_Standard::IsHasEmptyHole() const {
    return std::any_of(m_EdgeList.begin(), m_EdgeList.end(),
                       [](const std::unique_ptr<CVND_SectionEdge>& edge) { return edge && edge->m_bSolid != 1; });
}

bool CVND_SubSection_Standard::GetHorIntersectLine(CLine2&, double) const { return true; }

bool CVND_SubSection_Standard::GetVerIntersectLine(CLine2&, double) const { return true; }

bool CVND_SubSection_Standard::ToCoorSection(CVND_SubSection_Coord& target, bool, bool toCentroid) const {
    target.Copy(*this);
    target.SetSectionInst(GetSectionInst());
    target.SetComponent(GetComponent());
    target.m_CoorList = m_CoorList;
    CloneObjectList(m_EdgeList, target.m_EdgeList);
    target.ClearCache();
    if (toCentroid) {
        double x = 0, y = 0;
        GetCentroid(x, y, true);
        target.Move(-x, -y);
    }
    return true;
}

double CVND_SubSection_Standard::GetMaxH() const {
    CVnRect2D rect;
    if (get_polygons().empty() || !GetRect2D(rect)) return 0;
    return std::fabs(rect.GetMaxY() - rect.GetMinY());
}

bool CVND_SubSection_Standard::FindCoorIndex(unsigned& number, double x, double y) const {
    for (std::size_t i = 0; i < m_CoorList.size(); ++i) {
        if (std::fabs(m_CoorList[i].GetX() - x) < kSubSectionStandardSamePlace && std::fabs(m_CoorList[i].GetY() - y) < kSubSectionStandardSamePlace) {
            number = static_cast<unsigned>(i + 1);
            return true;
        }
    }
    return false;
}

bool CVND_SubSection_Standard::FindSectionCoor(const CString& name, CVND_SectionCoor& coordinate) const {
    const auto found = std::find_if(m_CoorList.begin(), m_CoorList.end(),
                                    [&](const CVND_SectionCoor& item) { return item.m_strName == name; });
    if (found == m_CoorList.end()) return false;
    coordinate = *found;
    return true;
}

bool CVND_SubSection_Standard::FindSectionCoor(CVND_SectionCoor& coordinate, int index) const {
    if (index < 0 || index >= static_cast<int>(m_CoorList.size())) return false;
    coordinate = m_CoorList[static_cast<std::size_t>(index)];
    return true;
}

bool CVND_SubSection_Standard::func_getpoint(CVnPoint2D& point, CVND_SectionCoor& coordinate,
                                             const CVND_SubSection_Standard& section, int number) {
    if (!section.FindSectionCoor(coordinate, number - 1)) return false;
    point = CVnPoint2D(coordinate.GetX(), coordinate.GetY());
    return true;
}

bool CVND_SubSection_Standard::func_adjusthassamepoint(int& key, const std::map<int, CVnPoint2D>& points,
                                                       const CVnPoint2D& point) {
    for (const auto& [number, place] : points) {
        if (std::fabs(place.x - point.x) < kSubSectionStandardSamePlace && std::fabs(place.y - point.y) < kSubSectionStandardSamePlace) {
            key = number;
            return false;
        }
    }
    key = -1;
    return true;
}
