#pragma once
// The adjustment combination factors of both ends of an element.
#include "resulthub/results/combfactors/VnAdjustCombFactor.h"

namespace VnData {

class VnAdjustCombFactors {
public:
    bool FindStressCombFactor(bool left, const CString& name, int envelope, StressCombFactor& out) const;

    // The left end, then the right end.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    friend bool operator==(const VnAdjustCombFactors&, const VnAdjustCombFactors&) = default;

    VnAdjustCombFactor m_Left;
    VnAdjustCombFactor m_Right;
};

}  // namespace VnData
