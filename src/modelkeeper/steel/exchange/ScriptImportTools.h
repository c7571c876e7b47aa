#pragma once
// What the model-script imports of reinforcement and tendons share: the
// editor tree's node per group path and its key per imported object, the
// numbering of repeated layout names and the plan codes of the side lines.
#include <map>

#include "platform/afx/CString.h"

// The GUID of the node "group\path" in the map (GUID to node text); a new
// GUID is stored for a node the map lacks.
CString GetOrCreatePathGuid(std::map<CString, CString>& treeNodePaths, const CString& path, const CString& group);
// Stores "classTag:name" with the GUID; a key present keeps its GUID.
void AddScriptObjectKey(std::map<CString, CString>& objectKeys, const CString& guid, const CString& classTag,
                        const CString& name);
// The name itself the first time, then name_1, name_2 ...
CString MakeUniqueName(std::map<CString, int>& counters, const CString& name);
// A script's count truncated to an integer; a value that no int holds
// (too large, or not a number) counts as 0 rather than overflowing.
int ScriptCountToInt(double count);
// "右侧线" PHB, "左侧线" PHT, "中线" PCL; any other name unchanged.
CString RefLineNameToCode(const CString& name);
