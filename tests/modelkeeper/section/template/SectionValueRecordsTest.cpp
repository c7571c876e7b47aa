#include <cfenv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <json/value.h>

#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ByteBuilder.h"
#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/CVND_SectVariable.h"
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "support/TempFolder.h"

namespace {

CVND_SectVarValue Point(double position, double value, const char* type = "", const char* func = "") {
    CVND_SectVarValue point;
    point.m_dPos = position;
    point.m_dValue = value;
    point.m_strType = type;
    point.m_strFunc = func;
    return point;
}

CVND_SectVariable Variable(std::vector<CVND_SectVarValue> points, double defaultValue = 0) {
    CVND_SectVariable variable("h", defaultValue);
    variable.m_Values = std::move(points);
    return variable;
}

double ValueAt(const CVND_SectVariable& variable, double x) {
    double y = -1;
    EXPECT_TRUE(variable.EvaluateY(x, y));
    return y;
}

TEST(SectVariable, EvaluatesEachSegmentKind) {
    struct Case {
        const char* what;
        std::vector<CVND_SectVarValue> points;
        double x;
        double expected;
    };
    const Case cases[] = {
        {"linear", {Point(0, 1), Point(10, 3, "直线")}, 5, 2},
        {"any word is linear", {Point(0, 1), Point(10, 3, "折线")}, 7.5, 2.5},
        {"below the range", {Point(0, 1), Point(10, 3, "直线")}, -1, 1},
        {"above the range", {Point(0, 1), Point(10, 3, "直线")}, 11, 3},
        {"first in list, not lowest", {Point(10, 3), Point(0, 1, "直线")}, 20, 1},
        {"follows: two sub-intervals", {Point(0, 0), Point(5, 10, "随后"), Point(10, 0, "直线")}, 7.5, 5},
        {"shared end belongs to the earlier", {Point(0, 0), Point(5, 10), Point(10, 0, "函数", "1")}, 5, 10},
        {"zero-length linear interval", {Point(0, 1), Point(0, 3, "直线"), Point(10, 5)}, 0, 2},
        {"parabola, vertex at start", {Point(0, 0), Point(10, 100, "抛物线", "0 2")}, 5, 25},
        {"parabola, vertex at end", {Point(0, 0), Point(10, 100, "抛物线", "1,2")}, 5, 75},
        {"parabola direction 5 reads 1", {Point(0, 0), Point(10, 100, "抛物线", "5;2")}, 5, 75},
        {"parabola direction -3 reads 0", {Point(0, 0), Point(10, 100, "抛物线", "-3, 2")}, 5, 25},
        {"parabola without exponent", {Point(0, 0), Point(10, 100, "抛物线", "0")}, 2, 100},
        {"zero-length parabola interval", {Point(0, 1), Point(0, 3, "抛物线", "0 2"), Point(10, 5)}, 0, 2},
        // Function segments see x in millimetres.
        {"function without a section", {Point(0, 0), Point(10, 0, "函数", "x/1000+1")}, 5, 6},
        {"last point follows: linear", {Point(0, 0), Point(10, 20, "随后")}, 2.5, 5},
        {"spline of coincident points", {Point(1, 0), Point(1, 3, "样条"), Point(4, 6)}, 1, 0},
    };
    for (const Case& row : cases) {
        EXPECT_NEAR(ValueAt(Variable(row.points), row.x), row.expected, 1e-9) << row.what;
    }
}

TEST(SectVariable, DefaultsSplinesAndFunctionsOnTheTemplate) {
    EXPECT_DOUBLE_EQ(ValueAt(Variable({}, 7), 3), 7);
    EXPECT_DOUBLE_EQ(ValueAt(Variable({Point(4, 2)}, 7), -30), 2);

    const CVND_SectVariable spline = Variable({Point(0, 0), Point(5, 0, "随后"), Point(10, 1, "样条")});
    std::vector<double> ys;
    ASSERT_TRUE(spline.EvaluateY({0, 10, 7.5}, ys));
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_NEAR(ys[0], 0, 1e-6);
    EXPECT_NEAR(ys[1], 1, 1e-6);
    EXPECT_GT(ys[2], 0);
    EXPECT_LT(ys[2], 1);

    CVND_Section section;
    section.m_PosVarList = {CVND_SectPosVariable("支点", 100)};
    section.InitVarList();
    const CVND_SectVariable function = Variable({Point(0, 0), Point(10, 0, "函数", "x/1000+支点")});
    double y = 0;
    ASSERT_TRUE(function.EvaluateY(5000, y, &section));
    EXPECT_DOUBLE_EQ(y, 105);
    EXPECT_DOUBLE_EQ(section.m_mapPosVarValue.at("x"), 5000);
}

TEST(SectVariable, AnArcSegmentRunsThroughItsEndPoints) {
    // The radius is read in millimetres, as the positions are compared.
    const CVND_SectVariable arc = Variable({Point(0, 0), Point(10, 0, "圆弧", "20000")});
    std::vector<double> ys;
    ASSERT_TRUE(arc.EvaluateY({0, 5, 10}, ys));
    EXPECT_NEAR(ys[0], 0, 1e-6);
    EXPECT_NEAR(ys[2], 0, 1e-6);
    EXPECT_NEAR(std::fabs(ys[1]), 20000 - std::sqrt(20000.0 * 20000 - 5000.0 * 5000), 1e-6);
}

TEST(SectionCoorValue, StatesRoundingAndEquality) {
    SectionCoorValue value(3.0);
    value.SetValue(CString("2.5+b"));
    EXPECT_DOUBLE_EQ(value.m_dValue, 3);
    EXPECT_DOUBLE_EQ(value.GetValue(), 2.5);
    EXPECT_FALSE(SectionCoorValue(2.0) == SectionCoorValue("2"));
    EXPECT_TRUE(SectionCoorValue(2.0) == SectionCoorValue(2.0005));

    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    for (auto [raw, rounded] : {std::pair{1.23449, 1.234}, std::pair{0.0625, 0.062}}) {
        SectionCoorValue number(raw);
        number.NearByInt();
        EXPECT_DOUBLE_EQ(number.m_dValue, rounded);
    }

    CVND_Section section;
    section.m_VarList = {CVND_SectVariable("b", 4)};
    section.InitVarList();
    SectionCoorValue formula("b*2");
    formula.DoEval(nullptr, "厚度");
    EXPECT_EQ(formula.m_bFlag, 0);
    formula.DoEval(&section, "厚度");
    EXPECT_EQ(formula.m_bFlag, 1);
    EXPECT_DOUBLE_EQ(formula.m_dValue, 8);
    EXPECT_TRUE(formula.m_strValue.IsEmpty());
}

TEST(SectionCoorValue, ArchiveBytesArePinned) {
    SectionCoorValue formula("b/2");
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { formula.Serialize(ar); }),
              Bytes(ByteBuilder().Int32(1).Text("b/2").F64(0).Int32(0)));

    CVND_SectionCoor corner("A", 1.5, -2, 0.5);
    const Bytes expected = ByteBuilder()
                               .Int32(1)
                               .Text("A")
                               .Int32(1).Text("").F64(1.5).Int32(1)
                               .Int32(1).Text("").F64(-2).Int32(1)
                               .F64(0.5);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { corner.Serialize(ar); }), expected);
    CVND_SectionCoor back;
    EXPECT_EQ(LoadBytes(expected, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(corner, back);
    EXPECT_DOUBLE_EQ(back.GetY(), -2);
}

TEST(SectionCoor, XmlWritesTheFormulaTextsAndTheRadius) {
    TempFolder folder;
    const auto path = folder / "coor.xml";
    {
        CXmlFileWriter writer;
        ASSERT_TRUE(writer.Open(path.string().c_str()));
        writer.BeginElement("坐标", true);
        CVND_SectionCoor("P1", CString("B/2"), CString("-H"), 0.5).ExportXmlFile(writer);
        writer.EndElement();
        writer.BeginElement("坐标", true);
        CVND_SectionCoor("P2", 1.0, 2.0, 0).ExportXmlFile(writer);
        writer.EndElement();
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    EXPECT_NE(text.find(CString("<坐标 名称=\"P1\" X坐标=\"B/2\" Y坐标=\"-H\" 半径=\"0.5\"/>").str()),
              std::string::npos);
    EXPECT_NE(text.find(CString("<坐标 名称=\"P2\" X坐标=\"\" Y坐标=\"\" 半径=\"0\"/>").str()),
              std::string::npos);
}

TEST(SectVariable, ArchiveReadsOldValuePointsAndRefusesDamagedCounts) {
    // A value point of version 1 has no tag.
    const Bytes old = ByteBuilder().Int32(1).Text("L/2").F64(15).F64(2).Text("直线").Text("");
    CVND_SectVarValue point;
    point.m_nTag = 5;
    CVND_SectVarValue fresh;
    EXPECT_EQ(LoadBytes(old, [&](CArchive& ar) { fresh.Serialize(ar); }), 0u);
    EXPECT_EQ(fresh.m_nTag, -999);
    EXPECT_EQ(fresh.m_strPos, CString("L/2"));
    EXPECT_DOUBLE_EQ(fresh.m_dPos, 15);

    CVND_SectVariable variable = Variable({Point(0, 1), Point(10, 3, "直线")});
    variable.m_Values[1].m_nTag = 4;
    CVND_SectVariable back = ArchiveRoundTrip<CVND_SectVariable>(
        variable, [](CVND_SectVariable& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(variable);

    for (int count : {1000001, -1}) {
        const Bytes damaged = ByteBuilder().Int32(1).Text("h").F64(0).Int32(count);
        CVND_SectVariable target;
        target.m_Values = variable.m_Values;
        EXPECT_TRUE(RaisesArchiveError(damaged, [&](CArchive& ar) { target.Serialize(ar); })) << count;
        EXPECT_EQ(target.m_Values.size(), 2u);
    }
}

TEST(SectVariable, JsonKeepsPositionsAndTagAndReadsOlderForms) {
    CVND_SectVariable variable = Variable({Point(0, 1), Point(10, 3, "直线", "")}, 2);
    variable.m_Values[1].m_strPos = "跨中";
    variable.m_Values[1].m_nTag = 3;
    Json::Value json;
    variable.ToJsonValue(json);
    EXPECT_DOUBLE_EQ(json["m_strDefault"].asDouble(), 2);
    CVND_SectVariable back;
    back.FromJsonValue(json);
    stored_forms::ExpectSameDocument(json, stored_forms::JsonOf(back));

    Json::Value older;
    older["m_strName"] = "h";
    older["m_Values"][0]["m_dValue"] = 4.0;
    older["m_Values"][0]["m_strType"] = "直线";
    back.FromJsonValue(older);
    ASSERT_EQ(back.m_Values.size(), 1u);
    EXPECT_EQ(back.m_Values[0].m_nTag, -999);
    EXPECT_DOUBLE_EQ(back.m_Values[0].m_dPos, 0);
    EXPECT_DOUBLE_EQ(back.m_Values[0].m_dValue, 4);
}

}  // namespace
