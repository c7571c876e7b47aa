#pragma once
// Steps the straight-line and the spline fitting of section instances
// share: the new instance, the data copied without interpolation, and the
// kind tests of sub-sections.
#include <memory>
#include <vector>

#include "modelkeeper/component/curve/SectionInstInterpolation.h"
#include "modelkeeper/section/instance/SectionInstReuse.h"
#include "modelkeeper/section/subsection/SubSectionCopyWithoutCaches.h"
#include "modelkeeper/section/subsection/SubSectionKind.h"

class CVND_SectionInst;
class CVND_SubSection;

namespace section_interpolation {

// A new instance on the first instance's model, component and template,
// labelled with the text, holding the first's basic data: the spare
// cleared for reuse when one is given, its sub-sections moved to
// spareSubSections for the fitted ones to be built into.
std::unique_ptr<CVND_SectionInst> NewFittedInstance(const CVND_SectionInst& first, const CString& text,
                                                    std::unique_ptr<CVND_SectionInst> spare,
                                                    SpareSubSections& spareSubSections);

// The data that is taken over without interpolation: the install order,
// clones of the longitudinal ribs, the torsion data, the oblique plates,
// fibre cloth, pasted plates, isotherms, corrugated webs and their flag,
// all from the first instance; the model-export parameters from
// exportSource.
void CopyUninterpolatedData(CVND_SectionInst& target, const CVND_SectionInst& first,
                            const CVND_SectionInst& exportSource);

// A clone of the sub-section as its own kind, which the caller owns, built
// into the spare when one of the kind is given (see CopyIntoSpare).
template <class Kind>
std::unique_ptr<Kind> CloneAs(const Kind& subSection, SpareSubSection* spare) {
    std::unique_ptr<CVND_SubSection> copy = CopyIntoSpare(subSection, spare ? std::move(*spare) : nullptr);
    return std::unique_ptr<Kind>(static_cast<Kind*>(copy.release()));
}

// CloneAs with the clone's geometry caches left empty, for a clone whose
// shape is fitted anew before anything asks it about its geometry.
template <class Kind>
std::unique_ptr<Kind> CloneToRefitAs(const Kind& subSection, SpareSubSection* spare) {
    const SubSectionCopyWithoutCaches withoutCaches;
    return CloneAs(subSection, spare);
}

// The sub-sections as the kind, or an empty list when any is not of it.
template <class Kind>
std::vector<const Kind*> AllOfKind(const SubSectionColumn& column) {
    std::vector<const Kind*> kinds;
    for (const CVND_SubSection* subSection : column) {
        const auto* kind = SubSectionAs<Kind>(subSection);
        if (!kind) return {};
        kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace section_interpolation
