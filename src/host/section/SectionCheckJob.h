#pragma once
// varnel section-check CASE.json [--detail REPORT]: builds the check
// section of a section-check case on a scratch model of its design code and
// runs the case's checks on it, printing each check's results; with
// --detail the checker's detail report of every check goes into REPORT.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunSectionCheckJob(const std::vector<CString>& arguments);

}  // namespace host
