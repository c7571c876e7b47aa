#pragma once
// Placing a stiffening rib on a face of a master plate: its cross-section
// in the section plane as one rib-piece geometry (outline and walls with
// their thicknesses) appended to a geometry list. Each placement appends at
// most one record. A rib beyond the plate's ends is reported and not
// placed; a rigid (cantilever-end) rib on a constrained plate end is
// reported and placed.
#include <vector>

#include "platform/afx/CString.h"

class CQVCurve;
class CVND_MasterPlate;
class CVND_Rib;
class MasterPlateGeometry;

struct RibPlacement {
    // The plate's polyline moved onto the face the rib stands on.
    const CQVCurve& face;
    // The rib's distance from the start of the face, along it.
    double position = 0;
    double plateThickness = 0;
    // 1: the rib stands on the plate's first face, 0: on its second.
    int sideFlag = 1;
    // For the plate's name and end conditions.
    const CVND_MasterPlate& plate;
    // The evaluated rib, for its rigid flag.
    const CVND_Rib& rib;
    CString sectionName;
};

// A flat rib of height h and thickness t.
void AddPlateRibGeometry(const RibPlacement& placement, double h, double t, std::vector<MasterPlateGeometry>& list);
// A web of height h and thickness t with a flange of width bf beyond the
// web and thickness tf, pointing along the face when forward is set and
// against it otherwise. A flange that is not positive gives a plate rib.
void AddLShapeRibGeometry(const RibPlacement& placement, double h, double t, double bf, double tf, int forward,
                          std::vector<MasterPlateGeometry>& list);
// A web of height h and thickness t with a flange of width bf on each side
// and thickness tf. A flange that is not positive gives a plate rib.
void AddTShapeRibGeometry(const RibPlacement& placement, double h, double t, double bf, double tf,
                          std::vector<MasterPlateGeometry>& list);
// A trough with inclined webs of length c, wall thickness t, bottom width e
// and opening f at the plate. A web too short to reach any depth is
// reported and not placed.
void AddUShapeRibGeometry(const RibPlacement& placement, double c, double t, double e, double f,
                          std::vector<MasterPlateGeometry>& list);
