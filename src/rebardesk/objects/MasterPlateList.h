#pragma once
// The master plates of the component being edited (name and id), and its
// plates with their kinds, as data in loads them for the rib objects.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

std::vector<std::pair<CString, int>>& GetMasterPlateList();
// The current component's plates with their plate kinds.
std::vector<std::pair<CString, int>>& GetSubPlateList();
// The id of the first plate of the name; -1 for none.
int FindMasterPlateId(const CString& name);
