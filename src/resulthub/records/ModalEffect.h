#pragma once
// One vibration mode: the mode shape as stage results, its frequency (the
// period is its reciprocal) and two sets of six values that the solver
// stores with the mode. Its stored form is the solver's and is not built
// yet: writing and reading the block fail it, as for the stage effect.
#include <array>

#include "resulthub/records/StageEffect.h"

namespace VnData {

class ModalEffect : public StageEffect {
public:
    static CVnDataBlock* createModalEffect() { return new ModalEffect; }

    void GetDataType(CString& type) const override { type = "ModalEffect"; }

    double m_dFrequency = 0.0;
    // The solver's own; carried unchanged.
    std::array<double, 6> m_dValue1{};
    std::array<double, 6> m_dValue2{};
};

}  // namespace VnData
