#pragma once
// "varnel elements FILE.vnr MODEL [NUMBER]": recalculates a model in memory
// and lists every element of its whole finite-element model (kind,
// component, length, first installing stage, local axes); with NUMBER, the
// stress points, bars and tendons of each element end installed by the end
// of that construction stage.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunElementsJob(const std::vector<CString>& arguments);

}  // namespace host
