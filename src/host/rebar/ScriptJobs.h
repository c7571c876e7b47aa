#pragma once
// The reinforcement jobs of model scripts and applied copies:
// "varnel import-script FILE.vnr MODEL SCRIPT.json" (steel, stiffening-rib
// and tendon records into the entries named after their components),
// "varnel apply FILE.vnr MODEL SOURCE LIST..." (each LIST its components
// joined by ","; the source entry applied to them) and
// "varnel dump FILE.vnr MODEL ENTRY OPTIONS [--out FOLDER]" (an installed
// entry's shape dumps).
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunImportScriptJob(const std::vector<CString>& arguments);
bool RunApplyJob(const std::vector<CString>& arguments);
bool RunDumpJob(const std::vector<CString>& arguments);

}  // namespace host
