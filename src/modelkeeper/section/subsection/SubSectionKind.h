#pragma once
// The kind of a sub-section from its run-time class: what a dynamic_cast
// to the kind answers, for a few pointer comparisons. A dynamic_cast
// between classes of these libraries compares type names, and the
// installation of a girder asks for the kinds of its thousands of
// sub-sections many times over.
#include "modelkeeper/section/subsection/CVND_SubSection.h"

// The sub-section as the kind, or null when it is none of it (or null).
template <class Kind>
const Kind* SubSectionAs(const CVND_SubSection* subSection) {
    return subSection && subSection->IsKindOf(RUNTIME_CLASS(Kind)) ? static_cast<const Kind*>(subSection) : nullptr;
}

template <class Kind>
Kind* SubSectionAs(CVND_SubSection* subSection) {
    return subSection && subSection->IsKindOf(RUNTIME_CLASS(Kind)) ? static_cast<Kind*>(subSection) : nullptr;
}
