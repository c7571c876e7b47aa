#include <vector>

#include <gtest/gtest.h>

#include "platform/common/CExpression.h"
#include "platform/common/OperatorPriority.h"

namespace {

using VnTool::CExpression;

std::vector<CString> Tokens(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

std::vector<CString> Postfix(const CString& text) {
    CExpression expression;
    expression.SetExpressionStr(text);
    EXPECT_TRUE(expression.SetPretreatment()) << text;
    std::vector<CString> out;
    EXPECT_TRUE(expression.GetPostfixStringList(out)) << text;
    return out;
}

TEST(OperatorPriority, TheTableHoldsTwentyFiveOperatorsByLevel) {
    VnTool::InitOperatorPriority();
    struct Row {
        int priority;
        std::vector<const char*> names;
    };
    const Row rows[] = {
        {1, {"(", ")"}},
        {2, {"minus", "sin", "cos", "tan", "asin", "acos", "atan", "log", "fabs", "^"}},
        {3, {"*", "/", "%"}},
        {4, {"+", "-"}},
        {6, {"<", "<=", ">", ">="}},
        {7, {"==", "!="}},
        {11, {"&&"}},
        {12, {"||"}},
    };
    size_t count = 0;
    for (const Row& row : rows) {
        for (const char* name : row.names) {
            EXPECT_TRUE(VnTool::IsOperatorToken(name)) << name;
            EXPECT_EQ(VnTool::GetOperatorPriority(name), row.priority) << name;
            ++count;
        }
    }
    EXPECT_EQ(count, 25u);
    for (const char* other : {"fck", "0.5", "sqrt", "=", "!", "", "abs"}) {
        EXPECT_FALSE(VnTool::IsOperatorToken(other)) << other;
        EXPECT_EQ(VnTool::GetOperatorPriority(other), -1) << other;
    }
}

TEST(CExpression, PretreatmentKeepsNumbersWholeAndWritesUnaryMinus) {
    CExpression expression;
    expression.SetExpressionStr("-0.5 * fck + (-1e-6) - +2.5E+3*-x");
    ASSERT_TRUE(expression.SetPretreatment());
    EXPECT_EQ(expression.GetInfixStringList(),
              Tokens({"minus", "0.5", "*", "fck", "+", "(", "minus", "1e-6", ")", "-", "2.5E+3", "*", "minus", "x"}));

    // A double-byte name is one token even where a trail byte is an ASCII
    // operator character: "亅" is 0x81 0x7C in GBK, its trail byte a "|".
    expression.SetExpressionStr("强度亅^2<=f_1");
    ASSERT_TRUE(expression.SetPretreatment());
    EXPECT_EQ(expression.GetInfixStringList(), Tokens({"强度亅", "^", "2", "<=", "f_1"}));
}

TEST(CExpression, PostfixFollowsTheOperatorTable) {
    struct Row {
        const char* text;
        std::vector<CString> postfix;
    };
    const Row rows[] = {
        {"0.5*fck", Tokens({"0.5", "fck", "*"})},
        {"a+b*c", Tokens({"a", "b", "c", "*", "+"})},
        {"(a+b)*c", Tokens({"a", "b", "+", "c", "*"})},
        {"a-b-c", Tokens({"a", "b", "-", "c", "-"})},
        {"a^b^c", Tokens({"a", "b", "c", "^", "^"})},
        {"-a^2", Tokens({"a", "2", "^", "minus"})},
        {"-a*b", Tokens({"a", "minus", "b", "*"})},
        {"sin(x)^2", Tokens({"x", "sin", "2", "^"})},
        {"fabs(a-b)%3", Tokens({"a", "b", "-", "fabs", "3", "%"})},
        {"log(r)+1", Tokens({"r", "log", "1", "+"})},
        {"a<b && c!=d || e", Tokens({"a", "b", "<", "c", "d", "!=", "&&", "e", "||"})},
        {"0.7*r*ftk", Tokens({"0.7", "r", "*", "ftk", "*"})},
        {"30", Tokens({"30"})},
    };
    for (const Row& row : rows) EXPECT_EQ(Postfix(row.text), row.postfix) << row.text;
}

TEST(CExpression, UnreadableTextsAndUnpairedBracketsFail) {
    for (const char* text : {"(a+b", "a+b)", "a?b:c", "a,b", "x=1"}) {
        CExpression expression;
        expression.SetExpressionStr(text);
        std::vector<CString> out{"stale"};
        EXPECT_FALSE(expression.GetPostfixStringList(out)) << text;
        EXPECT_TRUE(out.empty()) << text;
        EXPECT_FALSE(expression.GetErrorText().IsEmpty()) << text;
    }
    CExpression empty;
    std::vector<CString> out;
    EXPECT_TRUE(empty.GetPostfixStringList(out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
