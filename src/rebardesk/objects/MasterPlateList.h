#pragma once
// The master plates of the component being edited (name and id), and its
// plates with their kinds, as data in loads them for the rib objects
// (process-wide: one component is edited at a time).
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CP0DataBase;

std::vector<std::pair<CString, int>>& GetMasterPlateList();
// The current component's plates with their plate kinds.
std::vector<std::pair<CString, int>>& GetSubPlateList();
// The id of the first plate of the name; -1 for none.
int FindMasterPlateId(const CString& name);
// The kind of the first plate of the name; -1 for none.
int FindSubPlateId(const CString& name);
// The master plates' names appended, the whole list then sorted.
void GetSortedMasterPlateNames(std::vector<CString>& names);

// The current component's master plates, once per name and id; the list is
// kept when the document, its project steel, model or component is missing.
void LoadMasterPlateList(const CP0DataBase* document, std::vector<std::pair<CString, int>>& plates);
// Emptied first, then the component's plates with their kinds.
void LoadSubPlateList(const CP0DataBase* document, std::vector<std::pair<CString, int>>& plates);
