#pragma once
// Key points from a plane curve: the inverse of segment making for the
// segment kinds it knows.
#include <vector>

#include "curveworks/curves/CVND_KeyPoint.h"

class CQVCurve;

std::vector<CVND_KeyPoint> GetKeyPointByCurve(const CQVCurve& curve);
