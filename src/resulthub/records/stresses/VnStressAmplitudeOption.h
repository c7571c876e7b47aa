#pragma once
// The inputs of the railway stress-range check of one section.
#include "resulthub/results/forces/Force.h"

namespace VnData {

struct VnStressAmplitudeOption {
    // The calculation-plane mode of the component; 2 is biaxial.
    int m_nPlaneMode = 0;
    // The forces of the fixed (permanent) part, and of the live part.
    Force m_FixedForce;
    Force m_LiveForce;
    // The combined forces of the end and the envelope force kind.
    Force m_Force;
    int m_nForceKind = 0;
    // 10 is Q/CR 9300-2018; any other value checks by TB 10002.3-2005.
    int m_nCodeType = 0;
    // Set for the component check types that take the engine's second option.
    bool m_bComponentType = false;
    // The largest principal tensile stress of the end.
    double m_dPrincipalTension = 0.0;
    double m_dFactor = 1.6;
    // The modulus ratio of the element's left end.
    double m_dModulusRatio = 0.0;
};

}  // namespace VnData
