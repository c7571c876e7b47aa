// Control lines and the table that finds them.
#include <json/value.h>

#include <gtest/gtest.h>

#include "modelkeeper/model/tables/CVNM_CtrlLine.h"
#include "modelkeeper/model/tables/CVNM_CtrlLineTable.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/GoldenFiles.h"
#include "support/bytes/StoredForms.h"

namespace {

CVND_Curve Straight(double length) {
    CVND_Curve curve;
    curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(length, 0, 0)});
    return curve;
}

CVNM_CtrlLine* Line(const char* name, unsigned id, double length = 10) {
    auto* line = new CVNM_CtrlLine;
    line->SetName(name);
    line->set_id(id);
    line->m_CtrlLine.m_Curve = Straight(length);
    return line;
}

TEST(CtrlLineTable, FindsByIdThenByName) {
    CVNM_CtrlLineTable table;
    CVNM_CtrlLine* first = Line("L1", 5);
    CVNM_CtrlLine* twin = Line("L1", 6);
    CVNM_CtrlLine* other = Line("L2", 7);
    table.push_back(first);
    table.push_back(twin);
    table.push_back(other);
    struct Case {
        const char* name;
        unsigned id;
        CVNM_CtrlLine* expected;
    };
    const Case cases[] = {
        {"L1", 7, other},          // the id wins over the name
        {"L2", 0, other},          // 0 looks by name only
        {"L1", 0xFFFFFFFFu, first},  // so does the all-ones id
        {"L1", 99, first},         // an unknown id falls back to the name, first entry first
        {"l1", 0, nullptr},        // names compare exactly
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(table.GetCtrlLine(row.name, row.id), row.expected);
    }
}

TEST(CtrlLineTable, HandsOutTheCurveAndItsPlan) {
    CVNM_CtrlLineTable table;
    table.push_back(Line("L1", 5, 25));
    CVND_Curve curve;
    EXPECT_EQ(table.GetCtrlCurve(curve, "L1", 0), 1);
    EXPECT_NEAR(curve.GetLength(), 25, 1e-9);
    EXPECT_EQ(table.GetCtrlCurve(curve, "无", 0), 0);
    CQVCurve plan;
    EXPECT_EQ(table.GetCtrlCurve(plan, "无", 0), 0);
    CQVCurve expected;
    const int result = Straight(25).GetCurve_XOY(expected);
    EXPECT_EQ(table.GetCtrlCurve(plan, "L1", 5), result);
}

TEST(CtrlLine, RoundTripsItsNameAndCurve) {
    CVNM_CtrlLine* line = Line("L1", 5, 12);
    line->SetRelationPointer();
    EXPECT_EQ(line->m_CtrlLine.m_strName, CString("L1"));
    const Bytes bytes = StoreBytes([&](CArchive& ar) { line->Serialize(ar); });
    CVNM_CtrlLine read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(*line, read);
    EXPECT_EQ(read.m_CtrlLine.m_strName, CString("L1"));

    CVNM_CtrlLine longer;
    longer.Copy(*line);
    stored_forms::ExpectSameStoredForms(*line, longer);
    longer.m_CtrlLine.m_Curve = Straight(13);
    EXPECT_FALSE(longer.IsDataSame(line));
    CVNM_CtrlLineTable notALine;
    EXPECT_FALSE(line->IsDataSame(&notALine));
    delete line;
}

TEST(CtrlLine, JsonCarriesTheNameButNotTheCurve) {
    CVNM_CtrlLine* line = Line("L1", 5, 12);
    Json::Value value;
    line->ToJsonValue(value);
    EXPECT_TRUE(value.isMember("m_CtrlLine"));
    EXPECT_TRUE(value["m_CtrlLine"].isNull());
    value["m_Basic"]["m_strName"] = "L9";
    CVNM_CtrlLine* read = Line("旧", 5, 30);
    read->FromJsonValue(value);
    EXPECT_EQ(read->GetName(), CString("L9"));
    EXPECT_NEAR(read->m_CtrlLine.m_Curve.GetLength(), 30, 1e-9);
    delete line;
    delete read;
}

TEST(CtrlLine, BoundsThePlanOfItsDrawingPoints) {
    CVNM_CtrlLine* line = Line("L1", 5, 12);
    const CVnBoundingBox2D box = line->GetBoundingBox();
    EXPECT_NEAR(box.GetMinPoint().x, 0, 1e-9);
    EXPECT_NEAR(box.GetMaxPoint().x, 12, 1e-9);
    CVNM_CtrlLine empty;
    EXPECT_TRUE(empty.GetBoundingBox().IsEmpty());
    delete line;
}

// The line's archive and document as written today, kept beside the tests:
// a named line with its own id and a curve of 12 m, its name carried into
// the curve data.
TEST(CtrlLine, WritesAndReadsTheKeptForms) {
    CVNM_CtrlLine* line = Line("控制线L7", 7, 12);
    line->SetRelationPointer();
    golden_files::ExpectArchiveGolden("ctrlline/line.bin", *line);
    golden_files::ExpectJsonGolden("ctrlline/line.json", *line);
    delete line;
}

}  // namespace
