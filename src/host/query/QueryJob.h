#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "query items [KIND] | checks KIND | index ITEM | effects [TYPE]": the
// vocabulary of result queries, without a model, one text per line:
// every query item, or the query items of the stage kind KIND ("施工阶段",
// "运营阶段", ...); the check items of KIND; the index texts of the query
// item ITEM; every effect type, or the index names of the effect type TYPE
// with effect index, index kind and physical kind.
//
// "query FILE.vnr MODEL TYPE STAGES OBJECT [NAMES]": opens the project and
// prints whether the model's query cache is bound, then for the stage type
// TYPE (a number or a stage name) and the stage numbers STAGES ("1-3,5")
// the selection's stage models, the elements that the object type OBJECT (a
// number or an object name) and NAMES select, by id with their component,
// and their sub-section index map.
bool RunQueryJob(const std::vector<CString>& arguments);
bool RunQueryModelJob(const std::vector<CString>& arguments);

// "query FILE.vnr MODEL KIND [STAGE] --cases | --loads": for the stage kind
// KIND ("施工阶段", "地震阶段", ...) and the stage named STAGE, its valid load
// cases (name, load type, code, stage kind and number, a compound's
// sub-cases indented below it) or the load names its query panes offer.
bool IsQueryListsSwitch(const CString& argument);

// "query FILE.vnr MODEL [KIND [STAGE]] [--checks | --index ITEM
// [--foundations NAMES] [--pushover NAME] | --secprop]": the stage kinds a
// model has, or for the stage kind KIND and the stage named STAGE the query
// items it can show, its check items, the index texts of the query item
// ITEM (of the foundations NAMES, separated by ",", and the push-over case
// NAME for the foundation items) or its section-property items.
bool IsQueryValidForm(const std::vector<CString>& arguments);
bool RunQueryValidJob(const std::vector<CString>& arguments);
bool RunQueryListsJob(const std::vector<CString>& arguments);

}  // namespace host
