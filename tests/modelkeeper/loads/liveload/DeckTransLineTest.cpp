// Deck transverse lines moved to their anchors, their stored and JSON
// forms, and the boundary curves of influence-surface areas.
#include <cmath>
#include <limits>

#include <json/value.h>

#include <gtest/gtest.h>

#include "modelkeeper/loads/liveload/CVND_DeckTransLine.h"
#include "modelkeeper/loads/liveload/CVND_InfluSurfArea.h"
#include "modelkeeper/model/tables/CVNM_CtrlLine.h"
#include "platform/arcs/CQVCurve.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/models/GirderModel.h"

namespace {

CVND_DeckTransSegment DeckSegment(int type, double length, int extra, bool flag) {
    CVND_DeckTransSegment segment;
    segment.m_nType = type;
    segment.m_fLength = length;
    segment.m_nExtra = extra;
    segment.m_bFlag = flag;
    return segment;
}

// Girder "主梁" with nodes 1 to 4 at 2, 5, 10 and 15 m along a straight
// control curve on the x axis.
struct DeckAnchorGirder {
    DeckAnchorGirder() : girder({2, 5, 10, 15}, {}) {
        girder.m_pGirder->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(100000, 0, 0)});
    }
    GirderModel girder;
};

}  // namespace

TEST(DeckTransLine, TheAnchorMovesTheStartPointAndTheStationFromNodeOne) {
    DeckAnchorGirder fixture;
    CVND_DeckTransLine line;
    line.m_fX2 = 15;
    line.m_fY2 = -8;
    line.m_Position.m_strExpression = "主梁@@4|0@@@";
    line.ReclacPosition(fixture.girder.m_model);
    EXPECT_NEAR(line.m_fX1, 15.0, 1e-9);
    EXPECT_NEAR(line.m_fY1, 0.0, 1e-9);
    EXPECT_NEAR(line.m_fDistance, 13.0, 1e-9);
    EXPECT_EQ(line.m_fX2, 15) << "the end point stays";

    // 3 m beyond the last node: the station is taken on past the end.
    line.m_Position.m_strExpression = "主梁@@4|0@3@@";
    line.ReclacPosition(fixture.girder.m_model);
    EXPECT_NEAR(line.m_fX1, 18.0, 1e-9);
    EXPECT_NEAR(line.m_fDistance, 16.0, 1e-9);

    CVND_DeckTransLine unanchored;
    unanchored.m_fX1 = 4;
    unanchored.m_fDistance = 7;
    unanchored.ReclacPosition(fixture.girder.m_model);
    EXPECT_EQ(unanchored.m_fX1, 4);
    EXPECT_EQ(unanchored.m_fDistance, 7);
}

TEST(DeckTransLine, APositionOffAComponentIsReportedAndGivesTheOrigin) {
    DeckAnchorGirder fixture;
    CapturingSink sink;
    CVND_DeckTransLine line;
    line.m_fX1 = 9;
    line.m_Position.m_strExpression = "横梁@@1|0@@@";
    line.ReclacPosition(fixture.girder.m_model);
    EXPECT_EQ(line.m_fX1, 0);
    EXPECT_TRUE(sink.Contains(0, "：构件\"横梁\"不存在"));
}

