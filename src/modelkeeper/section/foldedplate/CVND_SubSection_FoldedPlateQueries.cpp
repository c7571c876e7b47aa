// The folded plate's effective-section cut, its grillage split and its
// width through the webs.
#include <algorithm>

#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/section/effective/EffectiveSectionGeneration.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "modelkeeper/section/effective/ValidWidthFlanges.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/common/CompareTools.h"
#include "platform/shapes/CVnRect2D.h"
#include "platform/shapes/PolygonServices.h"

namespace {

using Polygons = std::vector<CVnPolygon2D>;

constexpr double kWebHeightTolerance = 0.001;

bool IsPositiveWidth(double width) { return width > 0 && !IsEqualEps(width, 0); }

}  // namespace

const MasterPlateGeometry* CVND_SubSection_FoldedPlate::GetMasterPlateGeometry(const CString& name,
                                                                             unsigned) const {
    for (const MasterPlateGeometry& geometry : m_vecGeometry) {
        if (geometry.m_bPlate && geometry.m_strName == name) return &geometry;
    }
    return nullptr;
}

int CVND_SubSection_FoldedPlate::GetWidth(double& width, bool all, double y, int mode, int* pieces) const {
    if (pieces && m_MatInfo.m_MatType == VND_MAT_STEEL) {
        width = 0;
        int webs = 0;
        for (const MasterPlateGeometry& geometry : m_vecGeometry) {
            if (!geometry.m_bPlate || geometry.m_nType != 2) continue;
            const double start = geometry.m_MidLine.StartPoint().y, end = geometry.m_MidLine.EndPoint().y;
            const double top = std::max(start, end), bottom = std::min(start, end);
            if (!IsGreaterEqualEps(y, bottom, kWebHeightTolerance) || !IsLessEqualEps(y, top, kWebHeightTolerance))
                continue;
            width += geometry.m_dThickness;
            ++webs;
        }
        *pieces = webs;
        if (webs > 0) return webs == 1 ? 0 : 1;
    }
    return CVND_SubSection::GetWidth(width, all, y, mode, pieces);
}

// An empty intersection answers false: the effective section would
// otherwise fall back to the gross one without a word.
bool CVND_SubSection_FoldedPlate::GetValidSection(std::vector<CVND_SectionCoor>& coordinates,
                                                  std::vector<std::unique_ptr<CVND_SectionEdge>>& edges,
                                                  double topLeftX, double topWidth, double botLeftX, double botWidth,
                                                  int cutMode, int webSide) const {
    coordinates.clear();
    edges.clear();
    CVnRect2D box;
    GetRect2D(box);
    if (box.IsEmpty()) return false;
    ValidWidthRegion region;
    region.m_dTopLeftX = topLeftX;
    region.m_dTopWidth = topWidth;
    region.m_dBotLeftX = botLeftX;
    region.m_dBotWidth = botWidth;
    region.m_nCutMode = cutMode;
    region.m_nWebSide = webSide;
    Polygons cutting;
    if (!EffectiveCuttingPolygons(box, region, true, cutting)) return false;
    Polygons outline;
    GetPolygon2DList(outline);
    Polygons intersection;
    if (!GetFoldedPlateValidEdge(outline, cutting, intersection)) {
        intersection.clear();
        if (bool_yu(outline, cutting, intersection) && !intersection.empty())
            AddFoldedPlateValidGeometry(outline, cutting, intersection);
    }
    if (intersection.empty()) return false;
    Polygon2DList2CoordEdges(coordinates, edges, intersection, outline);
    return true;
}

bool CVND_SubSection_FoldedPlate::SplitSection(double x1, double w1, double x2, double w2, int cutMode,
                                               int webSide) {
    if (!IsPositiveWidth(w1) || !IsPositiveWidth(w2)) return false;
    CVnRect2D box;
    GetRect2D(box);
    if (box.IsEmpty()) return false;
    const double left = std::min(x1, x2), right = std::max(x1 + w1, x2 + w2);
    const bool overlaps = left <= box.GetMaxX() && right >= box.GetMinX();
    std::vector<CVND_SectionCoor> coordinates;
    std::vector<std::unique_ptr<CVND_SectionEdge>> edges;
    if (!GetValidSection(coordinates, edges, x1, w1, x2, w2, cutMode, webSide)) return false;
    m_vecSectionCoor = std::move(coordinates);
    m_vecSectionEdge = std::move(edges);
    ClearCache();
    // The box belongs to the old outline too.
    m_Rect = CVnRect2D();
    return overlaps;
}
