#pragma once
// The stresses of the two ends of an element: first the left end, second the
// right one (in envelopes the maximum, then the minimum). Both start as full
// stresses of six zeros.
#include "resulthub/stress/Stress.h"

namespace VnData {

struct MainStressPair;

class StressPair {
public:
    StressPair();

    // Member by member.
    StressPair& operator-=(const StressPair& other);
    // The plane principal stresses of each end. Compression is positive, so
    // the smaller one is the principal tension.
    void GetMainStressPair(MainStressPair& out) const;

    Stress first;
    Stress second;
};

}  // namespace VnData
