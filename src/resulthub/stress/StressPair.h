#pragma once
// The stresses of the two ends of an element: first the left end, second the
// right one (in envelopes the maximum, then the minimum). Both start as full
// stresses of six zeros.
#include "resulthub/stress/Stress.h"

namespace VnData {

class ElementSimpleEffect;
struct MainStressPair;

class StressPair {
public:
    StressPair();

    // Member by member.
    StressPair& operator+=(const StressPair& other);
    StressPair& operator-=(const StressPair& other);
    // Each end from the value row of that end of the effect, in the form the
    // flag asks.
    void From(const ElementSimpleEffect& effect, bool full);
    // Each end into that end of the effect, a full stress as eight values.
    void FillSimpleEffect(ElementSimpleEffect& effect) const;
    // The right end is brought to the left end's sign rule.
    void Normalize();
    // The plane principal stresses of each end. Compression is positive, so
    // the smaller one is the principal tension.
    void GetMainStressPair(MainStressPair& out) const;

    Stress first;
    Stress second;
};

}  // namespace VnData
