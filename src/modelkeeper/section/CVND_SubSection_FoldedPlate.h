#pragma once
// The folded-plate sub-section, as far as the other kinds meet it: a kind
// of its own that the light section recognises by its run-time class, to
// mesh the plates without angle quality and keep their meshes apart.
#include "modelkeeper/section/CVND_SubSection.h"

class CVND_SubSection_FoldedPlate : public CVND_SubSection {
    DECLARE_DYNCREATE(CVND_SubSection_FoldedPlate)

public:
    CVND_SubSection_FoldedPlate();
    ~CVND_SubSection_FoldedPlate() override;
};
