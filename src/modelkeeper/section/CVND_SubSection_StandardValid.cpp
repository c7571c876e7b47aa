// The effective section of a standard steel shape: the coordinate kind's
// generation over the shape's outline, each web line's region cut by the
// shape's own cut.
#include "modelkeeper/section/CVND_SubSection_Standard.h"
#include "modelkeeper/section/EffectiveSectionGeneration.h"
#include "modelkeeper/section/ValidWidthFlanges.h"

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
