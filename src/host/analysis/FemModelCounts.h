#pragma once
// The sizes of a model's finite-element models, as a recalculation leaves
// them and as the project's cache keeps them.

class CVNM_SynModel;

namespace host {

// One line for the whole model (nodes, elements, sections, supports,
// restraints) and one per stage model, named by its load-case prefix
// (nodes, elements, supports, restraints), in the model's order.
void PrintFemModelCounts(const CVNM_SynModel& model);

}  // namespace host
