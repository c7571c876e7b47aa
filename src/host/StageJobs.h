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

// "stages FILE.vnr MODEL": one line per defined stage of the model: its
// name, its days, its installed and removed sets and its support, load and
// tendon-group counts; with "--earthquake", the earthquake stages instead
// (see RunEarthQuakeStagesJob).
bool RunStagesJob(const std::vector<CString>& arguments);

}  // namespace host
