#pragma once
// The members that an earthquake stage's dynamic analysis verifies, and the
// reduction of their forces handed to the substructure.
#include <vector>

#include "platform/afx/CString.h"

class CVND_ConstructSet;
class CVNM_SynModel;

// Whether one of the sets names the component.
bool IsDynCheckComponent(const std::vector<CVND_ConstructSet>& sets, const CString& component);

// The factor on the forces of a component in a stage: the internal-force
// reduction factor of an earthquake stage (kind 4, number from 1) whose
// dynamic analysis verifies the component, else 1.0.
double SubstructureStageFactor(const CVNM_SynModel& model, const CString& component, int stageType, int stageID);
