#pragma once
#include <vector>

#include "platform/afx/CString.h"

namespace host {

// "query items [KIND] | checks KIND | index ITEM": the vocabulary of result
// queries, without a model, one text per line: every query item, or the
// query items of the stage kind KIND ("施工阶段", "运营阶段", ...); the check
// items of KIND; the index texts of the query item ITEM.
bool RunQueryJob(const std::vector<CString>& arguments);

}  // namespace host
