#pragma once
// A section force of an axial force and two moments only, as the
// exhaustive method's points are.
#include "resulthub/results/forces/Force.h"

inline VnData::Force AxialMomentForce(double n, double my, double mz = 0.0) {
    VnData::Force force;
    force[0] = n;
    force[4] = my;
    force[5] = mz;
    return force;
}
