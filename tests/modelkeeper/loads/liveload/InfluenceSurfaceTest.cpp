// Influence surfaces: the text forms of drawn lines and lateral layouts, the
// layouts' edges and width lines on a reference road line, station lines,
// and the stored layouts with their older versions.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "modelkeeper/loads/liveload/CVND_InfluenceSurface.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/tables/CVNM_CtrlLine.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/numerics/CLine2.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"

namespace {

CVND_CurveItem SurfaceVertex(double x, double y, double radius, int arc, int flag2) {
    CVND_CurveItem item;
    item.m_dX = x;
    item.m_dY = y;
    item.m_dRadius = radius;
    item.m_bArcFlag = arc;
    item.m_bFlag2 = flag2;
    return item;
}

CVND_SurfPointObjectElement SurfaceStrip(int type, double width, int count, int align, double offset) {
    CVND_SurfPointObjectElement strip;
    strip.m_nType = type;
    strip.m_dWidth = width;
    strip.m_nCount = count;
    strip.m_nAlign = align;
    strip.m_dOffset = offset;
    return strip;
}

// Sidewalk 1500 unpositioned; carriageway 7000 in two lanes centred on the
// road line; sidewalk 1500 unpositioned.
std::vector<CVND_SurfPointObjectElement> SurfaceTwoLaneLayout() {
    return {SurfaceStrip(0, 1500, 0, -1, 0), SurfaceStrip(1, 7000, 2, 1, 0), SurfaceStrip(0, 1500, 0, -1, 0)};
}

// A model whose control line "L1" runs from (0, 0) to (100000, 0).
class SurfaceModel : public ::testing::Test {
protected:
    SurfaceModel() {
        auto* line = new CVNM_CtrlLine;
        line->SetName("L1");
        line->set_id(5);
        line->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(100000, 0, 0)});
        m_model.m_CtrlLineTable.push_back(line);
        m_surface.m_RoadLine.m_strCtrlLine = "L1";
    }

    CVNM_SynModel m_model;
    CVND_InfluenceSurface m_surface;
};

void SurfaceExpectLine(const CLine2& line, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(line.m_pt1.x, x1, 1e-6);
    EXPECT_NEAR(line.m_pt1.y, y1, 1e-6);
    EXPECT_NEAR(line.m_pt2.x, x2, 1e-6);
    EXPECT_NEAR(line.m_pt2.y, y2, 1e-6);
}

}  // namespace

TEST(SurfaceText, VerticesWriteFiveFieldsInTextUnitsAndReadBackEqual) {
    const std::vector<CVND_CurveItem> items = {SurfaceVertex(2000, -500, 0, 0, 1), SurfaceVertex(6500, 1000, -12000, 1, 0)};
    const CString text = CVND_SurfLineObject::ConvertCurveItemToString(items, ",", ";");
    EXPECT_EQ(text, "2.000000,-0.500000,0.000000,×,√;6.500000,1.000000,-12.000000,√,×");
    std::vector<CVND_CurveItem> back(3);
    CVND_SurfLineObject::ConvertStringToCurveItem(back, text, ",", ";");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(CVND_SurfLineObject::ConvertCurveItemToString(back, ",", ";"), text);
    stored_forms::ExpectSameStoredForms(items[0], back[0]);
    stored_forms::ExpectSameStoredForms(items[1], back[1]);

    CVND_SurfLineObject::ConvertStringToCurveItem(back, ";;", ",", ";");
    EXPECT_TRUE(back.empty()) << "pieces without fields are skipped";
    CVND_SurfLineObject::ConvertStringToCurveItem(back, "5", ",", ";");
    ASSERT_EQ(back.size(), 1u);
    // Missing fields read as 0 and clear.
    stored_forms::ExpectSameStoredForms(SurfaceVertex(5000, 0, 0, 0, 0), back[0]);
    CVND_SurfLineObject::ConvertStringToCurveItem(back, "1,2,3,√,√,surplus;x,,,yes,", ",", ";");
    ASSERT_EQ(back.size(), 2u);
    // A sixth field is dropped; malformed numbers and marks read as 0.
    stored_forms::ExpectSameStoredForms(SurfaceVertex(1000, 2000, 3000, 1, 1), back[0]);
    stored_forms::ExpectSameStoredForms(SurfaceVertex(0, 0, 0, 0, 0), back[1]);
    EXPECT_EQ(CVND_SurfLineObject::ConvertCurveItemToString({}, ",", ";"), "");
}

