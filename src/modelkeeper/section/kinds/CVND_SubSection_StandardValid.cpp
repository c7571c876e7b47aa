// The effective section of a standard steel shape, the coordinate kind's
// generation over the shape's outline with each web line's region cut by
// the shape's own cut, and its construction-joint pieces.
#include <algorithm>

#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Standard.h"
#include "modelkeeper/section/subsection/ConsPointCutter.h"
#include "modelkeeper/section/effective/EffectiveSectionGeneration.h"
#include "modelkeeper/section/effective/ValidWidthFlanges.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace {

constexpr bool kSubSectionStandardValidComputedEachTime = false;

}  // namespace

void CVND_SubSection_Standard::GenerateValidSection(const sectinstance& request) {
    EffectiveSectionSteps steps;
    steps.keepPositions = false;
    steps.compositeWarningOnAnySide = false;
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

void CVND_SubSection_Standard::GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions& options,
                                                              const sectinstance& request,
                                                              std::vector<CVND_SubSection*>& parts) {
    if (!BeginConsPointCut(*this, m_vecConsPoint, options, request, parts)) return;
    CVnRect2D box;
    GetRect2D(box);
    if (box.IsEmpty()) return;
    std::vector<CVnPolygon2D> outline;
    GetPolygon2DList(outline);
    // Pieces carry no catalogue keys; the remainder keeps the default
    // strengthening; no export sums; items are neither lent nor clipped.
    ConsPointPartKind kind;
    kind.make = &NewJointPiece;
    kind.remainderTakesStrengthening = false;
    kind.makesExportSums = false;
    kind.fitsItemsToPart = false;
    const ConsPointCutter cutter(*this, kSubSectionStandardValidComputedEachTime, kind);
    cutter.MakeParts(m_vecConsPoint, parts, outline, box, &AddConsPointGeometry);
    if (vn_global_parameters::need_stop_calculate()) return;
    cutter.MapEffectiveItems(parts, options, request, false);
}

CVND_SubSection* CVND_SubSection_Standard::NewJointPiece(const std::vector<CVnPolygon2D>& polygons) {
    auto* piece = new CVND_SubSection_Standard;
    Func_Polygon2DList2Section(*piece, polygons);
    return piece;
}
