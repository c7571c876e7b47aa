#pragma once
// The construction stages of a model from the shell.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "add-stage FILE.vnr MODEL NAME STAGE.json": opens the project, reads a
// construction stage from its JSON form, appends it as NAME to the model's
// defined stages and saves the project. Nothing is saved when the file, its
// keys, the name or the model is refused. With "--earthquake" after them the
// stage is an earthquake stage (see RunAddEarthQuakeStageJob).
bool RunAddStageJob(const std::vector<CString>& arguments);

// "stages FILE.vnr MODEL [NUMBER]": one line per defined stage of the
// model: its name, its days, its installed and removed sets and its
// support, load and tendon-group counts. With NUMBER the model is
// recalculated in memory and what stands at the end of that stage is
// printed: its day, the check types, and per component the installed
// elements with each one's sub-sections, kinds and loading ages. A
// recalculation that is stopped or refused prints nothing and fails. With
// "--earthquake", the earthquake stages instead (see RunEarthQuakeStagesJob).
bool RunStagesJob(const std::vector<CString>& arguments);

}  // namespace host