TEST(SurfaceText, CodesConvertThroughTheirTablesWithFallbacks) {
    using SurfaceLineRecord = CVND_SurfLineObject;
    using StripRecord = CVND_SurfPointObjectElement;
    EXPECT_EQ(SurfaceLineRecord::ConvertTypeToString(3), "防撞墙边线");
    EXPECT_EQ(SurfaceLineRecord::ConvertTypeToString(7), "行车道边线");
    EXPECT_EQ(SurfaceLineRecord::ConvertTypeToString(4), "行车道边线") << "the reference line has no text";
    EXPECT_EQ(SurfaceLineRecord::ConvertStringToType("隔离带边线"), 2);
    EXPECT_EQ(SurfaceLineRecord::ConvertStringToType("隔离带"), 0);
    EXPECT_EQ(StripRecord::ConvertTypeToString(2), "隔离带");
    EXPECT_EQ(StripRecord::ConvertTypeToString(-1), "人行道");
    EXPECT_EQ(StripRecord::ConvertStringToType("防撞墙"), 3);
    const struct {
        int code;
        const char* text;
    } aligns[] = {{-1, "不定位"}, {0, "左"}, {1, "中"}, {2, "右"}};
    for (const auto& row : aligns) {
        EXPECT_EQ(StripRecord::ConvertAlginTypeToString(row.code), row.text);
        EXPECT_EQ(StripRecord::ConvertStringToAlginType(row.text), row.code);
    }
    EXPECT_EQ(StripRecord::ConvertAlginTypeToString(3), "不定位");
    EXPECT_EQ(StripRecord::ConvertStringToAlginType("中 "), -1) << "texts are not trimmed";
}

TEST(SurfaceText, ALayoutWritesItsStripsAndReadsBack) {
    const CString text = CVND_SurfPointObject::ConvertElementToString(SurfaceTwoLaneLayout(), ",", ";");
    EXPECT_EQ(text, "人行道,1.500000,0,不定位,0.000000;行车道,7.000000,2,中,0.000000;人行道,1.500000,0,不定位,0.000000");
    std::vector<CVND_SurfPointObjectElement> back;
    CVND_SurfPointObject::ConvertStringToElement(back, text, ",", ";");
    EXPECT_EQ(CVND_SurfPointObject::ConvertElementToString(back, ",", ";"), text);
    CVND_SurfPointObject read, expected;
    read.m_vecElement = back;
    expected.m_vecElement = SurfaceTwoLaneLayout();
    stored_forms::ExpectSameStoredForms(expected, read);
}

