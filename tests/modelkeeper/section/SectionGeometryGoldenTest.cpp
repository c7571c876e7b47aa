// The stored forms of a sub-section's geometry records, against the files
// written by the code before their fields were tables: the outline edges
// (polygon, circle, ellipse, rectangle), the sub-section kinds that carry a
// centre and sizes or a coordinate outline, and the pieces of an effective
// section. Each archive and JSON document as written, read back whole and
// written again the same; the older archive versions the readers branch on
// read back with the fields they lack left as the record held them.
#include <algorithm>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_CoordItem.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ellipse.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Standard.h"
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"
#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/template/CVND_SectionFeaturePoints.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/StringTools.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectGoldenBytes;
using golden_files::ExpectJsonGolden;
using golden_files::Golden;
using golden_files::Writing;

SectionCoorValue Number(double value) { return SectionCoorValue(value); }
SectionCoorValue Formula(const char* text) { return SectionCoorValue(text); }

CVND_SectionCoor Point(const char* name, double x, const char* y, double radius) {
    CVND_SectionCoor point(name, CString(), CString(y), radius);
    point.m_X = Number(x);
    return point;
}

// The edges, filled in place: they cannot be copied.
void FillEdge(CVND_SectionEdge& edge, const char* name, int solid, unsigned part) {
    edge.m_strName = name;
    edge.m_bSolid = solid;
    edge.set_part_id(part);
}

void FillPolygon(CVND_SectionPolygon& polygon) {
    FillEdge(polygon, "外轮廓", 1, 11);
    polygon.m_nPointList = {3, 1, 4, 2};
}

void FillCircle(CVND_SectionCircle& circle) {
    FillEdge(circle, "圆孔", 0, 12);
    circle.m_Center = Point("圆心", 101.5, "H/2", 0.5);
    circle.m_r = Formula("R1");
}

void FillEllipse(CVND_SectionEllipse& ellipse) {
    FillEdge(ellipse, "椭圆孔", 0, 13);
    ellipse.m_Center = Point("中心", 102.5, "H/3", 0.25);
    ellipse.m_a = Number(103.5);
    ellipse.m_b = Formula("B/4");
}

void FillRect(CVND_SectionRect& rect) {
    FillEdge(rect, "矩形孔", 2, 14);
    rect.m_Center = Point("形心", 104.5, "H-1", 0.75);
    rect.m_l = Formula("L1");
    rect.m_h = Number(105.5);
}

std::vector<std::unique_ptr<CVND_SectionEdge>> GoldenEdges() {
    std::vector<std::unique_ptr<CVND_SectionEdge>> edges;
    auto polygon = std::make_unique<CVND_SectionPolygon>();
    FillPolygon(*polygon);
    edges.push_back(std::move(polygon));
    auto circle = std::make_unique<CVND_SectionCircle>();
    FillCircle(*circle);
    edges.push_back(std::move(circle));
    auto ellipse = std::make_unique<CVND_SectionEllipse>();
    FillEllipse(*ellipse);
    edges.push_back(std::move(ellipse));
    auto rect = std::make_unique<CVND_SectionRect>();
    FillRect(*rect);
    edges.push_back(std::move(rect));
    return edges;
}

std::vector<CVND_SectionCoor> GoldenPoints() {
    return {Point("P1", 1.5, "0", 0), Point("P2", 2.5, "H", 0.1), Point("P3", 3.5, "H/2", 0.2),
            Point("P4", 4.5, "T1", 0.3)};
}

// A few fields of the common part, so that the kind's own follow real
// data.
void FillBase(CVND_SubSection& section, const char* name) {
    section.m_strName = name;
    section.m_dPerimeterLen = 901.5;
    section.m_nTriangleNum = 902;
    section.m_fArea = 903.5;
    section.m_mapProperty["A"] = "904.5";
}

