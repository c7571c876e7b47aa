#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "wave FILE": reads a seismic-wave file as an earthquake stage imports it
// and prints its sample count, its sampling interval and its first samples
// (time and value).
bool RunWaveJob(const std::vector<CString>& arguments);

}  // namespace host
