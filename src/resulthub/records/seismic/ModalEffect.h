#pragma once
// One vibration mode: the mode shape as stage results, its frequency (the
// period is its reciprocal) and two sets of six values that the solver
// stores with the mode, the first being the mode's mass factors.
//
// Stored form: the frequency, the two sets of six doubles, then the stage
// results.
#include <array>

#include "resulthub/records/effects/StageEffect.h"

namespace VnData {

class ModalEffect : public StageEffect {
public:
    static CVnDataBlock* createModalEffect() { return new ModalEffect; }

    void GetDataType(CString& type) const override { type = "ModalEffect"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // 1 / frequency: a mode of frequency 0 has an infinite period.
    double GetPeriod() const { return 1.0 / m_dFrequency; }

    double m_dFrequency = 0.0;
    // The solver's own; carried unchanged.
    std::array<double, 6> m_dValue1{};
    std::array<double, 6> m_dValue2{};
};

}  // namespace VnData
