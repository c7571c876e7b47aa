#pragma once
// The effective section and the construction-joint parts that the
// rectangular and virtual-crossbeam sub-sections share. They work on the
// outline the kind's own edges give, compute every intersection afresh, and
// their effective region's lower half never widens towards the web.
#include <memory>
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/subsection/ConsPointCutter.h"
#include "modelkeeper/section/effective/EffectiveSectionGeneration.h"

class CVND_SubSection;
struct VnModelPreprocessingOptions;
struct sectinstance;

namespace simple_subsection {

// The steps these kinds share; cut is the kind's own region cut.
EffectiveSectionSteps EffectiveSteps(const CVND_SubSection& subSection,
                                     const std::function<bool(SectionCoordinates&, SectionEdges&, const ValidWidthRegion&)>& cut);

// Rebuilds the effective items; cut is the kind's own region cut.
void GenerateEffectiveSection(CVND_SubSection& subSection, const sectinstance& request,
                              const std::function<bool(SectionCoordinates&, SectionEdges&, const ValidWidthRegion&)>& cut);

// The outline part inside the region: each intersection polygon's corners
// once, as unnamed points, and one edge of its flag over them.
bool CutEffectiveRegion(const CVND_SubSection& subSection, SectionCoordinates& coordinates, SectionEdges& edges,
                        const ValidWidthRegion& region);

// The parts the sub-section's joints cut it into, with its effective items
// mapped onto them when the options ask for effective sections; the kind's
// own effective section is built first then.
void GenerateConsPointParts(CVND_SubSection& subSection, const VnModelPreprocessingOptions& options,
                            const sectinstance& request, std::vector<CVND_SubSection*>& parts,
                            ConsPointCutter::RemainderCacheAdder addRemainder);

// The joint parts of the sorted points over the kind's own outline.
void MakeConsPointParts(const CVND_SubSection& subSection, const ConsPoints& points,
                        std::vector<CVND_SubSection*>& parts, ConsPointCutter::RemainderCacheAdder addRemainder);

}  // namespace simple_subsection