TEST(DeckTransLine, TheStoredFormKeepsTheFlagsAndTheJsonFormResetsThem) {
    CVND_DeckTransLine written;
    written.m_fX1 = 1.5;
    written.m_fY2 = -3.25;
    written.m_nNum = 6;
    written.m_Segments = {DeckSegment(1, 2.5, 7, false), DeckSegment(2, 4, 0, true)};
    written.m_vecData = {0.5, 9};
    written.m_Position.m_strExpression = "主梁@@2|0@@@";
    CVND_DeckTransLine back = ArchiveRoundTrip<CVND_DeckTransLine>(
        written, [](CVND_DeckTransLine& line, CArchive& ar) { line.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(written);
    EXPECT_FALSE(back.m_Segments[0].m_bFlag);

    Json::Value json;
    written.ToJsonValue(json);
    EXPECT_FALSE(json.isMember("m_vecData"));
    CVND_DeckTransLine read;
    read.m_vecData = {4};
    read.FromJsonValue(json);
    ASSERT_EQ(read.m_Segments.size(), 2u);
    EXPECT_EQ(read.m_Segments[0].m_nExtra, 0);
    EXPECT_TRUE(read.m_Segments[0].m_bFlag);
    EXPECT_EQ(read.m_Segments[0].m_fLength, 2.5);
    EXPECT_EQ(read.m_nNum, 6);
    EXPECT_EQ(read.m_vecData, std::vector<double>{4}) << "members without keys keep their values";

    // A version-1 segment read over one that had its flag cleared keeps it;
    // one the list grows by starts set.
    CVND_DeckTransLine older;
    older.m_Segments = {DeckSegment(0, 0, 0, false)};
    const Bytes bytes = ByteBuilder()
                            .Int32(1)
                            .F64s({1, 2, 3, 4})
                            .Int32(5)
                            .Int32(2)
                            .Int32(1).Int32(3).F64(1.25).Int32(0)
                            .Int32(1).Int32(4).F64(2.5).Int32(0)
                            .Int32(0);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { older.Serialize(ar); }), 0u);
    ASSERT_EQ(older.m_Segments.size(), 2u);
    EXPECT_FALSE(older.m_Segments[0].m_bFlag);
    EXPECT_TRUE(older.m_Segments[1].m_bFlag);
    EXPECT_EQ(older.m_Segments[1].m_nType, 4);
    EXPECT_TRUE(older.m_Position.m_strExpression.IsEmpty());
}

TEST(DeckTransLine, LinesCompareTheirSegmentsWithoutFlagsAndTheirValuesExactly) {
    CVND_DeckTransLine first;
    first.m_Segments = {DeckSegment(1, 2, 0, true)};
    first.m_vecData = {1};
    CVND_DeckTransLine second = first;
    second.m_Segments[0].m_bFlag = false;
    EXPECT_TRUE(first.IsDataSame(second));
    second.m_Segments[0].m_nExtra = 1;
    EXPECT_FALSE(first.IsDataSame(second));
    second = first;
    second.m_fDistance = 1e-7;
    EXPECT_TRUE(first.IsDataSame(second));
    second.m_vecData = {1 + 1e-9};
    EXPECT_FALSE(first.IsDataSame(second)) << "the values compare exactly";
    first.m_vecData = second.m_vecData = {std::numeric_limits<double>::quiet_NaN()};
    EXPECT_FALSE(first.IsDataSame(second));
}

TEST(InfluSurfArea, BoundariesAreTheControlLinesOffsetToTheRightByTheirOffsets) {
    CVNM_SynModel model;
    auto* line = new CVNM_CtrlLine;
    line->SetName("L1");
    line->set_id(5);
    line->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(100000, 0, 0)});
    model.m_CtrlLineTable.push_back(line);
    CVND_InfluSurfArea area;
    area.m_strLeftLine = "无";
    area.m_nLeftLineID = 5;
    area.m_dLeftOffset = 500;
    area.m_strRightLine = "L1";
    CQVCurve left, right;
    ASSERT_NE(area.GetLeftCurve(left, &model), 0) << "found by its id";
    EXPECT_NEAR(left.StartPoint().y, -500, 1e-9);
    ASSERT_NE(area.GetRightCurve(right, &model), 0);
    EXPECT_NEAR(right.StartPoint().y, 0, 1e-9);
    EXPECT_NEAR(right.Length(), 100000, 1e-6);
    area.m_strRightLine = "无";
    EXPECT_EQ(area.GetRightCurve(right, &model), 0);
    EXPECT_EQ(area.GetLeftCurve(left, nullptr), 0);

    area.m_strExtra2 = "备注";
    area.m_nRightLineID = 4294967295u;
    const CVND_InfluSurfArea back = ArchiveRoundTrip<CVND_InfluSurfArea>(
        area, [](CVND_InfluSurfArea& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(area);
}
