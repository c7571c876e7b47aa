#pragma once
// A rib lay of a master plate placed on the plate's faces, as instancing
// and the effective-width section both place them: the rib type it names,
// copied as the class of its shape and evaluated against the section
// template, its dimensions checked, and the rib placed on the first face,
// the second or both, as the lay's side says.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/arcs/CQVCurve.h"

class CVND_MasterPlate;
class CVND_Rib;
class CVND_RibLay;
class CVND_Section;
class MasterPlateGeometry;

struct PlateFaces {
    // The plate's mid line offset by +thickness / 2 and by -thickness / 2.
    CQVCurve first;
    CQVCurve second;
    double thickness = 0;
};

// The two faces about a mid line.
PlateFaces FacesAbout(const CQVCurve& midLine, double thickness);

// Side 0 (or a side of no meaning) places on the first face with side
// flag 1, side 1 on the second with flag 0, side 2 on both, the first face
// first. A type whose class is
// not the one of its shape type places nothing and gives null; a dimension
// not above 0 is reported once and places nothing. Otherwise the evaluated
// copy of the type comes back, placed or not. The section template may be
// null.
std::unique_ptr<CVND_Rib> PlaceRibLay(const CVND_RibLay& lay, const CVND_Rib& type, CVND_Section* section,
                                      const PlateFaces& faces, const CVND_MasterPlate& plate,
                                      const CString& sectionName, std::vector<MasterPlateGeometry>& list);

// Removes the plate's lays that lie beyond its ends by more than the plate
// could stretch at its corners, and reports them in one error naming their
// number and the plate's length: a group of a million ribs (a count no
// bridge plate holds) is refused at once, not placed and refused rib by
// rib. A plate without a polyline keeps its lays. Returns how many went.
std::size_t RefuseLaysBeyondPlate(CVND_MasterPlate& plate, const CString& sectionName);
