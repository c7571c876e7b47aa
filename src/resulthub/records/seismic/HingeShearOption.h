#pragma once
// The inputs of the shear check of one plastic-hinge section.

namespace VnData {

struct HingeShearOption {
    // True for the check in the Y direction.
    bool m_bDirY = false;
    // The ductility factors of the Y and of the Z direction.
    double m_dMuY = 0.0;
    double m_dMuZ = 0.0;
    // The minimum axial force (N, compression positive); the checker
    // negates it for the engine.
    double m_dPcInput = 0.0;
    // The axial force of the hoop-ratio check (N, compression positive); the
    // checker hands the engine −m_dHoopN in kN.
    double m_dHoopN = 0.0;
};

}  // namespace VnData
