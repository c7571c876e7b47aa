#pragma once
// The earthquake stages of a model from the shell.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "add-stage FILE.vnr MODEL NAME STAGE.json --earthquake": opens the
// project, reads an earthquake stage from its JSON form, appends it as NAME
// to the model's earthquake stages and saves the project. Nothing is saved
// when the file, its keys, the name or the model is refused.
bool RunAddEarthQuakeStageJob(const std::vector<CString>& arguments);

// "stages FILE.vnr MODEL --earthquake": each earthquake stage of the model
// with its spectrum cases, waves, time histories (with their time points),
// plastic hinges and push-over cases.
bool RunEarthQuakeStagesJob(const std::vector<CString>& arguments);

}  // namespace host
