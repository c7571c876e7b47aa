#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "varnel postprocess FILE.vnr [MODEL]": opens the project and reloads the
// results of every model, or of the named one, with a calculation. Each
// model's logs go to its result folder; Ctrl-C stops the running
// calculation, and the models after it are left alone.
bool RunPostProcessJob(const std::vector<CString>& arguments);

}  // namespace host
