#pragma once
// The vertical temperature gradients of a stage as load cases of its frame:
// per element, the free axial strain and free curvature that the gradient's
// temperature profile leaves in the element's own sections,
// ε0 = ∫α·T·dA / A and κ = ∫α·T·(y − yc)·dA / I, which the frame holds back
// with EA·ε0 and EI·κ.
#include <functional>
#include <map>
#include <vector>

#include "host/solver/FrameModel.h"

class CVNF_Model;
class CVND_GradientTemperature;

namespace solver {

// One solid part of a section (mm, y upwards): its width at a height, the
// heights of its outline's corners, its modulus over the reference modulus
// and its expansion coefficient (1/°C).
struct GradientSectionPart {
    std::function<double(double)> width;
    std::vector<double> levels;
    double modulusRatio = 1.0;
    double alpha = 0.0;
};

// The free strain of the section under the profile, depth below the top
// (mm) to temperature (°C), linear between its points and held at its
// first and last temperature beyond them: the axial strain and the
// curvature (1/mm, positive when the top lengthens). False for a section
// without area or bending stiffness, or an empty profile.
bool GradientFreeStrain(const std::vector<GradientSectionPart>& parts, double top,
                        const std::map<double, double>& profile, double& strain, double& curvature);

// The case of the gradient loads of one name on the stage's frame: every
// element of their components that the frame holds takes the mean of its
// two end sections' free strain and curvature, the loads of the name
// added. False, with the cause and the load's name reported, when a load
// cannot be evaluated: a transverse gradient, one by isotherms, a profile
// the design code does not give, an element section without outline or
// material, or no element of the frame to act on.
bool StageGradientCase(const CVNF_Model& stage, const FrameModel& frame,
                       const std::vector<const CVND_GradientTemperature*>& loads, LoadCase& out);

}  // namespace solver
