#pragma once
// One state of an element: the values at its left end (its first node) and
// at its right end (its second node).
#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace VnData {

class DispPair;
class ForcePair;
class StressPair;

class ElementSimpleEffect {
public:
    void Clear();
    // Both ends; a width of 0 leaves an end as it was.
    void Resize(int n, bool typed);
    void Scale(double factor);
    // Both ends of the same width, two empty ends included.
    bool IsValid() const { return m_Left.GetEffectDim() == m_Right.GetEffectDim(); }

    // The first force to the left end, the second to the right end: six
    // components, or N, My and Mz.
    void SetForce(const ForcePair& pair, bool threeComponents);
    void SetDisplace(const DispPair& pair);
    // Each end of width 3 or 6 fills its force (left the first, right the
    // second); true when one did. The integer is not used.
    bool ToForcePair(ForcePair& pair, int unused) const;
    // Each end of width 6 fills its displacement; true when one did.
    bool ToDispPair(DispPair& pair) const;
    // Both ends of width 8: values 0 to 5 into two full stresses; false otherwise.
    bool ToStressPair(StressPair& pair) const;

    NodeSimpleEffect m_Left;
    NodeSimpleEffect m_Right;
};

}  // namespace VnData
