#pragma once
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

namespace host {

// Writes a tree held in GBK as the UTF-8 JSON file that the jobs read;
// false, reported, when the file cannot be written.
bool WriteJobJsonFile(const CString& path, const Json::Value& value);

// The project of a sample bridge file, built through the host's own jobs
// as a user builds it: the file (UTF-8 JSON) names the model ("model") and
// its design code ("code") and gives, each in the JSON form its job reads,
// the section templates ("sections"), the components ("components"), the
// reinforcement and tendon script ("script", optional), the construction
// stages in their order ("stages", each with "name" and "stage") and the
// operation stage ("operation"). The parts are written beside the project
// as the jobs' input files; the project is the model's name with ".vnr" in
// the folder, made anew. False, reported, when the file does not read or a
// step fails.
bool BuildSampleBridgeProject(const CString& sample, const CString& folder, CString& project);

}  // namespace host
