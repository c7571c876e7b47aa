#pragma once
// What the hinge rotation checks read of the model and of the results for
// one hinge: its earthquake stage, its entered values per axis, the
// stage-accumulated axial force of its element end and the moment-curvature
// analysis of that end's check section.
#include "platform/afx/CString.h"

class CVnResultHub;
class CVND_EarthQuakeStage;
class CVND_PlasticHinge;
class CVNF_Element;
class CVNM_SynModel;

namespace VnData {

struct MomentPhaiParams;

// The earthquake stage of the 1-based number; null without a model, for a
// number out of the table or an entry that is not an earthquake stage.
const CVND_EarthQuakeStage* QuakeStageOf(const CVNM_SynModel* model, int quakeStage);

// The entered equivalent hinge length (0 or less: computed, its negation
// the member length) and maximum permitted angle about one axis.
struct HingeAxisValues {
    double length = 0.0;
    double permitted = 0.0;
};
HingeAxisValues HingeAxisValuesOf(const CVND_PlasticHinge& hinge, bool aboutY);

// The entered minimum axial force and ductility factor of the hinge-zone
// shear check in one direction; 0 asks for them to be computed. The hinge
// keeps the pair of the Y direction in its third and fourth host values
// and that of the Z direction in the fifth and sixth.
struct HingeShearGiven {
    double minAxial = 0.0;
    double ductility = 0.0;
};
HingeShearGiven HingeShearGivenOf(const CVND_PlasticHinge& hinge, bool directionY);

// The axial force of the element end under the accumulated stage effect;
// false when the results do not hold it.
bool StageAccumulatedAxialForce(const CVnResultHub& hub, unsigned element, bool left, double& axial);

// The moment-curvature analysis of the element end's check section under
// the parameters' axial force and angle; false without a section or when
// the analysis gives nothing.
bool AnalyseHingeSection(CVnResultHub& hub, int quakeStage, const CString& hinge, unsigned element, bool left,
                         const CVNF_Element* femElement, MomentPhaiParams& params);

}  // namespace VnData
