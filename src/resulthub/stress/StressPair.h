#pragma once
// The stresses of the two ends of an element: first the left end, second the
// right one (in envelopes the maximum, then the minimum). Both start as full
// stresses of six zeros.
#include "resulthub/stress/Stress.h"

namespace VnData {

class StressPair {
public:
    StressPair();

    // Member by member.
    StressPair& operator-=(const StressPair& other);

    Stress first;
    Stress second;
};

}  // namespace VnData
