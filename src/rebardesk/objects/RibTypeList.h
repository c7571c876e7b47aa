#pragma once
// The project's rib types, kept in the steel table of the model that owns
// the edited component, and what the rib rows take from them. Each function
// does nothing without a document or its project steel data.
#include <map>
#include <vector>

#include "modelkeeper/steel/table/CVn_Rib.h"

class CJiaJinLeiRefObj;
class CP0DataBase;

// The name of the rib type that stands for a diaphragm or rigid rib.
inline constexpr const char* kRigidRibTypeName = "横隔板或刚性肋";

// A copy of the table's rib types; the list is untouched when the table
// cannot be reached.
void GetRibTypeList(const CP0DataBase* document, std::vector<CVn_Rib>& ribs);
// The table takes the list as one undo step of the working database, new
// types getting their ids; false, with nothing changed, when the table
// cannot be reached or its model is in post-processing mode.
bool SetRibTypeList(const CP0DataBase* document, const std::vector<CVn_Rib>& ribs);
// Type name to type id (-1 for a type without one), and type name to shape
// (1 L, 2 T, 3 U, other plate ribs); a name given twice keeps its first.
void CollectRibTypes(const CP0DataBase* document, std::map<CString, int>& types);
void CollectRibTypeIds(const CP0DataBase* document, std::map<CString, int>& shapes);
// The mapped value; 0 for a name the map lacks.
int LookupRibType(const CString& name, const std::map<CString, int>& map);
// Every type name not yet listed, in table order, then the rigid rib.
void GetRibTypeNames(const CP0DataBase* document, std::vector<CString>& names);
// Every rib row of the document re-resolves its plates' types, as one
// undo step.
void UpdateAllRibTypes(CP0DataBase* document, const std::map<CString, int>& types);
// The master plates of the section template standing at the row's start,
// as the boundary lines of the templates (type 13, tips "模板名称:" then
// one name a line) give them, sorted; a start before the first boundary
// takes the first template's. Empty without boundary lines.
std::vector<CString> GetRibTemplatePlateNames(const CJiaJinLeiRefObj& object);
