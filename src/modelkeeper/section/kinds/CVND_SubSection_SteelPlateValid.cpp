// The effective section of a steel plate: the rectangle's generation over
// the plate's own cut, with the coordinate kind's same-type message.
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"
#include "modelkeeper/section/effective/SimpleEffectiveSection.h"
#include "modelkeeper/section/effective/ValidWidthFlanges.h"

void CVND_SubSection_SteelPlate::GenerateValidSection(const sectinstance& request) {
    EffectiveSectionSteps steps = simple_subsection::EffectiveSteps(
        *this, [this](SectionCoordinates& coordinates, SectionEdges& edges, const ValidWidthRegion& region) {
            return GetValidSection(coordinates, edges, region.m_dTopLeftX, region.m_dTopWidth, region.m_dBotLeftX,
                                   region.m_dBotWidth, region.m_nCutMode, region.m_nWebSide);
        });
    steps.sameTypeAsksEditor = true;
    steps.keepPositions = false;
    GenerateEffectiveItems(*this, request, steps);
}
