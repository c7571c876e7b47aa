#pragma once
// The plastic-hinge rotation checks of an earthquake stage: the pushover
// cases' hinge status and the nonlinear time histories' rotation checks,
// each stored as its stage's block.
class CVnResultHub;

namespace VnData {

// Every pushover case of the stage into the hinge status block; then an
// empty block at the shear-check path clears what an earlier run left
// there. A stage without pushover cases is left alone.
void CalcPushoverHingeStatus(CVnResultHub* hub, int quakeStage);

// Every nonlinear time history of the stage into the rotation-check block,
// written (or, empty, cleared) also when no case qualifies.
void CalcTimeHistoryAngleChecks(CVnResultHub* hub, int quakeStage);

}  // namespace VnData
