#pragma once
// One buckling mode: the mode shape as stage results and its stability
// factor. Its stored form is the solver's and is not built yet: writing and
// reading the block fail it, as for the stage effect.
#include "resulthub/records/StageEffect.h"

namespace VnData {

class BuckEffect : public StageEffect {
public:
    static CVnDataBlock* createBuckEffect() { return new BuckEffect; }

    void GetDataType(CString& type) const override { type = "BuckEffect"; }

    double m_dFactor = 0.0;
};

}  // namespace VnData
