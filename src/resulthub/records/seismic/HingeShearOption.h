#pragma once
// The inputs of the shear check of one plastic-hinge section.

namespace VnData {

struct HingeShearOption {
    // 1 for the check in the Y direction.
    int m_nDirection = 0;
    double m_dDuctilityY = 0.0;
    // The ductility factor of the other direction.
    double m_dDuctilityZ = 0.0;
    double m_dMinAxialForce = 0.0;
    // The axial force of the stirrup-ratio curve.
    double m_dAxialForce = 0.0;
};

}  // namespace VnData
