#include "resulthub/permitvalue/OperatorPriority.h"

#include <map>

namespace {

// Filled once at load and only read afterwards, from any thread. A
// function's static, so that the start-up may fill it before the library's
// other initialisers have run.
std::map<CString, int>& OperatorTable() {
    static std::map<CString, int> s_mapOperatorPriority;
    return s_mapOperatorPriority;
}

struct PriorityRow {
    int priority;
    const char* tokens[10];
};

// The usual levels: grouping, unary operators and functions, multiplicative,
// additive, relational, equality, logical and, logical or.
constexpr PriorityRow kPriorities[] = {
    {1, {"(", ")"}},
    {2, {"minus", "sin", "cos", "tan", "asin", "acos", "atan", "log", "fabs", "^"}},
    {3, {"*", "/", "%"}},
    {4, {"+", "-"}},
    {6, {"<", "<=", ">", ">="}},
    {7, {"==", "!="}},
    {11, {"&&"}},
    {12, {"||"}},
};

}  // namespace

void InitOperatorPriority() {
    for (const PriorityRow& row : kPriorities) {
        for (const char* token : row.tokens) {
            if (token) OperatorTable().emplace(token, row.priority);
        }
    }
}

bool IsOperatorToken(const CString& token) { return OperatorTable().count(token) != 0; }

int OperatorPriority(const CString& token) {
    const std::map<CString, int>& table = OperatorTable();
    const auto found = table.find(token);
    return found == table.end() ? 0 : found->second;
}
