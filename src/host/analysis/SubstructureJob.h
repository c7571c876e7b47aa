#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "varnel substructure FILE.vnr MODEL KIND STAGE COMPONENT... [--sub NAME]":
// reads back the stored foundation-check results of the components in one
// stage and prints, per component, whether it was checked and the forces of
// every load handed to it. A missing result file is a warning; the job
// fails when nothing could be read.
bool RunSubstructureJob(const std::vector<CString>& arguments);

}  // namespace host
