#pragma once
#include "platform/afx/CString.h"

namespace host {

// The project "两跨连续梁.vnr" in the folder, built through the host's own
// jobs as a user builds it: the model "两跨连续梁" with a 1000 × 2000 C50
// rectangle "端截面", the girder "主梁" of 2 × 30 m in four elements per
// span, and the stage "架梁" that installs it on supports at 0 m (Dx, Dy,
// Dz, Rx), 30 m and 60 m (Dy, Dz, Rx), with an operation stage that loads
// it with "二期恒载" of 100 kN/m downwards (load type "结构重力"); then
// solved into the model's result file. The JSON inputs stay beside the project. False when a step fails.
bool BuildDemoGirderProject(const CString& folder);

}  // namespace host
