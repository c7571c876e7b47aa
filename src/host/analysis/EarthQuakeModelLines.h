#pragma once
// The finite-element models a recalculation filed for each earthquake
// stage: the time-history model and the push-over case models.

class CVNM_SynModel;

namespace host {

// One line per stage, then one per filed model: its key, its element count
// and the analysis or push-over case it stands for.
void PrintEarthQuakeModelLines(const CVNM_SynModel& model);

}  // namespace host
