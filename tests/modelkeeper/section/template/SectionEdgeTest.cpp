#include <memory>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ByteBuilder.h"
#include "support/CapturingSink.h"
#include "support/bytes/FileBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/TempFolder.h"

namespace {

CVND_SectionCoor Centre(double x, double y) { return CVND_SectionCoor("c", x, y, 0); }

void SetCircle(CVND_SectionCircle& circle, double x, double y, double radius) {
    circle.m_Center = Centre(x, y);
    circle.m_r.SetValue(radius);
}

TEST(SectionEdge, CircleAndEllipseGiveSeventyTwoOpenPoints) {
    std::vector<CVnPoint2DEx> points;
    bool solid = false;
    CVND_SectionCircle circle;
    SetCircle(circle, 1, 2, 0.5);
    EXPECT_TRUE(circle.GetEdgeLineData(points, solid));
    EXPECT_TRUE(solid);
    ASSERT_EQ(points.size(), 72u);
    EXPECT_NEAR(points[0].x, 1.5, 1e-12);
    EXPECT_NEAR(points[0].y, 2, 1e-12);
    EXPECT_NEAR(points[18].x, 1, 1e-12);
    EXPECT_NEAR(points[18].y, 2.5, 1e-12);
    EXPECT_GT(std::hypot(points.back().x - points[0].x, points.back().y - points[0].y), 1e-3);
    EXPECT_EQ(points[5].z, 0);

    CVND_SectionEllipse ellipse;
    ellipse.m_Center = Centre(0, 0);
    ellipse.m_a.SetValue(2.0);
    ellipse.m_b.SetValue(1.0);
    ellipse.m_bSolid = 0;
    EXPECT_TRUE(ellipse.GetEdgeLineData(points, solid));
    EXPECT_FALSE(solid);
    ASSERT_EQ(points.size(), 72u);
    EXPECT_NEAR(points[0].x, 2, 1e-12);
    EXPECT_NEAR(points[18].x, 0, 1e-12);
    EXPECT_NEAR(points[18].y, 1, 1e-12);
}

TEST(SectionEdge, RectangleCornersRunCounterClockwiseFromLowerLeft) {
    CVND_SectionRect rect;
    rect.m_Center = Centre(0, 0);
    rect.m_l.SetValue(4.0);
    rect.m_h.SetValue(2.0);
    rect.m_bSolid = 2;  // only 1 is solid
    std::vector<CVnPoint2DEx> points;
    bool solid = true;
    rect.GetEdgeLineData(points, solid);
    EXPECT_FALSE(solid);
    const std::vector<CVnPoint2DEx> expected = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
    EXPECT_EQ(points, expected);
}

TEST(SectionEdge, MoveAndMirrorByKind) {
    CVND_SectionCircle formula;
    formula.m_Center.m_X.SetValue(CString("B/2"));
    formula.m_Center.m_X.m_dValue = 3;
    formula.m_Center.m_Y.SetValue(1.0);
    // Move shifts the numbers even under a formula; text and flag stay.
    formula.Move(1, 2);
    EXPECT_EQ(formula.m_Center.m_X.m_strValue, "B/2");
    EXPECT_EQ(formula.m_Center.m_X.m_bFlag, 0);
    EXPECT_DOUBLE_EQ(formula.m_Center.m_X.m_dValue, 4);
    EXPECT_DOUBLE_EQ(formula.m_Center.m_Y.m_dValue, 3);

    CVND_SectionCircle circle;
    SetCircle(circle, 3, 1, 1);
    circle.m_Center.m_X.SetValue(CString("3"));
    circle.MirrirX(5);
    EXPECT_TRUE(circle.m_Center.m_X.IsNumber());
    EXPECT_DOUBLE_EQ(circle.m_Center.m_X.m_dValue, 7);
    circle.MirrirY(0);
    EXPECT_DOUBLE_EQ(circle.m_Center.m_Y.m_dValue, -1);

    CVND_SectionPolygon polygon;
    polygon.m_nPointList = {1, 2, 3, 4};
    polygon.MirrirY(10);
    EXPECT_EQ(polygon.m_nPointList, (std::vector<unsigned>{1, 2, 3, 4}));
    polygon.MirrirX(10);
    EXPECT_EQ(polygon.m_nPointList, (std::vector<unsigned>{4, 3, 2, 1}));
    polygon.Move(5, 5);
    EXPECT_EQ(polygon.m_nPointList, (std::vector<unsigned>{4, 3, 2, 1}));
}

TEST(SectionEdge, ZeroRadiusIsReportedWithTheCentre) {
    CVND_Section section;
    section.m_Basic.SetName("主梁");
    section.m_VarList.resize(1);
    section.m_VarList[0].m_strName = "R";
    section.m_VarList[0].m_strDefault = 0;
    section.InitVarList();
    CapturingSink sink;
    CVND_SectionCircle circle;
    circle.m_Center = CVND_SectionCoor("c", CString("1.25"), CString("2"), 0);
    circle.m_r.SetValue(CString("R*2"));
    circle.Instance(&section);
    EXPECT_TRUE(circle.m_r.IsNumber());
    EXPECT_TRUE(circle.m_Center.m_X.IsNumber());
    EXPECT_TRUE(sink.Contains(0, "截面[主梁]中圆形边的半径等于0, 圆心坐标(1.25, 2)"));

    sink.Clear();
    CVND_SectionCircle negative;
    SetCircle(negative, 0, 0, -1);
    negative.Instance(&section);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(SectionEdge, EqualityComparesPositionsOfPolygonsAndValuesOfCentredKinds) {
    CVND_SectionPolygon first;
    first.m_nPointList = {1, 2, 3};
    CVND_SectionPolygon second;
    second.m_nPointList = {1, 2, 3};
    second.set_part_id(9);
    EXPECT_TRUE(first.IsEqual(second)) << "the part id never takes part";
    // A vertex moved to another point of the list is another outline, with
    // as many vertices as before.
    second.m_nPointList = {1, 2, 4};
    EXPECT_FALSE(first.IsEqual(second));
    second.m_nPointList = {1, 2, 3};
    second.m_bSolid = 0;
    EXPECT_FALSE(first.IsEqual(second));

    CVND_SectionCircle circle;
    SetCircle(circle, 0, 0, 1);
    CVND_SectionCircle near;
    SetCircle(near, 0, 0, 1.0005);
    EXPECT_TRUE(circle.IsEqual(near));
    near.m_r.SetValue(1.1);
    EXPECT_FALSE(circle.IsEqual(near));
    EXPECT_FALSE(circle.IsEqual(first));
}

TEST(SectionEdge, CloneKeepsTheKindAndCopyAcrossKindsTakesTheBaseOnly) {
    CVND_SectionCircle circle;
    SetCircle(circle, 1, 2, 3);
    circle.m_strName = "孔";
    circle.m_bSolid = 0;
    circle.set_part_id(2);
    std::unique_ptr<CVND_SectionEdge> clone(circle.Clone());
    ASSERT_NE(dynamic_cast<CVND_SectionCircle*>(clone.get()), nullptr);
    stored_forms::ExpectSameStoredForms<CVND_SectionEdge>(circle, *clone);
    EXPECT_EQ(clone->part_id(), 2u);

    CVND_SectionRect rect;
    rect.m_l.SetValue(8.0);
    rect.Copy(circle);
    EXPECT_EQ(rect.m_strName, "孔");
    EXPECT_EQ(rect.m_bSolid, 0);
    EXPECT_DOUBLE_EQ(rect.m_l.m_dValue, 8);
}

TEST(SectionEdge, ArchiveFormsArePinnedAndReadBack) {
    CVND_SectionPolygon polygon;
    polygon.m_strName = "外";
    polygon.set_part_id(1);
    polygon.m_nPointList = {1, 2, 3};
    const Bytes bytes = StoreBytes([&](CArchive& ar) { polygon.Serialize(ar); });
    const Bytes expected =
        ByteBuilder().Int32(2).Text("外").Int32(1).Int32(1).Int32(1).Int32(3).Int32(1).Int32(2).Int32(3);
    EXPECT_EQ(bytes, expected);

    CVND_SectionRect rect;
    rect.m_Center = Centre(1, 2);
    rect.m_l.SetValue(CString("B"));
    rect.m_h.SetValue(3.0);
    CVND_SectionRect back;
    EXPECT_EQ(LoadBytes(StoreBytes([&](CArchive& ar) { rect.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); }),
              0u);
    stored_forms::ExpectSameStoredForms(rect, back);

    // A version-1 edge holds no part id: the constructed 0 stays.
    CVND_SectionEdge old;
    LoadBytes(ByteBuilder().Int32(1).Text("e").Int32(0), [&](CArchive& ar) { old.Serialize(ar); });
    EXPECT_EQ(old.m_bSolid, 0);
    EXPECT_EQ(old.part_id(), 0u);

    // A later layout is refused instead of read from the wrong place.
    CVND_SectionEdge later;
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(3).Text("e").Int32(1).Int32(0),
                                   [&](CArchive& ar) { later.Serialize(ar); }));
    CVND_SectionPolygon laterKind;
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(2).Text("").Int32(1).Int32(0).Int32(2).Int32(0),
                                   [&](CArchive& ar) { laterKind.Serialize(ar); }));
}

