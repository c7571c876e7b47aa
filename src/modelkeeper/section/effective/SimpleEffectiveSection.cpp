#include "modelkeeper/section/effective/SimpleEffectiveSection.h"

#include <algorithm>

#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"
#include "modelkeeper/section/effective/ValidWidthFlanges.h"
#include "platform/shapes/PolygonServices.h"

namespace simple_subsection {

namespace {

using Polygons = std::vector<CVnPolygon2D>;

constexpr bool kSimpleEffectiveSectionComputedEachTime = false;

// The kind's outline points with their extra value as radius, and one
// polygon edge over the solid list.
void FillWholeOutline(const CVND_SubSection& subSection, CVND_SubSection_CoordItem& item) {
    std::vector<CVnPoint2DEx> points;
    std::vector<int> solids;
    std::vector<std::vector<int>> loops;
    subSection.GetSectionInfo(points, solids, loops);
    for (const CVnPoint2DEx& point : points) item.m_CoorList.emplace_back(CString(), point.x, point.y, point.z);
    auto edge = std::make_unique<CVND_SectionPolygon>();
    for (int number : solids) edge->m_nPointList.push_back(static_cast<unsigned>(number));
    item.m_EdgeList.push_back(std::move(edge));
}

void AppendOnce(const CVnPolygon2D& polygon, SectionCoordinates& coordinates, SectionEdges& edges) {
    auto edge = std::make_unique<CVND_SectionPolygon>();
    edge->m_bSolid = polygon.m_bSolid ? 1 : 0;
    const size_t corners = polygon.m_vecPoint.empty() ? 0 : polygon.m_vecPoint.size() - 1;
    for (size_t i = 0; i < corners; ++i) {
        coordinates.emplace_back(CString(), polygon.m_vecPoint[i].x, polygon.m_vecPoint[i].y, 0);
        edge->m_nPointList.push_back(static_cast<unsigned>(coordinates.size()));
    }
    edges.push_back(std::move(edge));
}

}  // namespace

EffectiveSectionSteps EffectiveSteps(const CVND_SubSection& subSection,
                                     const std::function<bool(SectionCoordinates&, SectionEdges&, const ValidWidthRegion&)>& cut) {
    EffectiveSectionSteps steps;
    steps.coordinateMessages = false;
    steps.sameTypeAsksEditor = false;
    steps.fillWholeOutline = [&subSection](CVND_SubSection_CoordItem& item) { FillWholeOutline(subSection, item); };
    steps.cut = cut;
    return steps;
}

void GenerateEffectiveSection(CVND_SubSection& subSection, const sectinstance& request,
                              const std::function<bool(SectionCoordinates&, SectionEdges&, const ValidWidthRegion&)>& cut) {
    GenerateEffectiveItems(subSection, request, EffectiveSteps(subSection, cut));
}

bool CutEffectiveRegion(const CVND_SubSection& subSection, SectionCoordinates& coordinates, SectionEdges& edges,
                        const ValidWidthRegion& region) {
    coordinates.clear();
    edges.clear();
    CVnRect2D box;
    subSection.GetRect2D(box);
    if (box.IsEmpty()) return false;
    Polygons cutting;
    if (!EffectiveCuttingPolygons(box, region, false, cutting)) return false;
    Polygons outline;
    CVND_SubSection_VirtualCrossbeam::Func_Section2Polygon2DList(outline, subSection);
    Polygons intersection;
    bool_yu(outline, cutting, intersection);
    for (const CVnPolygon2D& polygon : intersection) AppendOnce(polygon, coordinates, edges);
    return true;
}

void GenerateConsPointParts(CVND_SubSection& subSection, const VnModelPreprocessingOptions& options,
                            const sectinstance& request, std::vector<CVND_SubSection*>& parts,
                            ConsPointCutter::RemainderCacheAdder addRemainder) {
    for (CVND_SubSection* part : parts) delete part;
    parts.clear();
    if (!subSection.GetSectionInst()) return;
    if (options.m_bValidSection) subSection.GenerateValidSection(request);
    std::stable_sort(subSection.m_vecConsPoint.begin(), subSection.m_vecConsPoint.end(), ConsPointPosLess);
    MakeConsPointParts(subSection, subSection.m_vecConsPoint, parts, addRemainder);
    ConsPointCutter(subSection, kSimpleEffectiveSectionComputedEachTime).MapEffectiveItems(parts, options, request, false);
}

void MakeConsPointParts(const CVND_SubSection& subSection, const ConsPoints& points,
                        std::vector<CVND_SubSection*>& parts, ConsPointCutter::RemainderCacheAdder addRemainder) {
    CVnRect2D box;
    subSection.GetRect2D(box);
    if (box.IsEmpty()) return;
    Polygons outline;
    CVND_SubSection_VirtualCrossbeam::Func_Section2Polygon2DList(outline, subSection);
    ConsPointCutter(subSection, kSimpleEffectiveSectionComputedEachTime).MakeParts(points, parts, outline, box, addRemainder);
}

}  // namespace simple_subsection
