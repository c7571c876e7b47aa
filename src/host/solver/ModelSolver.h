#pragma once
// The host's solve of a synthesis model: every generated construction
// stage model in stage order, then the operation model, each on its own
// frame, with the stages' effects accumulated by element and support node,
// written as the model's result file.
#include <string>
#include <vector>

#include "host/solver/LiveLoadSolver.h"

class CVNM_SynModel;

namespace solver {

// One solved load case of a stage: its name and the sums of the vertical
// reactions (N, upwards positive) of its increment and its total.
struct SolvedCase {
    std::string name;
    double incrementFz = 0.0;
    double totalFz = 0.0;
};

// What one stage model gave, under its load-case prefix.
struct SolvedStage {
    std::string prefix;
    std::vector<SolvedCase> cases;
    // The operation stage's live loads.
    std::vector<SolvedLiveLoad> liveLoads{};
};

// Solves the recalculated model and writes its result file at the model's
// result-file name. A stage that cannot be solved is reported by its
// load-case prefix and writes nothing; a model without construction stages
// or with a stage that cannot be solved gives false, and so does a result
// file that cannot be written (it is then removed).
bool SolveSynModel(const CVNM_SynModel& model, std::vector<SolvedStage>& stages);

}  // namespace solver
