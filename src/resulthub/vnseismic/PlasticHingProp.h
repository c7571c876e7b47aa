#pragma once
// The properties the host derives for a plastic hinge from the section of
// the element end that carries it: its interaction curves, and the flexural
// stiffness of the section about Y and Z from its moment-curvature analysis
// under the stage-accumulated axial force. Both build the element end's
// check section on the fly and can write the calculation into a detail file
// of the model folder.
namespace VnData {

struct HingPropData;
struct PMCurve;

// The P-M curves at 0 and 90 degrees and the M-M curve of the hinge's
// section with their fitted surface. Without keepSigns every point's two
// coordinates are negated. False without a post-processor, when the section
// cannot be built or the section checker gives no curves.
bool GetPlasticHingProp(const HingPropData& hinge, bool keepSigns, PMCurve& curve);
// Negates both coordinates of every point of the three curves, for a host
// that wants the curves in its own sign convention.
void NegateHingeCurves(PMCurve& curve);

// The effective flexural stiffness of the section about Y and Z (effective
// true) or that of its transformed section; both start at 1 and a direction
// whose analysis fails keeps 1. True when both analyses succeed; false
// without a post-processor or when the section cannot be built (warned).
bool GetSectionEffectStiffness(const HingPropData& hinge, double& aboutY, double& aboutZ, bool effective);

}  // namespace VnData