TEST(SectionEdge, JsonFormsRoundTrip) {
    CVND_SectionPolygon empty;
    Json::Value value;
    empty.ToJsonValue(value);
    EXPECT_TRUE(value["m_nPointList"].isNull());
    EXPECT_EQ(value["m_nPartId"].asUInt(), empty.part_id());  // a multi-solid outline keeps its parts

    CVND_SectionEllipse ellipse;
    ellipse.m_strName = "椭圆";
    ellipse.m_Center = Centre(1, 2);
    ellipse.m_a.SetValue(CString("A"));
    ellipse.m_b.SetValue(4.0);
    Json::Value written;
    ellipse.ToJsonValue(written);
    CVND_SectionEllipse back;
    back.FromJsonValue(written);
    stored_forms::ExpectSameStoredForms(ellipse, back);
}

TEST(SectionEdge, XmlItemsNameTheEdgeAndItsSolidFlag) {
    TempFolder folder;
    const auto path = folder / "edges.xml";
    {
        CXmlFileWriter writer;
        ASSERT_TRUE(writer.Open(path.string().c_str()));
        CVND_SectionCircle hole;
        SetCircle(hole, 0, 0, 1);
        hole.m_strName = "孔";
        hole.m_bSolid = 0;
        writer.BeginElement("边", true);
        hole.ExportXmlFile(writer);
        writer.EndElement();
        CVND_SectionPolygon polygon;
        polygon.m_nPointList = {1, 2, 3, 5};
        writer.BeginElement("边", true);
        polygon.ExportXmlFile(writer);
        writer.EndElement();
    }
    const Bytes text = ReadBytes(path);
    EXPECT_NE(text.find("实区=\"NO\""), Bytes::npos) << text;
    EXPECT_NE(text.find("顶点ID=\"1-3,5-5\""), Bytes::npos) << text;
}

}  // namespace
