#pragma once
// The host's jobs on project files.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// varnel new FILE.vnr: creates an empty project and saves it (".vnr", or
// ".Json" for the JSON form); an existing file is never overwritten.
bool RunNewJob(const std::vector<CString>& arguments);
// varnel info FILE: opens the project and lists its models and tables with
// their entry counts.
bool RunInfoJob(const std::vector<CString>& arguments);
// varnel save-as FILE OUT: opens the project and saves it as OUT (".vnr",
// or ".Json" for the JSON form).
bool RunSaveAsJob(const std::vector<CString>& arguments);

}  // namespace host
