#pragma once
// Two forces: the left and the right end of an element in element results,
// the maximum and the minimum in envelopes.
#include <vector>

#include "resulthub/results/forces/Force.h"

namespace VnData {

class ElementSimpleEffect;

class ForcePair {
public:
    ForcePair& operator+=(const ForcePair& other);
    ForcePair& operator-=(const ForcePair& other);
    ForcePair& operator*=(double factor);
    // Subtracts the other pair from this one in place and returns this one.
    ForcePair& operator-(const ForcePair& other);

    // Negates every component of the second force.
    void Normalize();
    void ImpactScale(double a, double b);

    // The first takes the envelope of the first members, the second that of
    // the second members; true only when both succeed.
    bool FromEnvelop(const std::vector<ForcePair>& list, int index);

    // The first member into the effect's left end, the second into its
    // right end.
    void GetEffect(ElementSimpleEffect& effect) const;

    // The first force, then the second (twelve doubles).
    void Write(CVnBlockFile* file) const;
    // Both or neither.
    bool Read(CVnBlockFile* file);

    friend bool operator==(const ForcePair&, const ForcePair&) = default;

    Force first;
    Force second;
};

}  // namespace VnData
