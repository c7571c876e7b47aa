// The effective section and the construction-joint parts of a virtual
// crossbeam, the bodies it shares with the rectangle.
#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"
#include "modelkeeper/section/effective/SimpleEffectiveSection.h"
#include "modelkeeper/section/effective/ValidWidthFlanges.h"

void CVND_SubSection_VirtualCrossbeam::GenerateValidSection(const sectinstance& request) {
    simple_subsection::GenerateEffectiveSection(
        *this, request, [this](SectionCoordinates& coordinates, SectionEdges& edges, const ValidWidthRegion& region) {
            return GetValidSection(coordinates, edges, region.m_dTopLeftX, region.m_dTopWidth, region.m_dBotLeftX,
                                   region.m_dBotWidth, region.m_nCutMode, region.m_nWebSide);
        });
}

void CVND_SubSection_VirtualCrossbeam::GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions& options,
                                                                      const sectinstance& request,
                                                                      std::vector<CVND_SubSection*>& parts) {
    simple_subsection::GenerateConsPointParts(*this, options, request, parts, &AddConsPointGeometry);
}

bool CVND_SubSection_VirtualCrossbeam::GetValidSection(std::vector<CVND_SectionCoor>& coordinates,
                                                       std::vector<std::unique_ptr<CVND_SectionEdge>>& edges,
                                                       double topLeftX, double topWidth, double botLeftX,
                                                       double botWidth, int cutMode, int webSide) const {
    ValidWidthRegion region{topLeftX, topWidth, botLeftX, botWidth, cutMode, webSide};
    return simple_subsection::CutEffectiveRegion(*this, coordinates, edges, region);
}

void CVND_SubSection_VirtualCrossbeam::Func_Section2Polygon2DList(std::vector<CVnPolygon2D>& polygons,
                                                                  const CVND_SubSection& subSection) {
    polygons.clear();
    for (int loop = 0; loop < subSection.GetEdgeCount(); ++loop) {
        std::vector<CVnPoint2DEx> points;
        bool solid = true;
        subSection.GetEdgeLineData(loop, points, solid, nullptr);
        if (points.empty()) continue;
        std::vector<CVnPoint2D> corners;
        for (const CVnPoint2DEx& point : points) corners.emplace_back(point.x, point.y);
        polygons.emplace_back(std::move(corners), solid);
    }
}

void CVND_SubSection_VirtualCrossbeam::Func_ConsPoint_Section(const std::vector<CVND_SectionConsPoint>& points,
                                                              std::vector<CVND_SubSection*>& parts) const {
    simple_subsection::MakeConsPointParts(*this, points, parts, &AddConsPointGeometry);
}
