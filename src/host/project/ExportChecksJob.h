#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "varnel export-checks FILE.vnr OUT.csv": opens the project and runs the
// code-query command as a user would, exporting the check configuration of
// the first design code of its models, with OUT.csv as the file chosen in
// the file dialog.
bool RunExportChecksJob(const std::vector<CString>& arguments);

// "varnel view FILE.vnr [OBJECT]": opens the project and runs the result
// viewer command with the object path OBJECT (whose model is shown when
// the project names no latest model).
bool RunViewJob(const std::vector<CString>& arguments);

}  // namespace host
