#pragma once
// varnel export-xml FILE.vnr MODEL [NAME]: writes the model's XML summary
// into its result folder, named after the model or NAME.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunExportXmlJob(const std::vector<CString>& arguments);

}  // namespace host
