// The effective section of a coordinate sub-section: one item per web line,
// each the outline part inside that line's effective region, and the cache
// of those intersections shared by all sub-sections of the process.
#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/effective/EffectiveSectionGeneration.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "modelkeeper/section/effective/ValidWidthFlanges.h"
#include "modelkeeper/section/subsection/VnSectionGeometry.h"
#include "platform/common/CompareTools.h"
#include "platform/shapes/PolygonServices.h"

std::unique_ptr<std::vector<VnSectionGeometry>> CVND_SubSection_Coord::coord_valid_geometries_;

namespace {

using Polygons = std::vector<CVnPolygon2D>;

// Never destroyed: tables that take it from their destructors are freed at
// exit, after this file's statics would be.
boost::shared_mutex& g_coordValidGeometryLock = *new boost::shared_mutex;

ValidWidthRegion Region(double topLeftX, double topWidth, double botLeftX, double botWidth, int cutMode,
                        int webSide) {
    ValidWidthRegion region;
    region.m_dTopLeftX = topLeftX;
    region.m_dTopWidth = topWidth;
    region.m_dBotLeftX = botLeftX;
    region.m_dBotWidth = botWidth;
    region.m_nCutMode = cutMode;
    region.m_nWebSide = webSide;
    return region;
}

bool IsPositiveWidth(double width) { return width > 0 && !IsEqualEps(width, 0); }

}  // namespace

void CVND_SubSection_Coord::GenerateValidSection(const sectinstance& request) {
    EffectiveSectionSteps steps;
    steps.fillWholeOutline = [this](CVND_SubSection_CoordItem& item) {
        item.m_CoorList = m_CoorList;
        for (const std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList)
            if (edge) item.m_EdgeList.emplace_back(edge->Clone());
    };
    steps.cut = [this](SectionCoordinates& coordinates, SectionEdges& edges, const ValidWidthRegion& region) {
        return GetValidSection(coordinates, edges, region.m_dTopLeftX, region.m_dTopWidth, region.m_dBotLeftX,
                               region.m_dBotWidth, region.m_nCutMode, region.m_nWebSide);
    };
    GenerateEffectiveItems(*this, request, steps);
}

bool CVND_SubSection_Coord::GetValidSection(std::vector<CVND_SectionCoor>& coordinates,
                                            std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, double topLeftX,
                                            double topWidth, double botLeftX, double botWidth, int cutMode,
                                            int webSide) const {
    coordinates.clear();
    edges.clear();
    CVnRect2D box;
    GetRect2D(box);
    if (box.IsEmpty()) return false;
    Polygons outline;
    GetPolygon2DList(outline);
    Polygons cutting;
    if (!EffectiveCuttingPolygons(box, Region(topLeftX, topWidth, botLeftX, botWidth, cutMode, webSide), true,
                                  cutting))
        return false;
    Polygons intersection;
    IntersectThroughCache(outline, cutting, intersection);
    Polygon2DList2CoordEdges(coordinates, edges, intersection, outline);
    return true;
}

bool CVND_SubSection_Coord::GetValidSection(CVND_SubSection*& result, double topLeftX, double topWidth,
                                            double botLeftX, double botWidth, int cutMode, int webSide) {
    result = nullptr;
    if (!IsPositiveWidth(topWidth) || !IsPositiveWidth(botWidth)) return false;
    CVnRect2D box;
    GetRect2D(box);
    if (box.IsEmpty()) return false;
    Polygons cutting;
    if (!EffectiveCuttingPolygons(box, Region(topLeftX, topWidth, botLeftX, botWidth, cutMode, webSide), true,
                                  cutting))
        return false;
    Polygons outline;
    GetPolygon2DList(outline);
    Polygons intersection;
    IntersectThroughCache(outline, cutting, intersection);
    auto* section = new CVND_SubSection_Coord;
    Func_Polygon2DList2Section(*section, intersection);
    result = section;
    return true;
}

bool CVND_SubSection_Coord::SplitSection(double topLeftX, double topWidth, double botLeftX, double botWidth,
                                         int cutMode, int webSide) {
    std::vector<CVND_SectionCoor> coordinates;
    std::vector<std::unique_ptr<CVND_SectionEdge>> edges;
    if (!GetValidSection(coordinates, edges, topLeftX, topWidth, botLeftX, botWidth, cutMode, webSide))
        return false;
    m_CoorList = std::move(coordinates);
    m_EdgeList = std::move(edges);
    ClearCache();
    // The box belongs to the old outline too.
    m_Rect = CVnRect2D();
    return true;
}

void CVND_SubSection_Coord::IntersectThroughCache(const std::vector<CVnPolygon2D>& outline,
                                                  const std::vector<CVnPolygon2D>& cutting,
                                                  std::vector<CVnPolygon2D>& intersection) {
    if (GetCoordValidEdge(outline, cutting, intersection)) return;
    intersection.clear();
    if (bool_yu(outline, cutting, intersection) && !intersection.empty())
        AddCoordValidGeometry(outline, cutting, intersection);
}

bool CVND_SubSection_Coord::GetCoordValidEdge(const std::vector<CVnPolygon2D>& outline,
                                              const std::vector<CVnPolygon2D>& cutting,
                                              std::vector<CVnPolygon2D>& result) {
    boost::shared_lock<boost::shared_mutex> guard(g_coordValidGeometryLock);
    if (!coord_valid_geometries_) return false;
    for (const VnSectionGeometry& entry : *coord_valid_geometries_) {
        if (!entry.IsKeyOf(outline, cutting)) continue;
        result = entry.m_vecValue;
        return true;
    }
    return false;
}

void CVND_SubSection_Coord::AddCoordValidGeometry(const std::vector<CVnPolygon2D>& outline,
                                                  const std::vector<CVnPolygon2D>& cutting,
                                                  const std::vector<CVnPolygon2D>& result) {
    boost::unique_lock<boost::shared_mutex> guard(g_coordValidGeometryLock);
    if (!coord_valid_geometries_) coord_valid_geometries_ = std::make_unique<std::vector<VnSectionGeometry>>();
    coord_valid_geometries_->emplace_back(outline, cutting, result);
}

// Takes no lock: it runs where no generation does.
void CVND_SubSection_Coord::clear_coord_valid_geometries() {
    if (coord_valid_geometries_) std::vector<VnSectionGeometry>().swap(*coord_valid_geometries_);
}
