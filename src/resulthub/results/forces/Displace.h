#pragma once
// The six displacements of a node or a section: translations along x, y and
// z (0 to 2), then rotations about x, y and z (3 to 5); all 0 when new.
#include "resulthub/results/forces/SixComponents.h"

namespace VnData {

class NodeSimpleEffect;

class Displace : public SixComponents<Displace> {
public:
    using SixComponents<Displace>::GetEffect;
    // The effect becomes one row of the six components.
    void GetEffect(NodeSimpleEffect& effect) const;

    // Per component, the other's value when its magnitude is greater (sign
    // included); equal magnitudes keep the own value.
    void CombineAbs(const Displace& other);

    // The 6 × 6 identity whose rows 0 to 2, columns 3 to 5, hold the
    // cross-product matrix of the translations (x, y, z): with flag true
    // (0, -z, y), (z, 0, -x), (-y, x, 0); with flag false its negative.
    void GetTranslationMatrix(CVnMatrix& matrix, bool flag) const;

    // The components become the matrix times them when it is 6 × 6;
    // otherwise nothing changes.
    void LeftMulti(const CVnMatrix& matrix);
};

}  // namespace VnData
