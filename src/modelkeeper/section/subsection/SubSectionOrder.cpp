#include "modelkeeper/section/subsection/SubSectionOrder.h"

#include <algorithm>

#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/ToleranceSort.h"
#include "modelkeeper/section/subsection/SubSectionKind.h"
#include "platform/common/CompareTools.h"
#include "platform/shapes/CVnRect2D.h"

namespace {

// Edges and sub-sections whose places differ by less than this are ordered
// by their next coordinate.
constexpr double kOrderTolerance = 0.001;

using Coordinates = std::vector<CVND_SectionCoor>;

// The coordinate of a 1-based vertex number; null when it does not resolve.
const CVND_SectionCoor* Vertex(const Coordinates& coordinates, unsigned number) {
    if (number == 0 || number > coordinates.size()) return nullptr;
    return &coordinates[number - 1];
}

bool IsSolidPolygon(const CVND_SectionEdge* edge) {
    return edge && edge->m_bSolid && dynamic_cast<const CVND_SectionPolygon*>(edge);
}

struct EdgePlace {
    double x = 0;
    double y = 0;
};

// A polygon's mean vertex, a parametric edge's centre, (0, 0) for others.
EdgePlace ReferencePoint(const CVND_SectionEdge* edge, const Coordinates& coordinates) {
    EdgePlace place;
    if (const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(edge)) {
        int count = 0;
        for (unsigned number : polygon->m_nPointList) {
            const CVND_SectionCoor* vertex = Vertex(coordinates, number);
            if (!vertex) continue;
            place.x += vertex->GetX();
            place.y += vertex->GetY();
            ++count;
        }
        if (count > 0) place = {place.x / count, place.y / count};
    } else if (const auto* circle = dynamic_cast<const CVND_SectionCircle*>(edge)) {
        place = {circle->m_Center.GetX(), circle->m_Center.GetY()};
    } else if (const auto* rect = dynamic_cast<const CVND_SectionRect*>(edge)) {
        place = {rect->m_Center.GetX(), rect->m_Center.GetY()};
    } else if (const auto* ellipse = dynamic_cast<const CVND_SectionEllipse*>(edge)) {
        place = {ellipse->m_Center.GetX(), ellipse->m_Center.GetY()};
    }
    return place;
}

// x first, then y, each within the tolerance.
bool PlaceBefore(double ax, double ay, double bx, double by) {
    if (IsLessEps(ax, bx, kOrderTolerance)) return true;
    if (IsGreaterEps(ax, bx, kOrderTolerance)) return false;
    return IsLessEps(ay, by, kOrderTolerance);
}

void SortEdges(CVND_SubSection_Coord& coord) {
    struct Keyed {
        std::unique_ptr<CVND_SectionEdge> edge;
        bool solid = false;
        EdgePlace place;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(coord.m_EdgeList.size());
    for (std::unique_ptr<CVND_SectionEdge>& edge : coord.m_EdgeList) {
        const bool solid = edge && edge->m_bSolid;
        const EdgePlace place = ReferencePoint(edge.get(), coord.m_CoorList);
        keyed.push_back({std::move(edge), solid, place});
    }
    InsertionSort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.solid != b.solid) return a.solid;
        return PlaceBefore(a.place.x, a.place.y, b.place.x, b.place.y);
    });
    coord.m_EdgeList.clear();
    for (Keyed& entry : keyed) coord.m_EdgeList.push_back(std::move(entry.edge));
}

// The position in the polygon's vertex list that the point-ordering mode
// starts it at: among the vertices not above the level, mode 1 takes the
// least x key, then the least y key, mode 2 the other way round; the later
// of equal keys wins. 0 for other modes and without a candidate.
size_t StartVertex(const CVND_SectionPolygon& polygon, const Coordinates& coordinates, int mode, double level) {
    if (mode != 1 && mode != 2) return 0;
    bool found = false;
    size_t pick = 0;
    int bestFirst = 0;
    int bestSecond = 0;
    for (size_t index = 0; index < polygon.m_nPointList.size(); ++index) {
        const CVND_SectionCoor* vertex = Vertex(coordinates, polygon.m_nPointList[index]);
        if (!vertex || vertex->GetY() > level) continue;
        const int xKey = static_cast<int>(vertex->GetX() * 1000);
        const int yKey = static_cast<int>(vertex->GetY() * 1000);
        const int first = mode == 1 ? xKey : yKey;
        const int second = mode == 1 ? yKey : xKey;
        if (!found || first < bestFirst || (first == bestFirst && second <= bestSecond)) {
            found = true;
            pick = index;
            bestFirst = first;
            bestSecond = second;
        }
    }
    return pick;
}

