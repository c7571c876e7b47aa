#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "modelkeeper/section/template/CVND_Section.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"

namespace {

using hostlink::kMessageDataError;
using hostlink::kMessageError;

// A template named 主梁 with the variables given, its tables built.
CVND_Section MakeSection(const std::vector<CVND_SectVariable>& variables,
                         const std::vector<CVND_SectPosVariable>& positions = {}) {
    CVND_Section section;
    section.m_Basic.SetName("主梁");
    section.m_VarList = variables;
    section.m_PosVarList = positions;
    section.InitVarList();
    return section;
}

// The parser's own words follow the head: only the head is this system's.
void ExpectStartsWith(const CString& text, const CString& head) { EXPECT_EQ(text.Left(head.GetLength()), head); }

TEST(SectionEvaluation, NumberTextsAndBlanksNeverReachTheParser) {
    struct Case {
        const char* formula;
        double expected;
    };
    const Case cases[] = {
        {"", 0}, {"   ", 0}, {"-", 0}, {".", 0}, {" 12.5 ", 12.5}, {"1.2.3", 1.2}, {"-3.5", -3.5},
    };
    CapturingSink sink;
    CVND_Section section = MakeSection({});
    for (const Case& row : cases) {
        EXPECT_DOUBLE_EQ(section.DoEval(row.formula, "厚度"), row.expected) << row.formula;
    }
    EXPECT_TRUE(section.m_mapParser.empty());
    EXPECT_TRUE(sink.Messages().empty());
    // An exponent is a formula, not a number text.
    EXPECT_DOUBLE_EQ(section.DoEval("1e-3", ""), 0.001);
    EXPECT_EQ(section.m_mapParser.size(), 1u);
}

TEST(SectionEvaluation, CachedParserSeesNewValuesOfBuiltInVariables) {
    CVND_Section section = MakeSection({CVND_SectVariable("Hmin", 7)});
    EXPECT_DOUBLE_EQ(section.m_mapVarValue.at("Hmin"), 0);
    EXPECT_DOUBLE_EQ(section.DoEval("Hmax-Hmin", ""), 0);
    section.m_mapVarValue["Hmax"] = 2;
    section.m_mapVarValue["Hmin"] = -1;
    EXPECT_DOUBLE_EQ(section.DoEval("Hmax-Hmin", ""), 3);
    EXPECT_DOUBLE_EQ(section.DoEval(" Hmax-Hmin", ""), 3);
    EXPECT_EQ(section.m_mapParser.size(), 1u);
    // A trailing tab alone does not trim: the text is cached as it is.
    section.DoEval("Hmax-Hmin\t", "");
    EXPECT_EQ(section.m_mapParser.count("Hmax-Hmin\t"), 1u);
}

TEST(SectionEvaluation, ChineseVariablesAndTheLaterOfTwoNames) {
    CVND_Section section = MakeSection({CVND_SectVariable("梁高", 1000), CVND_SectVariable("梁高", 1500),
                                        CVND_SectVariable("顶板厚", 250)});
    EXPECT_DOUBLE_EQ(section.DoEval("梁高/2-顶板厚", "厚度"), 500);
}

TEST(SectionEvaluation, ARefusedVariableNameIsReportedAndLeftOut) {
    CapturingSink sink;
    CVND_Section section = MakeSection({CVND_SectVariable("2b", 1), CVND_SectVariable("b", 4)});
    EXPECT_DOUBLE_EQ(section.DoEval("b*2", "宽度"), 8);
    const std::vector<CString> errors = sink.Texts(kMessageError);
    ASSERT_EQ(errors.size(), 1u);
    ExpectStartsWith(errors[0], "宽度,截面\"主梁\"中的变量名称\"2b\"定义有误,错误为");
}

TEST(SectionEvaluation, AnUndefinedNameIsReportedAtEveryEvaluation) {
    CapturingSink sink;
    CVND_Section section = MakeSection({});
    EXPECT_DOUBLE_EQ(section.DoEval("b+1", "厚度"), 0);
    EXPECT_DOUBLE_EQ(section.DoEval("b+1", ""), 0);
    const std::vector<CString> errors = sink.Texts(kMessageError);
    ASSERT_EQ(errors.size(), 2u);
    const CString head = "截面\"主梁\"中的\"b+1\"定义有误,错误为";
    ExpectStartsWith(errors[0], CString("厚度,") + head);
    ExpectStartsWith(errors[1], head);
    EXPECT_EQ(section.m_mapParser.size(), 1u);
}

// An error, not a data warning: the 0 it gives would make another section,
// and the job that reads it must fail.
TEST(SectionEvaluation, NonFiniteResultsAreErrorsAndGiveZero) {
    for (const char* formula : {"1/0", "sqrt(-1)", "-1/0"}) {
        CapturingSink sink;
        CVND_Section section = MakeSection({});
        EXPECT_DOUBLE_EQ(section.DoEval(formula, "宽度"), 0) << formula;
        EXPECT_TRUE(sink.Texts(kMessageDataError).empty()) << formula;
        const std::vector<CString> texts = sink.Texts(kMessageError);
        ASSERT_EQ(texts.size(), 1u) << formula;
        EXPECT_EQ(texts[0], CString("宽度,截面\"主梁\"中的公式\"") + formula + "\" 计算出现错误");
    }
}

TEST(SectionEvaluation, ACopyHasNoVariablesBeforeItsOwnInitVarList) {
    CVND_Section section = MakeSection({CVND_SectVariable("b", 4)});
    EXPECT_DOUBLE_EQ(section.DoEval("b*2", ""), 8);
    CVND_Section copy(section);
    CapturingSink sink;
    EXPECT_DOUBLE_EQ(copy.DoEval("b*2", ""), 0);
    EXPECT_EQ(sink.Texts(kMessageError).size(), 1u);
    copy.InitVarList();
    EXPECT_DOUBLE_EQ(copy.DoEval("b*2", ""), 8);
    std::unique_ptr<CVND_Section> clone(section.Clone());
    EXPECT_TRUE(clone->m_mapVarValue.empty());
    EXPECT_EQ(clone->m_VarList.size(), 1u);
}

TEST(SectionEvaluation, PositionNamesAndNumbersButNoFormulas) {
    CVND_Section section = MakeSection({}, {CVND_SectPosVariable("支点", 30)});
    struct Case {
        const char* text;
        bool found;
        double value;
    };
    const Case cases[] = {
        {"支点", true, 30}, {" 支点 ", true, 30}, {"x", true, 0}, {"", true, 0},
        {"12", true, 12},   {"x+1", false, -5},   {"跨中", false, -5},
    };
    CapturingSink sink;
    for (const Case& row : cases) {
        double value = -5;
        EXPECT_EQ(section.DoEval_Pos(CString(row.text), value), row.found) << row.text;
        EXPECT_DOUBLE_EQ(value, row.value) << row.text;
    }
    EXPECT_TRUE(sink.Messages().empty());
    section.m_mapPosVarValue["x"] = 4;
    EXPECT_DOUBLE_EQ(section.DoEval_Pos("x*2+支点", ""), 38);
}

TEST(SectionEvaluation, ClearMapParserEmptiesTablesAndCaches) {
    CVND_Section section = MakeSection({CVND_SectVariable("b", 4)});
    section.DoEval("b*2", "");
    section.DoEval_Pos("x*2", "");
    section.ClearMapParser();
    EXPECT_TRUE(section.m_mapVarValue.empty());
    EXPECT_TRUE(section.m_mapParser.empty());
    EXPECT_TRUE(section.m_mapPosVarValue.empty());
    EXPECT_TRUE(section.m_mapPosParser.empty());
}

TEST(SectionEvaluation, AFormulaThatNamesAnEntryIsReadFromTheTable) {
    CapturingSink sink;
    CVND_Section section = MakeSection({CVND_SectVariable("b", 4), CVND_SectVariable("梁高", 1500)});
    EXPECT_DOUBLE_EQ(section.DoEval("b", ""), 4);
    EXPECT_DOUBLE_EQ(section.DoEval(" 梁高 ", ""), 1500);
    // Read anew each time, as a parser bound to the entry would.
    section.m_mapVarValue["b"] = 6;
    EXPECT_DOUBLE_EQ(section.DoEval("b", ""), 6);
    ASSERT_EQ(section.m_mapParser.count("b"), 1u);
    EXPECT_EQ(section.m_mapParser.at("b"), nullptr);
    EXPECT_TRUE(sink.Messages().empty());
    // A value that is no size is reported as a formula's would be.
    section.m_mapVarValue["b"] = std::numeric_limits<double>::infinity();
    EXPECT_DOUBLE_EQ(section.DoEval("b", "宽度"), 0);
    EXPECT_EQ(sink.Texts(kMessageError), std::vector<CString>{"宽度,截面\"主梁\"中的公式\"b\" 计算出现错误"});
    // An entry gone from the table leaves the name undefined.
    section.m_mapVarValue.erase("b");
    EXPECT_DOUBLE_EQ(section.DoEval("b", ""), 0);
    const std::vector<CString> errors = sink.Texts(kMessageError);
    ASSERT_EQ(errors.size(), 2u);
    ExpectStartsWith(errors[1], "截面\"主梁\"中的\"b\"定义有误,错误为");
}

TEST(SectionEvaluation, ANameTheParserWouldReportStillGoesThroughIt) {
    struct Case {
        std::vector<CVND_SectVariable> variables;
        const char* formula;
        double expected;
        const char* refused;
    };
    // The parser's own constant wins over an entry of its name; a refused
    // entry is reported whichever name the formula is.
    const Case cases[] = {
        {{CVND_SectVariable("_pi", 3)}, "_pi", 3.14159265, "_pi"},
        {{CVND_SectVariable("2b", 1), CVND_SectVariable("b", 4)}, "b", 4, "2b"},
    };
    for (const Case& row : cases) {
        CapturingSink sink;
        CVND_Section section = MakeSection(row.variables);
        // The parser's pi has twelve decimals.
        EXPECT_NEAR(section.DoEval(row.formula, ""), row.expected, 1e-8) << row.formula;
        const std::vector<CString> errors = sink.Texts(kMessageError);
        ASSERT_EQ(errors.size(), 1u) << row.formula;
        ExpectStartsWith(errors[0], CString("截面\"主梁\"中的变量名称\"") + row.refused + "\"定义有误,错误为");
        EXPECT_NE(section.m_mapParser.at(row.formula), nullptr);
    }
}

}  // namespace
