#pragma once
// The inputs of the railway stress-range check of one section.
#include "resulthub/results/forces/Force.h"

namespace VnData {

struct VnStressAmplitudeOption {
    // The calculation-plane mode of the component; 2 is biaxial.
    int m_nPlaneMode = 0;
    // The forces of the fixed (permanent) part.
    Force m_FixedForce;
    // 10 is Q/CR 9300-2018; any other value checks by TB 10002.3-2005.
    int m_nCodeType = 0;
    // Set for the component check types that take the engine's second option.
    bool m_bComponentType = false;
};

}  // namespace VnData
