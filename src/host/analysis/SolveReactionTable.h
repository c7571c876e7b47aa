#pragma once
// What the solve job prints of a solved stage: for every load case the sum
// of its vertical reactions and the table of its supports, each named as
// the model names it (the support's name, its component, node and x in m),
// with Fx, Fy, Fz in kN and Mx, My, Mz in kN·m and their sum; then the
// stage's live-load extremes at the component, element and x that give them.
#include "host/solver/ModelSolver.h"

class CVNM_SynModel;

namespace host {

void PrintSolvedStage(const CVNM_SynModel& model, const solver::SolvedStage& stage);

}  // namespace host