TEST(SurfaceLayout, EdgesLieAboutThePositionedPoint) {
    const struct {
        const char* name;
        std::vector<CVND_SurfPointObjectElement> strips;
        double width, left, right;
    } cases[] = {
        {"centred carriageway", SurfaceTwoLaneLayout(), 10000, -5000, 5000},
        {"nothing positioned ends on the road line",
         {SurfaceStrip(0, 1500, 0, -1, 0), SurfaceStrip(1, -7000, 0, -1, 0), SurfaceStrip(0, 1500, 0, -1, 0)}, 10000, -10000, 0},
        // Left edge of the carriageway 2000 right of the road line.
        {"left-aligned with offset", {SurfaceStrip(0, 1500, 0, -1, 0), SurfaceStrip(1, 7000, 0, 0, 2000)}, 8500, 500, 9000},
        // Right edge of the barrier 300 left of it; later positions are not read.
        {"right-aligned", {SurfaceStrip(3, 500, 0, 2, -300), SurfaceStrip(1, 4000, 0, 1, 9999)}, 4500, -800, 3700},
        {"empty", {}, 0, 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        CVND_SurfPointObject point;
        point.m_vecElement = row.strips;
        EXPECT_DOUBLE_EQ(point.GetWidth(), row.width);
        EXPECT_DOUBLE_EQ(point.GetLeftToRoadDist(), row.left);
        EXPECT_DOUBLE_EQ(point.GetRightToRoadDist(), row.right);
    }
}

TEST(SurfaceLayout, LaneOutsidesTakeTheOutermostEdgesAndNeverCrossTheRoadLine) {
    CVND_InfluenceSurface surface;
    double left = 1, right = 1;
    surface.GetLaneOutside(left, right);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
    CVND_SurfPointObject wide, shifted;
    wide.m_vecElement = SurfaceTwoLaneLayout();
    shifted.m_vecElement = {SurfaceStrip(1, 3000, 0, 0, 1000)};  // 1000 to 4000, wholly on the right
    surface.m_vecPointObject = {shifted, wide};
    surface.GetLaneOutside(left, right);
    EXPECT_DOUBLE_EQ(left, -5000);
    EXPECT_DOUBLE_EQ(right, 5000);
    surface.m_vecPointObject = {shifted};
    surface.GetLaneOutside(left, right);
    EXPECT_DOUBLE_EQ(left, 0);
    EXPECT_DOUBLE_EQ(right, 4000);
}

TEST(SurfaceCurves, DrawnVerticesMakeOneCurvePerSegment) {
    CVND_SurfLineObject line;
    line.m_vecCurveItem = {SurfaceVertex(0, 0, 0, 0, 0)};
    std::vector<CQVCurve> curves(2);
    line.GetCurveList(curves);
    EXPECT_TRUE(curves.empty()) << "one vertex makes no segment";

    // A chord of 6000 under a radius of 5000: the arc flag gives the minor
    // arc turning clockwise, a clear flag the major arc.
    line.m_vecCurveItem = {SurfaceVertex(0, 0, 0, 0, 0), SurfaceVertex(6000, 0, 5000, 1, 0), SurfaceVertex(12000, 0, 5000, 0, 0),
                           SurfaceVertex(20000, 0, 0.0005, 1, 0)};
    line.GetCurveList(curves);
    ASSERT_EQ(curves.size(), 3u);
    const auto* minor = dynamic_cast<const CQVCSArc2*>(curves[0].GetSegment(0));
    ASSERT_NE(minor, nullptr);
    EXPECT_NEAR(minor->GetRadius(), 5000, 1e-6);
    EXPECT_LT(minor->GetSweep(), 0);
    EXPECT_NEAR(curves[0].Length(), 5000 * 2 * std::asin(0.6), 1e-6);
    const auto* major = dynamic_cast<const CQVCSArc2*>(curves[1].GetSegment(0));
    ASSERT_NE(major, nullptr);
    EXPECT_NEAR(curves[1].Length(), 5000 * (2 * std::numbers::pi - 2 * std::asin(0.6)), 1e-6);
    EXPECT_EQ(dynamic_cast<const CQVCSArc2*>(curves[2].GetSegment(0)), nullptr) << "radius 0.0005 is straight";
    EXPECT_NEAR(curves[2].Length(), 8000, 1e-9);

    CQVCurve whole;
    line.GetCurve(whole);
    EXPECT_EQ(whole.GetSegmentCount(), 3);
    EXPECT_NEAR(whole.EndPoint().x, 20000, 1e-6);
}

TEST_F(SurfaceModel, TheWidthLineRunsAcrossTheLayoutFromItsLeftEdge) {
    CVND_SurfPointObject point;
    point.m_dX = 50000;
    point.m_dY = 3000;
    point.m_vecElement = SurfaceTwoLaneLayout();
    CQVCurve curve;
    ASSERT_EQ(m_surface.GetRefCurve(curve, &m_model), 1);
    CLine2 line;
    ASSERT_EQ(point.GetWidthLine(line, curve), 1);
    SurfaceExpectLine(line, 50000, 5000, 50000, -5000);

    // A road line 1000 to the right of the control line.
    m_surface.m_RoadLine.m_dOffset = 1000;
    ASSERT_EQ(m_surface.GetRefCurve(curve, &m_model), 1);
    ASSERT_EQ(point.GetWidthLine(line, curve), 1);
    SurfaceExpectLine(line, 50000, 4000, 50000, -6000);

    // Beyond the end the foot lies on the line taken on.
    double station = 0;
    CDblPoint foot;
    point.m_dX = 120000;
    EXPECT_EQ(point.GetFootPoint(station, foot, curve), 1);
    EXPECT_NEAR(foot.x, 120000, 1e-6);
    EXPECT_NEAR(foot.y, -1000, 1e-6);
    EXPECT_NEAR(station, 100000, 1e-6);
    EXPECT_EQ(point.GetWidthLine(line, CQVCurve()), 0);
}

TEST_F(SurfaceModel, StationLinesTurnTheTangentAtTheStation) {
    CLine2 line;
    ASSERT_EQ(m_surface.GetMilePosLine(line, &m_model, 20000, std::numbers::pi / 2), 1);
    EXPECT_NEAR(line.m_pt1.x, 20000, 1e-6);
    EXPECT_NEAR(line.m_pt1.y, 0, 1e-6);
    EXPECT_NEAR(line.Direction().x, 0, 1e-9);
    EXPECT_GT(line.Direction().y, 0);
    EXPECT_EQ(m_surface.GetMilePosLine(line, &m_model, 200000, 0), 0) << "no point at the station";
    EXPECT_EQ(m_surface.GetMilePosLine(line, nullptr, 20000, 0), 0);
}

TEST_F(SurfaceModel, TheReferenceCurveComesFromTheRoadLineOrTheDrawnReferenceLine) {
    CQVCurve curve;
    m_surface.m_RoadLine.m_strCtrlLine = "无";
    EXPECT_EQ(m_surface.GetRefCurve(curve, &m_model), 0);
    m_surface.m_RoadLine.m_nCtrlLineID = 5;
    EXPECT_EQ(m_surface.GetRefCurve(curve, &m_model), 1) << "the id stands in for a missing name";

    // With a text and no layouts, the first reference-type drawn line
    // gives the control line and its offset.
    CVND_SurfLineObject edge, reference;
    edge.m_nType = 0;
    reference.m_nType = CVND_SurfLineObject::kReferenceLineType;
    reference.m_strCtrlLine = "L1";
    reference.m_dOffset = -2000;
    m_surface.m_vecLineObject = {edge, reference};
    m_surface.m_RoadLine.m_nCtrlLineID = 0;
    EXPECT_EQ(m_surface.GetRefCurve(curve, &m_model), 0) << "without the text the road line counts";
    m_surface.m_strText1 = "x";
    ASSERT_EQ(m_surface.GetRefCurve(curve, &m_model), 1);
    EXPECT_NEAR(curve.StartPoint().y, 2000, 1e-9);
    m_surface.m_vecPointObject.emplace_back();
    EXPECT_EQ(m_surface.GetRefCurve(curve, &m_model), 0) << "layouts bring the road line back";
}

namespace {

// A surface of the given version, by hand: name "S", no lists, road line
// "L1" offset 7 (its own version 3 with id 9), texts "a" and "b", values 1
// to 5, id 8, then as many factors as the version holds.
Bytes SurfaceBytes(int version, int factors) {
    ByteBuilder bytes;
    bytes.Int32(version).Text("S").Int32(0);
    if (version == 1) {
        // The earlier road line, version 2: one vertex and its value.
        bytes.Int32(2).Int32(1).Int32(1).F64s({100, 200, 0}).Int32(0).Int32(0).F64(3);
    } else {
        bytes.Int32(3).Text("L1").F64(7).F64(0).Int32(9);
    }
    bytes.Int32(0).Text("a").Text("b").F64s({1, 2, 3, 4}).Int32(0).F64(5).Int32(8);
    for (int index = 0; index < factors; ++index) bytes.F64(0.5 + index);
    return bytes;
}

}  // namespace

TEST(SurfaceArchive, ASurfaceRoundTripsAndOlderVersionsKeepWhatTheyLack) {
    CVND_InfluenceSurface written;
    written.m_strName = "汽车";
    written.m_DeckElement.resize(1);
    written.m_DeckElement[0].SetExpression("主梁", "", "1-4", 0);
    written.m_RoadLine.m_strCtrlLine = "L1";
    written.m_RoadLine.m_dOffset = -250;
    written.m_RoadLine.m_nCtrlLineID = 3;
    written.m_vecPointObject.resize(1);
    written.m_vecPointObject[0].m_vecElement = SurfaceTwoLaneLayout();
    CVND_SurfLineObject drawn;
    drawn.m_nType = 4;
    drawn.m_vecCurveItem = {SurfaceVertex(0, 0, 0, 0, 0), SurfaceVertex(5, 5, 9, 1, 1)};
    drawn.m_strCtrlLine = "L2";
    drawn.m_dOffset = 12;
    written.m_vecLineObject = {drawn};
    written.m_dValue3 = 3.5;
    written.m_dFactor1 = 0.8;
    written.m_dFactor2 = 1.2;
    written.set_id(7);
    const CVND_InfluenceSurface back = ArchiveRoundTrip<CVND_InfluenceSurface>(
        written, [](CVND_InfluenceSurface& surface, CArchive& ar) { surface.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(written);
    EXPECT_EQ(back.id(), 7u);
    CVND_InfluenceSurface other = written;
    other.m_vecLineObject[0].m_vecCurveItem[1].m_bFlag2 = 0;
    EXPECT_FALSE(other.IsDataSame(written));
    other = written;
    other.set_id(9);
    other.m_vecWorkPoint.resize(2);
    EXPECT_TRUE(other.IsDataSame(written)) << "neither the id nor the working points count";

    const struct {
        int version, factors;
        double factor1, factor2;
    } versions[] = {{4, 2, 0.5, 1.5}, {3, 1, 0.5, 1.0}, {2, 0, 1.0, 1.0}};
    for (const auto& row : versions) {
        SCOPED_TRACE(row.version);
        CVND_InfluenceSurface read;
        EXPECT_EQ(LoadBytes(SurfaceBytes(row.version, row.factors), [&](CArchive& ar) { read.Serialize(ar); }), 0u);
        EXPECT_EQ(read.m_RoadLine.m_strCtrlLine, "L1");
        EXPECT_EQ(read.m_RoadLine.m_nCtrlLineID, 9);
        EXPECT_EQ(read.m_strText2, "b");
        EXPECT_EQ(read.m_dValue5, 5);
        EXPECT_EQ(read.id(), 8u);
        EXPECT_EQ(read.m_dFactor1, row.factor1);
        EXPECT_EQ(read.m_dFactor2, row.factor2);
    }
    CVND_InfluenceSurface first;
    first.m_RoadLine.m_strCtrlLine = "kept";
    EXPECT_EQ(LoadBytes(SurfaceBytes(1, 0), [&](CArchive& ar) { first.Serialize(ar); }), 0u);
    EXPECT_EQ(first.m_RoadLine.m_strCtrlLine, "kept") << "the earlier road line is read past";
    EXPECT_EQ(first.m_dValue4, 4);
}

TEST(SurfaceArchive, RecordVersionsWithoutALayoutAndCorruptCountsRaiseTheArchiveError) {
    CVND_SurfRoadLineObject earlier;
    const auto readEarlier = [&](CArchive& ar) { earlier.Serialize(ar); };
    EXPECT_EQ(LoadBytes(Bytes(ByteBuilder().Int32(1).Int32(0)), readEarlier), 0u) << "version 1: vertices only";
    EXPECT_TRUE(RaisesArchiveError(Bytes(ByteBuilder().Int32(0).Int32(0)), readEarlier));
    EXPECT_TRUE(RaisesArchiveError(Bytes(ByteBuilder().Int32(3).Int32(0).F64(0)), readEarlier));

    CVND_SurfLineObject line;
    EXPECT_EQ(LoadBytes(Bytes(ByteBuilder().Int32(1).Int32(2).Int32(0).Int32(6)),
                        [&](CArchive& ar) { line.Serialize(ar); }),
              0u)
        << "version 1 stops after the integer";
    EXPECT_EQ(line.m_nValue, 6);
    EXPECT_TRUE(RaisesArchiveError(Bytes(ByteBuilder().Int32(1).Int32(2).Int32(1000001)),
                                   [&](CArchive& ar) { line.Serialize(ar); }));
}
