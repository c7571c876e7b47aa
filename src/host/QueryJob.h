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
bool RunQueryJob(const std::vector<CString>& arguments);

}  // namespace host
