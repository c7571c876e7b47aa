// The effective section and the construction-joint parts of a rectangle,
// the bodies it shares with the virtual crossbeam.
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/effective/SimpleEffectiveSection.h"
#include "modelkeeper/section/effective/ValidWidthFlanges.h"

void CVND_SubSection_Rect::GenerateValidSection(const sectinstance& request) {
    simple_subsection::GenerateEffectiveSection(
        *this, request, [this](SectionCoordinates& coordinates, SectionEdges& edges, const ValidWidthRegion& region) {
            return GetValidSection(coordinates, edges, region.m_dTopLeftX, region.m_dTopWidth, region.m_dBotLeftX,
                                   region.m_dBotWidth, region.m_nCutMode, region.m_nWebSide);
        });
}

void CVND_SubSection_Rect::GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions& options,
                                                          const sectinstance& request,
                                                          std::vector<CVND_SubSection*>& parts) {
    simple_subsection::GenerateConsPointParts(*this, options, request, parts, &AddConsPointGeometry);
}

bool CVND_SubSection_Rect::GetValidSection(std::vector<CVND_SectionCoor>& coordinates,
                                           std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, double topLeftX,
                                           double topWidth, double botLeftX, double botWidth, int cutMode,
                                           int webSide) const {
    ValidWidthRegion region{topLeftX, topWidth, botLeftX, botWidth, cutMode, webSide};
    return simple_subsection::CutEffectiveRegion(*this, coordinates, edges, region);
}
