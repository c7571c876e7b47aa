#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/core/CVND_MathFunction.h"
#include "platform/common/ExpressionTools.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

using hostlink::kMessageDataError;
using hostlink::kMessageError;

struct ExpressionCase {
    const char* expression;
    std::map<CString, double> variables;
    double expected;
};

TEST(ExpressionTools, EvaluatesFormulasWithAndWithoutVariables) {
    const ExpressionCase cases[] = {
        {"2+3", {}, 5},
        {"2.5", {}, 2.5},
        {"(1+2)*4-6/3", {}, 10},
        {"2^3", {}, 8},
        {"sin(0)+sqrt(16)", {}, 4},
        {"x*2+y", {{"x", 3}, {"y", 1}}, 7},
        {"宽度/2", {{"宽度", 1200}}, 600},
        {"x>1 ? 10 : 20", {{"x", 2}}, 10},
        // The operators of the permitted-value formulas.
        {"fabs(-2.5)*2", {}, 5},
        {"7%3+1", {}, 2},
        {"-7.5%2", {}, -1.5},
        {"log(100)", {}, std::log(100.0)},
        {"0.5*fck", {{"fck", 32.4}}, 16.2},
        {"-2^2", {}, -4},
        {"1<2 && 3>=3 || 0", {}, 1},
    };
    CapturingSink sink;
    for (const ExpressionCase& row : cases) {
        EXPECT_DOUBLE_EQ(math_tools::calculate_expression(row.expression, true, row.variables, -1), row.expected)
            << row.expression;
    }
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(ExpressionTools, FailuresGiveTheDefaultAndALevelTwoMessage) {
    // Each of these once gave the number its text begins with, or nothing.
    const char* failing[] = {"3abc", "2+", "x+1", "abc", "", "sqrt(-1)"};
    for (const char* expression : failing) {
        CapturingSink sink;
        EXPECT_DOUBLE_EQ(math_tools::calculate_expression(expression, true, {}, -7), -7) << expression;
        const std::vector<CString> texts = sink.Texts(kMessageDataError);
        ASSERT_EQ(texts.size(), 1u) << expression;
        const CString head = CString("公式 \"") + expression + "\" 计算出现错误";
        EXPECT_EQ(texts[0].Left(head.GetLength()), head);
        EXPECT_EQ(sink.Messages().size(), 1u);
    }
    CapturingSink quiet;
    CString message;
    EXPECT_DOUBLE_EQ(math_tools::calculate_expression2("2+", message, false, {}, 0), 0);
    EXPECT_TRUE(quiet.Messages().empty());
    EXPECT_EQ(message.Left(6), CString("公式 \""));
}

TEST(ExpressionTools, SuccessIsToldApartFromTheDefault) {
    double result = 1;
    CString message;
    EXPECT_TRUE(math_tools::try_calculate_expression("-99.91", {}, result, message));
    EXPECT_DOUBLE_EQ(result, -99.91);
    result = 1;
    EXPECT_FALSE(math_tools::try_calculate_expression("1/", {}, result, message));
    EXPECT_DOUBLE_EQ(result, 1);
}

TEST(CVND_Function, VariablesAreFoundByExactNameFirstMatchWinning) {
    CVND_MathFunction function("a+b");
    EXPECT_TRUE(function.DefVar("a", 1));
    EXPECT_FALSE(function.DefVar("a", 5));
    EXPECT_EQ(function.m_VarList.size(), 1u);
    EXPECT_DOUBLE_EQ(function["b"], 0);
    EXPECT_EQ(function.m_VarList.size(), 2u);
    EXPECT_TRUE(function.SetValue("b", 2));
    EXPECT_FALSE(function.SetValue("c", 2));
    EXPECT_DOUBLE_EQ(function.GetValue("b"), 2);
    EXPECT_DOUBLE_EQ(function.GetValue("A"), 0);

    function.AppendVarList({CVND_MathVariable("a", 9)});
    function.AppendVarList(nullptr);
    EXPECT_DOUBLE_EQ(function.GetValue("a"), 1);
    std::map<CString, double> map;
    EXPECT_TRUE(function.GetVarList(map));
    EXPECT_DOUBLE_EQ(map["a"], 9);  // the later duplicate fills the map
    EXPECT_FALSE(CVND_Function().GetVarList(map));
    EXPECT_TRUE(map.empty());
}

TEST(CVND_Function, ValueAtSetsOneVariableAndPutsItBack) {
    CVND_MathFunction function("x*10+y");
    function.DefVar("x", 1);
    function.DefVar("y", 2);
    EXPECT_DOUBLE_EQ(function.ValueAt(5, ""), 52);
    EXPECT_DOUBLE_EQ(function.ValueAt(5, "y"), 15);
    EXPECT_DOUBLE_EQ(function(7, "x"), 72);
    EXPECT_DOUBLE_EQ(function.ValueAt(5, "z"), 0);
    EXPECT_DOUBLE_EQ(function.GetValue("x"), 1);
    EXPECT_DOUBLE_EQ(function.GetValue("y"), 2);
    EXPECT_DOUBLE_EQ(CVND_Function().Value(), 0);
    EXPECT_DOUBLE_EQ(CVND_Function().EvalueateDerivative1(1), 0);
}

TEST(CVND_MathFunction, ValueOfConstantsAndFormulas) {
    CapturingSink sink;
    EXPECT_DOUBLE_EQ(CVND_MathFunction().Value(), 0);
    EXPECT_DOUBLE_EQ(CVND_MathFunction(4.5).Value(), 4.5);
    EXPECT_DOUBLE_EQ(CVND_MathFunction(CString("2+3")).Value(), 5);
    EXPECT_DOUBLE_EQ(CVND_MathFunction(CString("2.5")).Value(), 2.5);
    EXPECT_DOUBLE_EQ(CVND_MathFunction(CString("")).Value(), 0);
    EXPECT_TRUE(sink.Messages().empty());

    EXPECT_DOUBLE_EQ(CVND_MathFunction(CString("12abc")).Value(), 0);
    EXPECT_EQ(sink.Texts(kMessageDataError).size(), 1u);

    CVND_MathFunction constant(3.0);
    constant.SetExpr("1+1");
    EXPECT_FALSE(constant.m_bConstant);
    EXPECT_DOUBLE_EQ(constant.Value(), 2);

    // Bound variables with the operators of the permitted-value formulas.
    CVND_MathFunction limit(CString("fabs(minusfck)%7 + log(r)"));
    limit["minusfck"] = -32.4;
    limit["r"] = 1;
    EXPECT_NEAR(limit.Value(), 4.4, 1e-12);
}

TEST(CVND_MathFunction, MathValueBeforeAndAfterBindingVariables) {
    CapturingSink sink;
    CVND_MathFunction function;
    EXPECT_DOUBLE_EQ(function.MathValue("6*7"), 42);
    EXPECT_FALSE(function.m_bConstant);

    function.SetMathVar({CVND_MathVariable("L", 30), CVND_MathVariable("h", 2)});
    EXPECT_DOUBLE_EQ(function.MathValue("L/h"), 15);
    EXPECT_DOUBLE_EQ(function.GetValue("L"), 30);
    // The parser sees the values of the last binding only.
    function.SetValue("L", 40);
    EXPECT_DOUBLE_EQ(function.MathValue("L/h"), 15);
    function.SetMathVar({CVND_MathVariable("h", 4)});
    EXPECT_DOUBLE_EQ(function.MathValue("L/h"), 10);
    EXPECT_DOUBLE_EQ(function.MathValue(""), 0);
    EXPECT_TRUE(sink.Messages().empty());

    // No number is made from a text the parser rejects.
    EXPECT_DOUBLE_EQ(function.MathValue("5+"), 0);
    EXPECT_EQ(sink.Texts(kMessageDataError), std::vector<CString>{"公式 \"5+\" 计算出现错误"});
    EXPECT_EQ(sink.Texts(kMessageError).size(), 1u);
    sink.Clear();
    EXPECT_DOUBLE_EQ(function.MathValue("sqrt(-1)"), 0);
    EXPECT_EQ(sink.Texts(kMessageDataError), std::vector<CString>{"公式 \"sqrt(-1)\" 计算出现错误"});
    sink.Clear();
    EXPECT_DOUBLE_EQ(function.MathValue("100%"), 0);
    EXPECT_EQ(sink.Texts(kMessageDataError), std::vector<CString>{"公式 \"100%\" 计算出现错误"});
}

TEST(CVND_MathFunction, BadVariableNamesAreReportedAndLeftOut) {
    CapturingSink sink;
    CVND_MathFunction function;
    function.SetMathVar({CVND_MathVariable("1x", 3), CVND_MathVariable("b", 2)});
    EXPECT_EQ(sink.Texts(kMessageDataError).size(), 1u);
    EXPECT_DOUBLE_EQ(function.MathValue("b*2"), 4);
}

TEST(CVND_MathFunction, CopiesHaveParsersOfTheirOwn) {
    CVND_MathFunction source;
    source.SetMathVar({CVND_MathVariable("a", 3)});
    CVND_MathFunction copy(source);
    CVND_MathFunction assigned;
    assigned = source;
    source.SetMathVar({CVND_MathVariable("a", 5)});
    EXPECT_DOUBLE_EQ(copy.MathValue("a*2"), 6);
    EXPECT_DOUBLE_EQ(assigned.MathValue("a*2"), 6);
    EXPECT_DOUBLE_EQ(source.MathValue("a*2"), 10);
    assigned = assigned;
    EXPECT_DOUBLE_EQ(assigned.MathValue("a+1"), 4);
}

TEST(CVND_MathFunction, GetValueTellsFailureFromAnyValue) {
    CapturingSink sink;
    double value = 1;
    CString message;
    CVND_MathFunction constant(8.0);
    EXPECT_TRUE(constant.GetValue(value, message));
    EXPECT_DOUBLE_EQ(value, 8);

    CVND_MathFunction formula("x-100.91");
    formula.DefVar("x", 1);
    EXPECT_TRUE(formula.GetValue(value, message));
    EXPECT_DOUBLE_EQ(value, -99.91);
    EXPECT_TRUE(sink.Messages().empty());

    CVND_MathFunction broken("x*");
    broken.DefVar("x", 1);
    value = 1;
    EXPECT_FALSE(broken.GetValue(value, message));
    EXPECT_DOUBLE_EQ(value, 1);
    EXPECT_EQ(message.str().rfind(CString("公式 \"x*\" 计算出现错误").str(), 0), 0u);
    EXPECT_EQ(sink.Texts(kMessageDataError).size(), 1u);
}

CVND_MathFunction PopulatedFunction() {
    CVND_MathFunction function("b*截面高/2");
    function.DefVar("b", 1.5);
    function.DefVar("截面高", 2);
    function.m_dConstant = 0.25;
    return function;
}

TEST(CVND_MathFunction, ArchiveBytesAndRoundTrip) {
    CVND_MathFunction function = PopulatedFunction();
    const Bytes bytes = StoreBytes([&](CArchive& ar) { function.Serialize(ar); });
    ByteBuilder expected;
    double b = 1.5, h = 2, constant = 0.25;
    expected.Int32(1).Int32(2);
    expected.Int32(1).Text("b").F64(b);
    expected.Int32(1).Text("截面高").F64(h);
    expected.Int32(1).Text("b*截面高/2").F64(constant).U8(0);
    EXPECT_EQ(bytes, expected.bytes());

    CVND_MathFunction loaded(7.0);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    EXPECT_EQ(loaded.m_strExpression, CString("b*截面高/2"));
    EXPECT_FALSE(loaded.m_bConstant);
    EXPECT_DOUBLE_EQ(loaded.m_dConstant, 0.25);
    ASSERT_EQ(loaded.m_VarList.size(), 2u);
    EXPECT_EQ(loaded.m_VarList[1].m_strName, CString("截面高"));
    EXPECT_DOUBLE_EQ(loaded.Value(), 1.5);
}

TEST(CVND_MathFunction, AStoredCountAboveAMillionReadsAsNoVariables) {
    const Bytes bytes = ByteBuilder().Int32(1).Int32(2000000).Int32(1).Text("5").Append(Bytes(8, '\0')).Append(
        Bytes(1, '\1'));
    CVND_MathFunction loaded("x");
    loaded.DefVar("x", 1);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    EXPECT_TRUE(loaded.m_VarList.empty());
    EXPECT_TRUE(loaded.m_bConstant);
}

TEST(CVND_MathFunction, JsonRoundTrip) {
    const CVND_MathFunction function = PopulatedFunction();
    Json::Value value(Json::objectValue);
    function.ToJsonValue(value);
    EXPECT_EQ(CString(value["m_strExpression"].asCString()), CString("b*截面高/2"));
    EXPECT_FALSE(value["m_bConstant"].asBool());
    EXPECT_DOUBLE_EQ(value["m_dConstant"].asDouble(), 0.25);
    ASSERT_EQ(value["m_VarList"].size(), 2u);
    EXPECT_EQ(CString(value["m_VarList"][1]["m_strName"].asCString()), CString("截面高"));
    EXPECT_DOUBLE_EQ(value["m_VarList"][0]["m_dValue"].asDouble(), 1.5);

    CVND_MathFunction loaded;
    loaded.DefVar("old", 1);
    loaded.FromJsonValue(value);
    ASSERT_EQ(loaded.m_VarList.size(), 2u);
    EXPECT_EQ(loaded.m_VarList[0].m_strName, CString("b"));
    EXPECT_EQ(loaded.m_strExpression, function.m_strExpression);
    EXPECT_FALSE(loaded.m_bConstant);
    EXPECT_DOUBLE_EQ(loaded.m_dConstant, 0.25);
}

}  // namespace
