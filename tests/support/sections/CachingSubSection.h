#pragma once
// Reaches the sub-section's protected cache additions, so a test can fill the
// class-wide geometry caches without building sections that compute them.
#include "modelkeeper/section/subsection/CVND_SubSection.h"

class CachingSubSection : public CVND_SubSection {
public:
    using CVND_SubSection::AddCoincidenceLength;
    using CVND_SubSection::AddConsPointGeometry;
    using CVND_SubSection::AddPartGeometry;
};
