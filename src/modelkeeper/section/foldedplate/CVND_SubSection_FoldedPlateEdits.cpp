// The folded plate's outline for the mesher, its rectangle, its mirror
// about a horizontal line, its effective polygons and the drawing of its
// plate geometries.
#include <algorithm>
#include <mutex>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/SubSectionLocks.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/drawkit/CGraph.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/PolygonServices.h"

namespace {

using Polygons = std::vector<CVnPolygon2D>;

bool Contains(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// The outline of a plate or rib geometry as a solid polygon.
CVnPolygon2D OutlinePolygon(const MasterPlateGeometry& geometry) {
    CVnPolygon2D polygon;
    polygon.m_bSolid = true;
    for (const CDblPoint& point : geometry.m_vecOutline) polygon.m_vecPoint.emplace_back(point.x, point.y);
    return polygon;
}

}  // namespace

void CVND_SubSection_FoldedPlate::GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& solids,
                                                 std::vector<std::vector<int>>& loops) const {
    points.clear();
    solids.clear();
    loops.clear();
    const CString prefix = m_pSectionInst ? m_pSectionInst->GetCompElementPrefix() : CString();
    CVND_SubSection_Coord check;
    check.m_strName = m_strName;
    check.m_CoorList = m_vecSectionCoor;
    for (const std::unique_ptr<CVND_SectionEdge>& edge : m_vecSectionEdge) {
        if (!edge) continue;
        std::unique_ptr<CVND_SectionEdge> clone(edge->Clone());
        if (clone) check.m_EdgeList.push_back(std::move(clone));
    }
    check.SetSectionInst(m_pSectionInst);
    std::vector<int> bad;
    if (!check.Check(bad, prefix)) {
        vn_print_info(hostlink::kMessageError, "%s,截面\"%s\"数据有误，无法计算截面特性。", prefix.GetString(),
                      m_strName.GetString());
        return;
    }
    for (size_t i = 0; i < m_vecSectionCoor.size(); ++i) {
        if (Contains(bad, static_cast<int>(i + 1))) continue;
        const CVND_SectionCoor& point = m_vecSectionCoor[i];
        points.emplace_back(point.GetX(), point.GetY(), point.m_R);
    }
    for (const std::unique_ptr<CVND_SectionEdge>& edge : m_vecSectionEdge) {
        const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(edge.get());
        if (!polygon) continue;
        std::vector<int> numbers;
        CVND_SubSection_Coord::CompactIndices(numbers, polygon->m_nPointList, bad);
        if (polygon->m_bSolid != 0) {
            solids = std::move(numbers);
        } else {
            loops.push_back(std::move(numbers));
        }
    }
}

void CVND_SubSection_FoldedPlate::RecalcRect() const {
    std::lock_guard<std::mutex> guard(subsection_locks::Recalculation(this));
    {
        std::lock_guard<std::mutex> polygonGuard(subsection_locks::Polygons(this));
        m_vecPolygon.clear();
    }
    Polygons polygons;
    GetPolygon2DList(polygons);
    m_Rect = CVnRect2D();
    const auto solids = std::count_if(polygons.begin(), polygons.end(),
                                      [](const CVnPolygon2D& polygon) { return polygon.m_bSolid; });
    if (solids > 1) {
        std::vector<Polygons> lists;
        for (const CVnPolygon2D& polygon : polygons) lists.push_back({polygon});
        extents(lists, m_Rect);
    } else {
        extents(polygons, m_Rect, false);
    }
}

void CVND_SubSection_FoldedPlate::MirrirY(double y0) {
    CVND_SubSection::MirrirY(y0);
    for (CVND_MasterPlate& plate : m_vecMasterPlate) {
        for (CVND_SectionCoor& point : plate.m_vecCoor) point.m_Y.m_dValue = 2 * y0 - point.m_Y.m_dValue;
    }
    for (CVND_SectionCoor& point : m_vecSectionCoor) point.m_Y.m_dValue = 2 * y0 - point.m_Y.m_dValue;
    for (std::unique_ptr<CVND_SectionEdge>& edge : m_vecSectionEdge) {
        if (edge) edge->MirrirY(y0);
    }
    for (std::unique_ptr<CVND_SubSection_CoordItem>& item : m_vecValidItem) {
        if (item) item->MirrirY(y0);
    }
    for (MasterPlateGeometry& geometry : m_vecGeometry) geometry.MirrorY(y0);
    for (MasterPlateGeometry& geometry : m_vecValidGeometry) geometry.MirrorY(y0);
    for (Polygons* polygons : {&m_vecPolygonOrg, &m_vecPolygonAux}) {
        for (CVnPolygon2D& polygon : *polygons) {
            for (CVnPoint2D& point : polygon.m_vecPoint) point.y = 2 * y0 - point.y;
        }
    }
}

void CVND_SubSection_FoldedPlate::GetValidPolygon2DList(std::vector<Polygons>& polygons) const {
    if (!m_vecValidItem.empty()) {
        CVND_SubSection::GetValidPolygon2DList(polygons);
        return;
    }
    polygons.clear();
    for (const MasterPlateGeometry& geometry : m_vecGeometry) {
        if (!geometry.m_vecOutline.empty()) polygons.push_back({OutlinePolygon(geometry)});
    }
}

void CVND_SubSection_FoldedPlate::GetValidPolygon2DList(Polygons& polygons) const {
    if (!m_vecValidItem.empty()) {
        CVND_SubSection::GetValidPolygon2DList(polygons);
        return;
    }
    polygons.clear();
    for (const MasterPlateGeometry& geometry : m_vecGeometry) {
        if (!geometry.m_vecOutline.empty()) polygons.push_back(OutlinePolygon(geometry));
    }
}

bool CVND_SubSection_FoldedPlate::ExportToDxf_Geometry(const CString& file) const {
    CGraph graph;
    for (const MasterPlateGeometry& geometry : m_vecGeometry) geometry.ExportToDxfGraph(&graph);
    return graph.ExportToDXF(file);
}
