#pragma once
// The distinct (load name, load type) pairs of a stage's four user-load
// lists: concentrated loads, the concentrated loads the stage builds
// itself, linear loads and uniform loads, in list order and load order. A
// pair is taken only when no earlier pair has the same name and type.
#include <utility>
#include <vector>

#include "modelkeeper/loads/CVND_StageLoads.h"

using UserLoadName = std::pair<CString, CString>;

std::vector<UserLoadName> CollectUserLoadNames(const std::vector<CVND_Concload>& concLoads,
                                               const std::vector<CVND_Concload>& innerConcLoads,
                                               const std::vector<CVND_LinearLoad>& linearLoads,
                                               const std::vector<CVND_UniformLoad>& uniformLoads);
