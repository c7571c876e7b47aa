#pragma once
// The cosines and sines of n equal steps round the unit circle, i = 0 … n-1,
// kept for the process per point count. Quarter, half and the 30° and 60°
// points are exact, so outlines meet their axes without rounding.
#include <vector>

#include "platform/shapes/CVnPoint2DEx.h"

class UnitCircleTable {
public:
    struct Steps {
        std::vector<double> cosines;
        std::vector<double> sines;
    };

    // Filled on the first request for the count, under a lock, so threads
    // asking for a new count at once fill it once; the answer stays valid
    // for the process. A count below 1 gives empty lists.
    static const Steps& Get(int count);
    // The count points of the circle of that centre and radius,
    // counter-clockwise from the point right of the centre.
    static std::vector<CVnPoint2DEx> Points(double x0, double y0, double radius, int count);
};
