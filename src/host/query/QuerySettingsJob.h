#pragma once
// varnel query-settings [FILE.vnr]: prints the project's query settings (or,
// without FILE, those a new project starts with) in the layout of the query
// settings file, so that they can be kept as "config/QuerySetFile.txt".
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunQuerySettingsJob(const std::vector<CString>& arguments);

}  // namespace host