CVND_SubSection_Circle GoldenCircle() {
    CVND_SubSection_Circle circle;
    FillBase(circle, "圆形");
    circle.m_Center = Point("圆心", 201.5, "D/2", 0);
    circle.m_r = Formula("D/2");
    circle.m_nOption1 = 2;
    circle.m_nOption2 = 3;
    return circle;
}

CVND_SubSection_Ring GoldenRing() {
    CVND_SubSection_Ring ring;
    FillBase(ring, "圆环");
    ring.m_Center = Point("环心", 301.5, "D/2", 0);
    ring.m_r = Number(302.5);
    ring.m_t = Formula("T");
    ring.m_nOption1 = 4;
    ring.m_nOption2 = 5;
    return ring;
}

CVND_SubSection_Ellipse GoldenEllipse() {
    CVND_SubSection_Ellipse ellipse;
    FillBase(ellipse, "椭圆");
    ellipse.m_Center = Point("中心", 401.5, "H/2", 0);
    ellipse.m_a = Formula("A");
    ellipse.m_b = Number(402.5);
    return ellipse;
}

CVND_SubSection_Rect GoldenRect() {
    CVND_SubSection_Rect rect;
    FillBase(rect, "矩形");
    rect.m_Center = Point("形心", 501.5, "H/2", 0);
    rect.m_l = Number(502.5);
    rect.m_h = Formula("H");
    return rect;
}

CVND_SubSection_SteelPlate GoldenSteelPlate() {
    CVND_SubSection_SteelPlate plate;
    FillBase(plate, "钢板");
    plate.m_StartPoint = Point("起点", 601.5, "H", 0);
    plate.m_EndPoint = Point("终点", 602.5, "H+1", 0);
    plate.m_Width = Formula("W");
    plate.m_nLinePos = 2;
    return plate;
}

CVND_SubSection_VirtualCrossbeam GoldenCrossbeam() {
    CVND_SubSection_VirtualCrossbeam beam;
    FillBase(beam, "虚拟横梁");
    beam.m_Width = Number(701.5);
    beam.m_Height = Formula("H");
    beam.m_TopThickness = Number(702.5);
    beam.m_BottomThickness = Formula("T2");
    beam.m_WebThickness = Number(703.5);
    beam.m_ElementLength = Formula("L/10");
    beam.m_Center = Point("中心", 704.5, "H/2", 0);
    return beam;
}

CVND_SubSection_Standard GoldenStandard() {
    CVND_SubSection_Standard standard;
    FillBase(standard, "标准截面");
    standard.m_BasePoint = Point("基点", 801.5, "0", 0);
    standard.m_Param = Formula("HW400");
    standard.m_strShapeType = "H型钢";
    standard.m_strShapeName = "HW400x400";
    standard.m_CoorList = GoldenPoints();
    standard.m_EdgeList = GoldenEdges();
    return standard;
}

CVND_SubSection_Coord GoldenCoord() {
    CVND_SubSection_Coord coord;
    FillBase(coord, "坐标截面");
    coord.m_CoorList = GoldenPoints();
    coord.m_EdgeList = GoldenEdges();
    return coord;
}

CVND_SubSection_CoordItem GoldenItem() {
    CVND_SubSection_CoordItem item;
    item.m_CoorList = GoldenPoints();
    item.m_EdgeList = GoldenEdges();
    item.m_strName = "有效截面1";
    double* const numbers[] = {&item.m_fArea,        &item.m_fAreaM,         &item.m_fIy,
                               &item.m_fIz,          &item.m_fJ,             &item.m_fShearAreaY,
                               &item.m_fShearAreaZ,  &item.m_fUpDistance,    &item.m_fDownDistance,
                               &item.m_fLeftDistance, &item.m_fRightDistance, &item.m_fKu,
                               &item.m_fKd,          &item.m_fRou,           &item.m_fxC,
                               &item.m_fyC};
    double value = 1001.5;
    for (double* number : numbers) *number = value++;
    item.m_nTriangleNum = 1020;
    item.m_Mesh.m_nMeshKind = 2;
    item.m_ValidWidthResult.m_dTopLeft = 1021.5;
    item.m_ValidWidthResult.m_nSideMode = 1;
    return item;
}

