#pragma once
// A generated finite-element model of a synthesis model as a frame for the
// host's solver: nodes in m, beams in their own axes with their section
// stiffness in N and N·m², the stage's supports, its master-slave
// restraints and the model's global constraints.
#include "analysis/FrameModel.h"
#include "analysis/StageRelease.h"

class CVNF_Model;

namespace solver {

// The frame of a stage model (or of the whole model, which has no
// supports): beams and form travellers with their section stiffness,
// trusses and cables as bars of their cable area, support springs,
// node connections and nonlinear supports as linear springs (a one-way
// or nonlinear action is linearised, reported once per model at level 1).
// Other kinds are left out, reported once per kind at level 1; a member
// without section, material, stiffness or axes is reported and gives false.
bool MakeStageFrame(const CVNF_Model& stage, FrameModel& frame);

// "结构重力" of the stage: the self-weight of every element of the stage
// that the stage before (null for the first) did not hold, spread evenly
// along the element, downwards, in N/m.
LoadCase StageSelfWeight(const CVNF_Model& stage, const CVNF_Model* previous, const FrameModel& frame);

// The names of the stage's supports, by node (several on one node joined by
// "/"), and of its master-slave restraints, by their nodes: the release
// cases of a later stage that lacks them are named after them.
StageReleaseNames StageFrameReleaseNames(const CVNF_Model& stage);

}  // namespace solver