void RotatePolygons(CVND_SubSection_Coord& coord, int mode) {
    if (mode == 0) return;
    CVnRect2D rect;
    coord.GetRect2D(rect);
    const double level = rect.GetMidPoint().y;
    for (std::unique_ptr<CVND_SectionEdge>& edge : coord.m_EdgeList) {
        auto* polygon = dynamic_cast<CVND_SectionPolygon*>(edge.get());
        if (!polygon) continue;
        const size_t start = StartVertex(*polygon, coord.m_CoorList, mode, level);
        std::rotate(polygon->m_nPointList.begin(), polygon->m_nPointList.begin() + static_cast<std::ptrdiff_t>(start),
                    polygon->m_nPointList.end());
    }
}

// A vertex number that names no point would lose its polygon's fault in
// the renumbering: such an outline keeps its numbers for the check to
// report.
bool AllVerticesResolve(const CVND_SubSection_Coord& coord) {
    for (const std::unique_ptr<CVND_SectionEdge>& edge : coord.m_EdgeList) {
        const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(edge.get());
        if (!polygon) continue;
        for (unsigned number : polygon->m_nPointList)
            if (!Vertex(coord.m_CoorList, number)) return false;
    }
    return true;
}

void RenumberPoints(CVND_SubSection_Coord& coord) {
    if (!AllVerticesResolve(coord)) return;
    Coordinates visited;
    for (std::unique_ptr<CVND_SectionEdge>& edge : coord.m_EdgeList) {
        auto* polygon = dynamic_cast<CVND_SectionPolygon*>(edge.get());
        if (!polygon) continue;
        for (unsigned& number : polygon->m_nPointList) {
            visited.push_back(*Vertex(coord.m_CoorList, number));
            number = static_cast<unsigned>(visited.size());
        }
    }
    coord.m_CoorList = std::move(visited);
}

// Main sub-sections keep their order among themselves.
bool SortsBefore(const std::unique_ptr<CVND_SubSection>& a, const std::unique_ptr<CVND_SubSection>& b) {
    if (a && b && a->IsMainSection() && b->IsMainSection()) return false;
    return sortSubSection(a.get(), b.get());
}

}  // namespace

void sortSingleSubSection(CVND_SubSection* subSection) {
    auto* coord = SubSectionAs<CVND_SubSection_Coord>(subSection);
    if (!coord) return;
    const auto solids = std::count_if(coord->m_EdgeList.begin(), coord->m_EdgeList.end(),
                                      [](const std::unique_ptr<CVND_SectionEdge>& edge) {
                                          return IsSolidPolygon(edge.get());
                                      });
    if (solids > 1) return;
    SortEdges(*coord);
    const CVND_SectionInst* instance = coord->GetSectionInst();
    RotatePolygons(*coord, instance ? instance->m_Basic.m_nSortType : 0);
    RenumberPoints(*coord);
    // The outline polygons follow the edges' new order.
    coord->RecalcRect();
}

bool sortSubSection(const CVND_SubSection* a, const CVND_SubSection* b) {
    if (!a || !b) return false;
    if (a->IsMainSection()) return true;
    if (b->IsMainSection()) return false;
    CVnRect2D first;
    CVnRect2D second;
    if (!a->GetRect2D(first) || !b->GetRect2D(second)) return false;
    const CVnPoint2D p = first.GetMidPoint();
    const CVnPoint2D q = second.GetMidPoint();
    return PlaceBefore(p.x, p.y, q.x, q.y);
}

void SortSubSections(std::vector<std::unique_ptr<CVND_SubSection>>& subSections) {
    InsertionSort(subSections.begin(), subSections.end(), SortsBefore);
}
