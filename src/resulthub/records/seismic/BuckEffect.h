#pragma once
// One buckling mode: the mode shape as stage results and its stability
// factor.
//
// Stored form: the factor, then the stage results.
#include "resulthub/records/effects/StageEffect.h"

namespace VnData {

class BuckEffect : public StageEffect {
public:
    static CVnDataBlock* createBuckEffect() { return new BuckEffect; }

    void GetDataType(CString& type) const override { type = "BuckEffect"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The factor with six decimals, then the mode's displacements.
    void Print() const override;

    double m_dFactor = 0.0;
};

}  // namespace VnData