// The archive of an edge through the archive's object writer, as its list
// holds it: class tag and all.
template <class Edge>
void ExpectEdgeArchiveGolden(const std::string& name, void (*fill)(Edge&)) {
    Edge edge;
    fill(edge);
    ExpectArchiveGolden(name, edge);
}

template <class Edge>
void ExpectEdgeJsonGolden(const std::string& name, void (*fill)(Edge&)) {
    Edge edge;
    fill(edge);
    golden_files::ExpectGoldenDocument(name, stored_forms::JsonOf(edge));
    if (Writing()) return;
    Json::Value kept;
    ASSERT_TRUE(golden_files::ReadGoldenDocument(name, kept));
    Edge back;
    back.FromJsonValue(kept);
    EXPECT_EQ(golden_files::DocumentText(stored_forms::JsonOf(back)), Golden(name)) << name;
}

TEST(SectionGeometryGolden, EdgesAsWrittenBefore) {
    ExpectEdgeArchiveGolden<CVND_SectionPolygon>("sectiongeometry/polygon.archive", FillPolygon);
    ExpectEdgeArchiveGolden<CVND_SectionCircle>("sectiongeometry/circle-edge.archive", FillCircle);
    ExpectEdgeArchiveGolden<CVND_SectionEllipse>("sectiongeometry/ellipse-edge.archive", FillEllipse);
    ExpectEdgeArchiveGolden<CVND_SectionRect>("sectiongeometry/rect-edge.archive", FillRect);
    ExpectEdgeJsonGolden<CVND_SectionPolygon>("sectiongeometry/polygon.json", FillPolygon);
    ExpectEdgeJsonGolden<CVND_SectionCircle>("sectiongeometry/circle-edge.json", FillCircle);
    ExpectEdgeJsonGolden<CVND_SectionEllipse>("sectiongeometry/ellipse-edge.json", FillEllipse);
    ExpectEdgeJsonGolden<CVND_SectionRect>("sectiongeometry/rect-edge.json", FillRect);
    // A polygon without points writes its list as null, not as [].
    ExpectEdgeJsonGolden<CVND_SectionPolygon>("sectiongeometry/polygon-empty.json",
                                              [](CVND_SectionPolygon& polygon) { FillEdge(polygon, "空", 1, 15); });
}

