#pragma once
// Two displacements: the left and the right end of an element, or the
// maximum and the minimum of an envelope.
#include <vector>

#include "resulthub/results/forces/Displace.h"

namespace VnData {

class ElementSimpleEffect;

class DispPair {
public:
    DispPair& operator+=(const DispPair& other);
    DispPair& operator-=(const DispPair& other);
    DispPair& operator*=(double factor);
    DispPair operator+(const DispPair& other) const;
    DispPair operator-(const DispPair& other) const;

    void Transfer(const CVnAxis3D& axis, bool toGlobal);
    // The first member into the effect's left end, the second into its
    // right end.
    void GetEffect(ElementSimpleEffect& effect) const;

    // As for a force pair: both members from their own lists, true only when
    // both succeed.
    bool FromEnvelop(const std::vector<DispPair>& list, int index);

    friend bool operator==(const DispPair&, const DispPair&) = default;

    Displace first;
    Displace second;
};

}  // namespace VnData
