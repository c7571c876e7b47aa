#include "modelkeeper/section/CVND_SubSection_FoldedPlate.h"

IMPLEMENT_DYNCREATE(CVND_SubSection_FoldedPlate, CVND_SubSection)

CVND_SubSection_FoldedPlate::CVND_SubSection_FoldedPlate() = default;

CVND_SubSection_FoldedPlate::~CVND_SubSection_FoldedPlate() = default;
