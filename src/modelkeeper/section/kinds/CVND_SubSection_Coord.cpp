#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"

#include <cmath>

#include "platform/shapes/CVnRect2D.h"
#include "platform/shapes/PolygonServices.h"

IMPLEMENT_SERIAL(CVND_SubSection_Coord, CVND_SubSection, 1)

namespace {

constexpr double kSubSectionCoordSamePlace = 0.001;
// Points are rounded to 0.001 when instanced: neighbouring steps of that
// grid are two points, whatever the binary form of their difference.
constexpr double kRoundingSlack = 1e-9;
constexpr int kSubSectionCoordFewestTriangles = 500;
constexpr int kSubSectionCoordMostTriangles = 10000;

}  // namespace

CVND_SubSection_Coord::CVND_SubSection_Coord() = default;

CVND_SubSection_Coord::CVND_SubSection_Coord(const CVND_SubSection_Coord& other) : CVND_SubSectionKind() {
    Copy(other);
}

CVND_SubSection_Coord& CVND_SubSection_Coord::operator=(const CVND_SubSection_Coord& other) {
    if (this != &other) Copy(other);
    return *this;
}

CVND_SubSection_Coord::~CVND_SubSection_Coord() { CVND_SubSection_Coord::Clear(); }

void CVND_SubSection_Coord::Clear() {
    CVND_SubSection::Clear();
    m_CoorList.clear();
    m_EdgeList.clear();
}

int CVND_SubSection_Coord::GetTriangleNum() const {
    if (m_nTriangleNum <= 0) return kSubSectionCoordFewestTriangles;
    return m_nTriangleNum > kSubSectionCoordMostTriangles ? kSubSectionCoordMostTriangles : m_nTriangleNum;
}

bool CVND_SubSection_Coord::IsSamePlace(double x1, double y1, double x2, double y2) {
    return std::fabs(x1 - x2) < kSubSectionCoordSamePlace - kRoundingSlack && std::fabs(y1 - y2) < kSubSectionCoordSamePlace - kRoundingSlack;
}

// Editing.

void CVND_SubSection_Coord::AddCoor(int n, double x, double y) {
    CString name;
    name.Format("%d", n);
    m_CoorList.emplace_back(name, x, y, 0);
}

void CVND_SubSection_Coord::AddArea(const std::vector<unsigned>& pointNumbers, bool solid) {
    auto polygon = std::make_unique<CVND_SectionPolygon>();
    polygon->m_strName.Format("%d", static_cast<int>(m_EdgeList.size()) + 1);
    polygon->m_nPointList = pointNumbers;
    polygon->m_bSolid = solid ? 1 : 0;
    m_EdgeList.push_back(std::move(polygon));
}

bool CVND_SubSection_Coord::FindCoorIndex(unsigned& n, double x, double y) const {
    for (size_t i = 0; i < m_CoorList.size(); ++i) {
        if (IsSamePlace(m_CoorList[i].GetX(), m_CoorList[i].GetY(), x, y)) {
            n = static_cast<unsigned>(i + 1);
            return true;
        }
    }
    return false;
}

bool CVND_SubSection_Coord::FindSectionCoor(const CString& name, CVND_SectionCoor& out) const {
    for (const CVND_SectionCoor& point : m_CoorList) {
        if (point.m_strName == name) {
            out = point;
            return true;
        }
    }
    return false;
}

bool CVND_SubSection_Coord::FindSectionCoor(CVND_SectionCoor& out, int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_CoorList.size()) return false;
    out = m_CoorList[static_cast<size_t>(index)];
    return true;
}

// Queries.

bool CVND_SubSection_Coord::GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid,
                                            CString* name) const {
    points.clear();
    solid = false;
    if (loop < 0 || loop >= GetEdgeCount()) return false;
    const CVND_SectionEdge* edge = m_EdgeList[static_cast<size_t>(loop)].get();
    if (!edge) return false;
    if (name) *name = edge->m_strName;
    return edge->GetOutline(m_CoorList, points, solid);
}

bool CVND_SubSection_Coord::GetSolidEdgeLineData(std::vector<CVnPoint2DEx>& points) const {
    points.clear();
    for (int loop = 0; loop < GetEdgeCount(); ++loop) {
        bool solid = false;
        if (GetEdgeLineData(loop, points, solid, nullptr) && solid) return true;
    }
    points.clear();
    return false;
}

bool CVND_SubSection_Coord::GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const {
    return CVND_SectionCoor::Bounds(m_CoorList, minX, maxX, minY, maxY);
}

bool CVND_SubSection_Coord::GetPerimeter(double& outer, double& inner) const {
    outer = inner = 0;
    perimeter(get_polygons(), outer, inner);
    return true;
}

bool CVND_SubSection_Coord::GetArea2(double& outer, double& inner) const {
    outer = inner = 0;
    area(get_polygons(), outer, inner);
    return true;
}

bool CVND_SubSection_Coord::IsHasEmptyHole() const {
    for (const std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge && edge->m_bSolid == 0) return true;
    }
    return false;
}

bool CVND_SubSection_Coord::ToCoorSection(CVND_SubSection_Coord& target, bool, bool toCentroid) const {
    target.Copy(*this);
    if (toCentroid) {
        double x = 0;
        double y = 0;
        GetCentroid(x, y, true);
        target.Move(-x, -y);
    }
    return true;
}

bool CVND_SubSection_Coord::IsRectInside(const CVnRect2D& inner, const CVnRect2D& outer) {
    return inner.GetMinX() >= outer.GetMinX() && outer.GetMaxX() >= inner.GetMaxX() &&
           inner.GetMinY() >= outer.GetMinY() && outer.GetMaxY() >= inner.GetMaxY();
}
