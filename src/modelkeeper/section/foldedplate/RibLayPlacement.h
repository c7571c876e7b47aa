#pragma once
// A rib lay of a master plate placed on the plate's faces: the rib type it
// names, copied and evaluated against the section template, its
// dimensions checked, and the rib placed on the first face, the second or
// both, as the lay's side says.
#include <vector>

#include "platform/afx/CString.h"

class CQVCurve;
class CVND_MasterPlate;
class CVND_Rib;
class CVND_RibLay;
class CVND_Section;
class MasterPlateGeometry;

struct PlateFaces {
    // The plate's mid line offset by +thickness / 2 and by -thickness / 2.
    const CQVCurve& first;
    const CQVCurve& second;
    double thickness = 0;
};

// Side 0 places on the first face with side flag 1, side 1 on the second
// with flag 0, side 2 on both, the first face first. A type whose class is
// not the one of its shape type places nothing; a dimension not above 0
// is reported and places nothing. The section template may be null.
void PlaceRibLay(const CVND_RibLay& lay, const CVND_Rib& type, CVND_Section* section, const PlateFaces& faces,
                 const CVND_MasterPlate& plate, const CString& sectionName, std::vector<MasterPlateGeometry>& list);
