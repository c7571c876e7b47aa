#pragma once
// One unstressed-length calculation of a cable segment, in SI units: the
// segment between two points, its material, and the horizontal force it
// hangs under.
#include "platform/numerics/CDblPoint.h"
#include "platform/shapes/CVnPoint3D.h"

struct CableSegmentRequest {
    // The span direction: 0 along x, 1 along y, 2 along z; any other value
    // is taken as 0.
    int kind = 0;
    // The modulus (Pa).
    double E = 0.0;
    // The load per metre of unstressed length, negative downwards (N/m).
    double weight = 0.0;
    // The area (m²).
    double area = 0.0;
    // The two ends (m).
    CDblPoint3 start;
    CDblPoint3 end;
    // The horizontal force (N).
    double H = 0.0;
    // The normal of the vertical plane through the chord.
    CVnPoint3D normal{0, 1, 0};
};

// The unstressed length (m) of the segment by the shape finder; false, the
// length 0, when the finder finds none.
bool CalcUnstressedLength(const CableSegmentRequest& request, double& length);
