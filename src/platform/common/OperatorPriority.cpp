#include "platform/common/OperatorPriority.h"

#include <map>

namespace VnTool {

namespace {

std::map<CString, int> BuildOperatorTable() {
    std::map<CString, int> table;
    for (const char* name : {"(", ")"}) table[name] = 1;
    for (const char* name : {"minus", "sin", "cos", "tan", "asin", "acos", "atan", "log", "fabs", "^"}) table[name] = 2;
    for (const char* name : {"*", "/", "%"}) table[name] = 3;
    for (const char* name : {"+", "-"}) table[name] = 4;
    for (const char* name : {"<", "<=", ">", ">="}) table[name] = 6;
    for (const char* name : {"==", "!="}) table[name] = 7;
    table["&&"] = 11;
    table["||"] = 12;
    return table;
}

// Built on first use as well, so that no caller can meet an empty table.
const std::map<CString, int>& OperatorTable() {
    static const std::map<CString, int> table = BuildOperatorTable();
    return table;
}

}  // namespace

void InitOperatorPriority() { OperatorTable(); }

bool IsOperatorToken(const CString& token) { return OperatorTable().count(token) != 0; }

int GetOperatorPriority(const CString& token) {
    const auto found = OperatorTable().find(token);
    return found == OperatorTable().end() ? -1 : found->second;
}

}  // namespace VnTool
