#pragma once
// The effective-section generation that the coordinate, rectangular and
// virtual-crossbeam sub-sections share: one effective item per web line
// whose effective region the kind cuts out of its outline, or one item of
// the whole outline when no effective width applies. The kinds differ in
// how they fill the whole-outline item, how they cut a region, and in two
// messages.
#include <functional>
#include <memory>
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "platform/shapes/CVnPolygon2D.h"
#include "platform/shapes/CVnRect2D.h"

class CVND_SubSection;
class CVND_SubSection_CoordItem;
struct ValidWidthRegion;
struct sectinstance;

using SectionCoordinates = std::vector<CVND_SectionCoor>;
using SectionEdges = std::vector<std::unique_ptr<CVND_SectionEdge>>;

struct EffectiveSectionSteps {
    // The coordinate kind asks for the editor in the same-type message and
    // reports a generation that decided no width at all.
    bool coordinateMessages = true;
    // The same-type message asks for the editor; apart from coordinateMessages
    // for the kinds that take only this one of the coordinate kind's texts.
    bool sameTypeAsksEditor = true;
    // The ends of the full and effective flanges and the web positions are
    // kept in each item's result; kinds that do not keep them leave them 0.
    bool keepPositions = true;
    // The composite beam's steel warning for any effective-width side rather
    // than only for sides 0 and 1.
    bool compositeWarningOnAnySide = true;
    // In the mode "公路钢梁" a web line's web widths are left out of its
    // flange widths and regions, with a detail message.
    bool highwaySteelDropsWebs = false;
    // What a web item's name puts before the item's 1-based number.
    const char* webItemPrefix = "腹板";
    // Fills the item that stands for the whole outline; without it no such
    // item is made.
    std::function<void(CVND_SubSection_CoordItem&)> fillWholeOutline;
    // The outline part inside the region; false when the region is refused.
    std::function<bool(SectionCoordinates&, SectionEdges&, const ValidWidthRegion&)> cut;
    // Told the region of every web line that may take one, whether or not
    // the cut then gives an item.
    std::function<void(const ValidWidthRegion&)> regionDecided;
};

// Rebuilds the sub-section's effective items. Nothing happens without a
// section instance and a component.
void GenerateEffectiveItems(CVND_SubSection& subSection, const sectinstance& request,
                            const EffectiveSectionSteps& steps);

// The cutting polygons of a region over the box, each counter-clockwise
// from its lower-left corner; false when the widths refuse the region (the
// bottom width matters only in cut mode 0). widenBySide lets the lower half
// reach the upper half's end on the side where the web bounds the region.
bool EffectiveCuttingPolygons(const CVnRect2D& box, const ValidWidthRegion& region, bool widenBySide,
                              std::vector<CVnPolygon2D>& cutting);
