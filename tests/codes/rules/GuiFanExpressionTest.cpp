#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "codes/rules/CGuiFanLimits.h"

namespace {

std::optional<double> Evaluate(const char* formula, const std::map<std::string, double>& variables) {
    double value = 0.0;
    if (!EvaluateGuiFanExpression(formula, variables, value)) return std::nullopt;
    return value;
}

// A formula evaluated again, with other values or other variables, answers
// for what it is given now, not for what it was given before.
TEST(GuiFanExpression, EachEvaluationTakesItsOwnValues) {
    struct Row {
        const char* formula;
        std::map<std::string, double> variables;
        std::optional<double> expected;
    };
    const Row rows[] = {
        {"a*2+b", {{"a", 1.0}, {"b", 3.0}}, 5.0},    // 1·2 + 3
        {"a*2+b", {{"a", 4.0}, {"b", 0.5}}, 8.5},    // 4·2 + 0.5
        {"a*2+b", {{"a", 1.0}}, std::nullopt},       // b is not given
        {"a*2+b", {{"a", 1.0}, {"b", 3.0}}, 5.0},    // again as the first
        {"1/a", {{"a", 0.0}}, std::nullopt},         // not a finite number
        {"1/a", {{"a", 4.0}}, 0.25},                 // 1/4
        {"a*(2", {{"a", 1.0}}, std::nullopt},        // malformed
        {"a*(2", {{"a", 1.0}}, std::nullopt},        // still malformed
    };
    for (const Row& row : rows) {
        const std::optional<double> value = Evaluate(row.formula, row.variables);
        ASSERT_EQ(value.has_value(), row.expected.has_value()) << row.formula;
        if (value) EXPECT_DOUBLE_EQ(*value, *row.expected) << row.formula;
    }
}

}  // namespace