// Each edge read back from its archive writes the document of the one
// written, so that the archive holds every field the document has, the
// part id (in the document, not compared) included.
TEST(SectionGeometryGolden, EdgeArchivesReadBackIntoTheirFields) {
    if (Writing()) GTEST_SKIP();
    CVND_SectionRect written;
    FillRect(written);
    CVND_SectionRect back;
    ASSERT_EQ(LoadBytes(Golden("sectiongeometry/rect-edge.archive"), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameDocument(stored_forms::JsonOf(written), stored_forms::JsonOf(back));
    CVND_SectionPolygon polygon;
    FillPolygon(polygon);
    CVND_SectionPolygon polygonBack;
    ASSERT_EQ(LoadBytes(Golden("sectiongeometry/polygon.archive"), [&](CArchive& ar) { polygonBack.Serialize(ar); }),
              0u);
    stored_forms::ExpectSameDocument(stored_forms::JsonOf(polygon), stored_forms::JsonOf(polygonBack));
}

// The first edge version had no part id: a polygon of that version reads
// its name, kind and points and keeps the part id it had.
TEST(SectionGeometryGolden, FirstEdgeVersionKeepsThePartId) {
    const Bytes older = StoreBytes([](CArchive& ar) {
        ar << 1 << CString("旧轮廓") << 0;            // the edge: version 1, name, a hole
        ar << 1 << 3 << 5u << 6u << 7u;               // the polygon: version, count, positions
    });
    ExpectGoldenBytes("sectiongeometry/polygon-v1.archive", older);
    if (Writing()) return;
    CVND_SectionPolygon polygon;
    polygon.set_part_id(31);
    ASSERT_EQ(LoadBytes(Golden("sectiongeometry/polygon-v1.archive"), [&](CArchive& ar) { polygon.Serialize(ar); }),
              0u);
    EXPECT_EQ(polygon.m_strName, CString("旧轮廓"));
    EXPECT_EQ(polygon.m_bSolid, 0);
    EXPECT_EQ(polygon.m_nPointList, (std::vector<unsigned>{5, 6, 7}));
    EXPECT_EQ(polygon.part_id(), 31u);
}

TEST(SectionGeometryGolden, SubSectionArchivesAsWrittenBefore) {
    CVND_SubSection_Circle circle = GoldenCircle();
    ExpectArchiveGolden("sectiongeometry/circle.archive", circle);
    CVND_SubSection_Ring ring = GoldenRing();
    ExpectArchiveGolden("sectiongeometry/ring.archive", ring);
    CVND_SubSection_Ellipse ellipse = GoldenEllipse();
    ExpectArchiveGolden("sectiongeometry/ellipse.archive", ellipse);
    CVND_SubSection_Rect rect = GoldenRect();
    ExpectArchiveGolden("sectiongeometry/rect.archive", rect);
    CVND_SubSection_SteelPlate plate = GoldenSteelPlate();
    ExpectArchiveGolden("sectiongeometry/steelplate.archive", plate);
    CVND_SubSection_VirtualCrossbeam beam = GoldenCrossbeam();
    ExpectArchiveGolden("sectiongeometry/crossbeam.archive", beam);
    CVND_SubSection_Standard standard = GoldenStandard();
    ExpectArchiveGolden("sectiongeometry/standard.archive", standard);
    CVND_SubSection_Coord coord = GoldenCoord();
    ExpectArchiveGolden("sectiongeometry/coord.archive", coord);
    CVND_SubSection_CoordItem item = GoldenItem();
    ExpectArchiveGolden("sectiongeometry/coorditem.archive", item);
}

TEST(SectionGeometryGolden, SubSectionDocumentsAsWrittenBefore) {
    ExpectJsonGolden("sectiongeometry/circle.json", GoldenCircle());
    ExpectJsonGolden("sectiongeometry/ring.json", GoldenRing());
    ExpectJsonGolden("sectiongeometry/ellipse.json", GoldenEllipse());
    ExpectJsonGolden("sectiongeometry/rect.json", GoldenRect());
    ExpectJsonGolden("sectiongeometry/steelplate.json", GoldenSteelPlate());
    ExpectJsonGolden("sectiongeometry/crossbeam.json", GoldenCrossbeam());
    ExpectJsonGolden("sectiongeometry/standard.json", GoldenStandard());
    ExpectJsonGolden("sectiongeometry/coord.json", GoldenCoord());
}

// A sub-section read back from its golden archive stores what the one
// written stores: the same archive and the same document.
template <class Record>
void ExpectArchiveReadsBack(const std::string& name, const Record& written) {
    SCOPED_TRACE(name);
    Record back;
    ASSERT_EQ(LoadBytes(Golden(name), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(written, back);
}

TEST(SectionGeometryGolden, SubSectionArchivesReadBackIntoTheirFields) {
    if (Writing()) GTEST_SKIP();
    ExpectArchiveReadsBack("sectiongeometry/circle.archive", GoldenCircle());
    ExpectArchiveReadsBack("sectiongeometry/ring.archive", GoldenRing());
    ExpectArchiveReadsBack("sectiongeometry/ellipse.archive", GoldenEllipse());
    ExpectArchiveReadsBack("sectiongeometry/rect.archive", GoldenRect());
    ExpectArchiveReadsBack("sectiongeometry/steelplate.archive", GoldenSteelPlate());
    ExpectArchiveReadsBack("sectiongeometry/crossbeam.archive", GoldenCrossbeam());
    ExpectArchiveReadsBack("sectiongeometry/standard.archive", GoldenStandard());
    ExpectArchiveReadsBack("sectiongeometry/coord.archive", GoldenCoord());
    ExpectArchiveReadsBack("sectiongeometry/coorditem.archive", GoldenItem());
}

// The bytes of a newer archive with its version set to older and the last
// dropped bytes cut off: the first layout of a record whose later versions
// only added fields at its end.
Bytes OlderLayout(Bytes bytes, std::size_t versionAt, int older, std::size_t dropped) {
    std::memcpy(bytes.data() + versionAt, &older, sizeof older);
    bytes.resize(bytes.size() - dropped);
    return bytes;
}

// The first crossbeam version had no centre, the first effective-section
// piece no material area: each reads the rest and keeps what it had.
TEST(SectionGeometryGolden, FirstKindVersionsKeepTheFieldsTheyLack) {
    CVND_SubSection_VirtualCrossbeam beam = GoldenCrossbeam();
    const Bytes base = StoreBytes([&](CArchive& ar) { beam.CVND_SubSection::Serialize(ar); });
    const Bytes centre = StoreBytes([&](CArchive& ar) { beam.m_Center.Serialize(ar); });
    const Bytes beamBytes = StoreBytes([&](CArchive& ar) { beam.Serialize(ar); });
    ExpectGoldenBytes("sectiongeometry/crossbeam-v1.archive", OlderLayout(beamBytes, base.size(), 1, centre.size()));
    CVND_SubSection_CoordItem item = GoldenItem();
    const Bytes itemBytes = StoreBytes([&](CArchive& ar) { item.Serialize(ar); });
    ExpectGoldenBytes("sectiongeometry/coorditem-v1.archive", OlderLayout(itemBytes, 0, 1, sizeof(double)));
    if (Writing()) return;

    CVND_SubSection_VirtualCrossbeam olderBeam;
    olderBeam.m_Center = Point("原中心", 1.25, "K", 0);
    ASSERT_EQ(LoadBytes(Golden("sectiongeometry/crossbeam-v1.archive"),
                        [&](CArchive& ar) { olderBeam.Serialize(ar); }),
              0u);
    CVND_SubSection_VirtualCrossbeam expectedBeam = GoldenCrossbeam();
    expectedBeam.m_Center = Point("原中心", 1.25, "K", 0);
    stored_forms::ExpectSameStoredForms(expectedBeam, olderBeam);

    CVND_SubSection_CoordItem olderItem;
    olderItem.m_fAreaM = 7.5;
    ASSERT_EQ(LoadBytes(Golden("sectiongeometry/coorditem-v1.archive"), [&](CArchive& ar) { olderItem.Serialize(ar); }),
              0u);
    CVND_SubSection_CoordItem expectedItem = GoldenItem();
    expectedItem.m_fAreaM = 7.5;
    stored_forms::ExpectSameStoredForms(expectedItem, olderItem);
}

// A copy holds every field its stored forms hold, the owned edges cloned.
TEST(SectionGeometryGolden, CopiesStoreWhatTheirOriginalsStore) {
    const CVND_SubSection_Circle circle = GoldenCircle();
    stored_forms::ExpectSameStoredForms(circle, CVND_SubSection_Circle(circle));
    const CVND_SubSection_Ring ring = GoldenRing();
    stored_forms::ExpectSameStoredForms(ring, CVND_SubSection_Ring(ring));
    const CVND_SubSection_VirtualCrossbeam beam = GoldenCrossbeam();
    stored_forms::ExpectSameStoredForms(beam, CVND_SubSection_VirtualCrossbeam(beam));
    const CVND_SubSection_SteelPlate plate = GoldenSteelPlate();
    stored_forms::ExpectSameStoredForms(plate, CVND_SubSection_SteelPlate(plate));
    const CVND_SubSection_Coord coord = GoldenCoord();
    stored_forms::ExpectSameStoredForms(coord, CVND_SubSection_Coord(coord));
    const CVND_SubSection_Standard standard = GoldenStandard();
    stored_forms::ExpectSameStoredForms(standard, CVND_SubSection_Standard(standard));
    const CVND_SubSection_CoordItem item = GoldenItem();
    const CVND_SubSection_CoordItem itemCopy(item);
    stored_forms::ExpectSameStoredForms(item, itemCopy);
    ASSERT_EQ(itemCopy.m_EdgeList.size(), item.m_EdgeList.size());
    EXPECT_NE(itemCopy.m_EdgeList[0].get(), item.m_EdgeList[0].get());
}


// A key the document lacks leaves its field as the record holds it: an
// edge without "m_bSolid" stays solid (it was read as a hole before), and
// a circle without its radius keeps the radius it had.
TEST(SectionGeometryGolden, DocumentsLackingAKeyKeepTheField) {
    Json::Value document;
    document["m_strName"] = "外轮廓";
    CVND_SectionPolygon polygon;
    polygon.FromJsonValue(document);
    EXPECT_EQ(polygon.m_bSolid, 1);
    EXPECT_EQ(polygon.m_strName, CString("外轮廓"));

    CVND_SubSection_Circle circle = GoldenCircle();
    Json::Value circleDocument = stored_forms::JsonOf(circle);
    circleDocument.removeMember("m_r");
    CVND_SubSection_Circle read = GoldenCircle();
    read.m_r = Number(2.5);
    read.FromJsonValue(circleDocument);
    EXPECT_TRUE(read.m_r == Number(2.5));
    EXPECT_TRUE(read.m_Center == circle.m_Center);
}

// A template written to JSON and read back keeps its steel plates' and
// standard shapes' own fields: their documents held the common part only,
// so that the plate's line, width and side and the shape's base point,
// parameter, names and outline were lost.
TEST(SectionGeometryGolden, SteelPlateAndStandardShapeKeepTheirFieldsThroughJson) {
    const CVND_SubSection_SteelPlate plate = GoldenSteelPlate();
    CVND_SubSection_SteelPlate plateBack;
    plateBack.FromJsonValue(stored_forms::JsonOf(plate));
    stored_forms::ExpectSameStoredForms(plate, plateBack);

    const CVND_SubSection_Standard standard = GoldenStandard();
    CVND_SubSection_Standard standardBack;
    standardBack.FromJsonValue(stored_forms::JsonOf(standard));
    stored_forms::ExpectSameStoredForms(standard, standardBack);
}

// The common part of a sub-section with every field it stores set apart,
// on a circle (whose own part is short).
CVND_SubSection_Circle FullCircle() {
    CVND_SubSection_Circle circle = GoldenCircle();
    circle.m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    circle.m_MatInfo.set_id(1101);
    circle.m_bAntitorque = 1;
    circle.m_nAutoStressPoint = 3;
    CVND_SectionStressPoint point;
    point.m_strName = "上缘";
    point.m_X = Number(1102.5);
    point.set_id(1103);
    circle.m_StressPointList = {point};
    CVND_SectionConsPoint joint;
    joint.m_strName = "J1";
    joint.m_Pos = Formula("B/4");
    circle.m_vecConsPoint = {joint};
    circle.m_bMainSection = 1;
    circle.m_ThroughtSteels.resize(1);
    circle.m_ThroughtSteels[0].m_dDiameter = 1104.5;
    circle.m_ThroughtTendons.resize(2);
    circle.m_ThroughtTendons[1].m_nStrandCount = 1105;
    circle.m_ThroughtSteels2.resize(1);
    circle.m_ThroughtSteels2[0].m_nInstance = 1106;
    circle.m_ThroughtTendons2.resize(1);
    circle.m_ThroughtTendons2[0].m_dDuctArea = 1107.5;
    double* const numbers[] = {&circle.m_fAreaM,       &circle.m_fIy,          &circle.m_fIz,
                               &circle.m_fJ,           &circle.m_fShearAreaY,  &circle.m_fShearAreaZ,
                               &circle.m_fUpDistance,  &circle.m_fDownDistance, &circle.m_fLeftDistance,
                               &circle.m_fRightDistance, &circle.m_fKu,        &circle.m_fKd,
                               &circle.m_fRou,         &circle.m_fxC,          &circle.m_fyC,
                               &circle.m_fxs,          &circle.m_fys,          &circle.m_fIww,
                               &circle.m_fValidArea,   &circle.m_fValidIy,     &circle.m_fValidxC,
                               &circle.m_fValidyC,     &circle.m_fValidAreaM,  &circle.m_dLoadAge,
                               &circle.m_dLoadAge2,    &circle.m_dAlfaERatio,  &circle.m_fyCOrg,
                               &circle.m_fIyOrg,       &circle.m_fValidyCOrg,  &circle.m_fValidIyOrg};
    double value = 1110.5;
    for (double* number : numbers) *number = value++;
    circle.m_Mesh.m_nMeshKind = 2;
    circle.m_Mesh.m_vecNode = {{1, 1.5, 2.5}, {2, 3.5, 4.5}, {3, 5.5, 0.5}};
    circle.m_Mesh.m_vecTriangle = {{1, 1, 2, 3, 0.75, 4}};
    circle.m_Rect.m_Corners[0] = CVnPoint2D(-1.5, -2.5);
    circle.m_Rect.m_Corners[2] = CVnPoint2D(1.5, 2.5);
    circle.m_vecTorsionShearFactor = {{1201.5, 1202.5}};
    circle.m_vecExtData.resize(1);
    circle.m_vecExtData[0].m_dShear2 = 1203.5;
    circle.m_mapProperty["Iy"] = "1204.5";
    circle.m_vecValidItem.push_back(std::make_unique<CVND_SubSection_CoordItem>(GoldenItem()));
    circle.m_nStrengthenType = 2;
    circle.m_nShapeType = 5;
    circle.m_SubBasic.m_nFirst = 1;
    circle.m_SubBasic.m_nValidWidthSide = 2;
    circle.m_bNumerical = true;
    circle.m_vecStrengthenRange = {{"1.5", "L-2"}};
    circle.m_nCorrugatedWebId = 1205;
    circle.set_spc_mothed(1);
    circle.m_bBattenPlate = 1;
    circle.set_install_index(1206);
    circle.set_pouring_index(1207);
    return circle;
}

TEST(SectionGeometryGolden, FullCommonPartAsWrittenBefore) {
    CVND_SubSection_Circle circle = FullCircle();
    ExpectArchiveGolden("sectiongeometry/circle-full.archive", circle);
    ExpectJsonGolden("sectiongeometry/circle-full.json", FullCircle());
    if (Writing()) return;
    CVND_SubSection_Circle back;
    ASSERT_EQ(LoadBytes(Golden("sectiongeometry/circle-full.archive"), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(FullCircle(), back);
    EXPECT_EQ(back.spc_mothed(), 1);
    EXPECT_EQ(back.install_index(), 1206);
}

// The stored sizes of the fields each later version of the common part
// added at its end, from the third version on.
std::vector<std::size_t> LaterFieldSizes(CVND_SubSection& section) {
    const auto size = [](const std::function<void(CArchive&)>& write) { return StoreBytes(write).size(); };
    const std::size_t number = sizeof(double);
    const std::size_t whole = sizeof(int);
    return {number,                                                               // 3: material area
            number + size([&](CArchive& ar) { ar << section.m_bNumerical; }),   // 4
            size([&](CArchive& ar) { SerializeRecordList(ar, section.m_vecStrengthenRange); }),  // 5
            whole, whole, whole, whole,                                          // 6 to 9
            4 * number,                                                          // 10: the original values
            whole, number};                                                      // 11, 12
}

// Each older version of the common part: the full bytes with the version
// set back and the later fields cut; the first version also held the
// user-given properties as numbers.
Bytes OlderCommonPart(int version) {
    CVND_SubSection_Circle circle = FullCircle();
    const Bytes base = StoreBytes([&](CArchive& ar) { circle.CVND_SubSection::Serialize(ar); });
    const Bytes whole = StoreBytes([&](CArchive& ar) { circle.Serialize(ar); });
    const std::vector<std::size_t> later = LaterFieldSizes(circle);
    std::size_t cut = 0;
    for (int added = std::max(version + 1, 3); added <= 12; ++added) cut += later[static_cast<std::size_t>(added - 3)];
    Bytes bytes = OlderLayout(base, 0, version, cut);
    if (version == 1) {
        const Bytes text = StoreBytes([&](CArchive& ar) { SerializeTextMap(ar, circle.m_mapProperty); });
        const Bytes numeric = StoreBytes([](CArchive& ar) { ar << 2 << CString("A") << 904.5 << CString("Iy") << 1204.5; });
        const std::size_t at = bytes.find(text);
        EXPECT_NE(at, Bytes::npos);
        bytes.replace(at, text.size(), numeric);
    }
    return bytes + whole.substr(base.size());
}

TEST(SectionGeometryGolden, OlderCommonPartsKeepTheFieldsTheyLack) {
    for (int version = 1; version <= 11; ++version) {
        const std::string name = "sectiongeometry/common-v" + std::to_string(version) + ".archive";
        ExpectGoldenBytes(name, OlderCommonPart(version));
        if (Writing()) continue;
        SCOPED_TRACE(name);
        CVND_SubSection_Circle back;
        ASSERT_EQ(LoadBytes(Golden(name), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
        // What the version held reads back; what came later stays as a new
        // sub-section has it, the strengthening ranges emptied.
        const CVND_SubSection_Circle fresh;
        CVND_SubSection_Circle expected = FullCircle();
        if (version < 3) expected.m_fAreaM = fresh.m_fAreaM;
        if (version < 4) expected.m_fValidAreaM = fresh.m_fValidAreaM, expected.m_bNumerical = fresh.m_bNumerical;
        if (version < 5) expected.m_vecStrengthenRange.clear();
        if (version < 6) expected.m_nCorrugatedWebId = fresh.m_nCorrugatedWebId;
        if (version < 7) expected.set_spc_mothed(fresh.spc_mothed());
        if (version < 8) expected.m_bBattenPlate = fresh.m_bBattenPlate;
        if (version < 9) expected.set_install_index(fresh.install_index());
        if (version < 10) {
            expected.m_fyCOrg = fresh.m_fyCOrg;
            expected.m_fIyOrg = fresh.m_fIyOrg;
            expected.m_fValidyCOrg = fresh.m_fValidyCOrg;
            expected.m_fValidIyOrg = fresh.m_fValidIyOrg;
        }
        if (version < 11) expected.set_pouring_index(fresh.pouring_index());
        if (version < 12) expected.m_dLoadAge2 = fresh.m_dLoadAge2;
        if (version == 1) {
            expected.m_mapProperty["A"] = string_tools::num_to_string(904.5, 8);
            expected.m_mapProperty["Iy"] = string_tools::num_to_string(1204.5, 8);
        }
        stored_forms::ExpectSameStoredForms(expected, back);
        EXPECT_EQ(back.spc_mothed(), expected.spc_mothed());
        EXPECT_EQ(back.install_index(), expected.install_index());
        EXPECT_EQ(back.pouring_index(), expected.pouring_index());
    }
}

// A copy holds every field its stored forms hold, the solid-area mode too.
TEST(SectionGeometryGolden, CopiedCommonPartStoresWhatItsOriginalStores) {
    const CVND_SubSection_Circle circle = FullCircle();
    CVND_SubSection_Circle copy;
    copy.Copy(circle);
    EXPECT_EQ(copy.spc_mothed(), 1);
    stored_forms::ExpectSameStoredForms(circle, copy);
    EXPECT_EQ(copy.install_index(), 1206);
    EXPECT_EQ(copy.pouring_index(), 1207);
}

}  // namespace
