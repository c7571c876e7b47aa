#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "varnel results FILE": lists the blocks of a result data file.
// "varnel results FILE PATH... [--out REPORT]": prints the blocks at the
// paths as report text, on the terminal or into REPORT.
bool RunResultsJob(const std::vector<CString>& arguments);

}  // namespace host
