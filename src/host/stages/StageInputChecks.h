#pragma once
// What a stage read from its JSON form names, checked against the model it
// goes into before anything is saved: the components of its element and
// node sets, the elements and nodes themselves where the components are
// laid out, and its tendon entries and batches. Each mistake is told with
// its key, its item and what is wrong (InputFaults).
#include "platform/afx/CString.h"

class CVND_ConstructStage;
class CVNM_SynModel;

namespace host {

// True when the stage names nothing the model lacks; otherwise false after
// the errors.
bool CheckConstructStageInput(const CVNM_SynModel& model, const CVND_ConstructStage& stage, const CString& file);

}  // namespace host
