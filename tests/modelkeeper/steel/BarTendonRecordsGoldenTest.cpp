// The stored forms of the bar and tendon records that the bar and tendon
// objects hold (shapes, layouts, bends, items, stretch batches), against
// the files written by the code before their fields were tables: the
// archives of every version the readers branch on and the cache forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/bars/SecLayoutObjInfo.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/ShapeData.h"
#include "modelkeeper/steel/base/SteelArchive.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "modelkeeper/steel/sets/CVnDistributedSteel.h"
#include "modelkeeper/steel/sets/CVnGuJinItem.h"
#include "modelkeeper/steel/sets/CVnJiaJinLeiItem.h"
#include "modelkeeper/steel/sets/CVnKangJianItem.h"
#include "modelkeeper/steel/table/CVn_Rib.h"
#include "modelkeeper/steel/table/UserSelectedSteelParam.h"
#include "modelkeeper/tendon/CVND_TendonMaterial.h"
#include "modelkeeper/tendon/CVNM_TendonMaterial.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "modelkeeper/tendon/CVnTendonItem.h"
#include "modelkeeper/tendon/CVnTendonItemTable.h"
#include "modelkeeper/tendon/CVnTendonWan.h"
#include "modelkeeper/tendon/CVnVerticalTendonItem.h"
#include "modelkeeper/tendon/PatchNameStruc.h"
#include "modelkeeper/tendon/UserSelectedTendonParam.h"
#include "modelkeeper/tendon/VnWayTendonItem.h"
#include "platform/afx/CArchive.h"
#include "platform/arcs/CQVCurveServices.h"
#include "support/bytes/GoldenFiles.h"

// The helpers' namespace has a name of its own, so that no neighbour in a
// unity batch declares them again.
namespace bar_tendon_records_golden {

using golden_files::ExpectGoldenBytes;
using golden_files::Golden;

void ExpectSameBytes(const Bytes& expected, const Bytes& actual) {
    EXPECT_TRUE(expected == actual) << stored_forms::DescribeBytes(expected, actual);
}

template <class Record>
Bytes Archived(Record& record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

template <class Record>
Bytes Cached(Record& record) {
    return StoreBytes([&](CArchive& ar) { record.SerializeCacheData(ar); });
}

// The kept bytes read whole into a fresh record, which then stores what
// expected stores in the form.
template <class Record>
void ExpectReadsBackAs(const std::string& name, Record& expected, void (Record::*form)(CArchive&)) {
    SCOPED_TRACE(name);
    Record back;
    EXPECT_EQ(LoadBytes(Golden(name), [&](CArchive& ar) { (back.*form)(ar); }), 0u);
    ExpectSameBytes(StoreBytes([&](CArchive& ar) { (expected.*form)(ar); }),
                    StoreBytes([&](CArchive& ar) { (back.*form)(ar); }));
}

CQVCurve LineCurve(double x1, double y1, double x2, double y2, const char* name) {
    std::unique_ptr<CQVCurve> curve(NewLineCurve(CDblPoint(x1, y1), CDblPoint(x2, y2), name));
    return *curve;
}

// Every field a value of its own.
void FillShape(ShapeData& shape) {
    shape.m_PlanCurve = LineCurve(0, 10.5, 3000, 12.5, "平");
    shape.m_ElevationCurve = LineCurve(0, -450.5, 3000, -380.25, "立");
    shape.m_vecPointA = {CDblPoint3(0, 10.5, -450.5), CDblPoint3(1500.25, 11.5, -415.75)};
    shape.m_vecPointB = {CDblPoint3(3000, 12.5, -380.25)};
    shape.m_dLength = 3000.875;
    shape.m_dStartAngle = 0.0125;
    shape.m_dEndAngle = -0.025;
    shape.m_strStartSubSection = "腹板左";
    shape.m_strEndSubSection = "腹板右";
    shape.m_dStartHeight = 1650.5;
    shape.m_dEndHeight = 1820.25;
    shape.m_nStartSectionID = 17;
    shape.m_nEndSectionID = 23;
    shape.m_MergedPlan = LineCurve(-10, 10.5, 3010, 12.5, "合平");
    shape.m_MergedElevation = LineCurve(-10, -450.5, 3010, -380.25, "合立");
}

// A shape of an older version: what it stores in the order it stores it.
Bytes OldShape(ShapeData& shape, int version) {
    return StoreBytes([&](CArchive& ar) {
        ar << version;
        if (version > 1) ar << shape.m_dLength;
        if (version >= 3)
            ar << shape.m_dStartAngle << shape.m_dEndAngle << shape.m_strStartSubSection << shape.m_strEndSubSection
               << shape.m_dStartHeight << shape.m_dEndHeight;
        if (version > 3) ar << shape.m_nStartSectionID << shape.m_nEndSectionID;
        qv::Serialize(ar, shape.m_PlanCurve);
        qv::Serialize(ar, shape.m_ElevationCurve);
        for (auto* points : {&shape.m_vecPointA, &shape.m_vecPointB}) {
            ar << static_cast<int>(points->size());
            for (const CDblPoint3& point : *points) ar << point;
        }
    });
}

// What a version reads into: the filled shape without the later fields.
void ShapeOfVersion(ShapeData& shape, int version) {
    FillShape(shape);
    if (version < 5) shape.m_MergedPlan = shape.m_MergedElevation = CQVCurve();
    if (version < 4) shape.m_nStartSectionID = shape.m_nEndSectionID = 0;
    if (version < 3) {
        shape.m_dStartAngle = shape.m_dEndAngle = shape.m_dStartHeight = shape.m_dEndHeight = 0;
        shape.m_strStartSubSection = shape.m_strEndSubSection = CString();
    }
    if (version < 2) shape.m_dLength = 0;
}

std::string ShapeName(int version) {
    return "bartendonrecords/shape" + (version == 5 ? std::string() : ".v" + std::to_string(version)) + ".archive";
}

TEST(BarTendonRecordsGolden, ShapeOfEveryVersionAsWrittenBeforeAndReadBack) {
    ShapeData shape;
    FillShape(shape);
    ExpectGoldenBytes(ShapeName(5), Archived(shape));
    for (const int version : {1, 2, 3, 4}) ExpectGoldenBytes(ShapeName(version), OldShape(shape, version));
    if (golden_files::Writing()) return;
    for (const int version : {1, 2, 3, 4, 5}) {
        ShapeData expected;
        ShapeOfVersion(expected, version);
        ExpectReadsBackAs(ShapeName(version), expected, &ShapeData::Serialize);
    }
}

// Layout ids come from one counter for all layouts, which the archive
// keeps: the records fix it, so that the bytes do not hang on the tests
// that ran before.
constexpr unsigned kLayoutCounter = 700;

CVnLayoutItem Layout(const char* line, double offset, const char* name, unsigned id) {
    CVnLayoutItem layout(line, offset, name, 3);
    layout.m_nInstanceID = id;
    layout.m_dInclination = 0.125;
    layout.m_dSlopeAngle = 0.0625;
    layout.m_dSlopeBase = -120.5;
    layout.m_nOverlap = 2;
    layout.m_strGroupName = CString(name) + "组";
    layout.m_strSourceName = CString(name) + "源";
    return layout;
}

void FillLayouts(CVnLayoutObject& object) {
    object.Layout() = {Layout("顶缘线", 120.5, "N1", 601), Layout("底缘线", -80.25, "N2", 602)};
    object.SetIgnoreFlag(1);
}

// The layout object's cache: its version 1, then two shapes by id.
Bytes LayoutCache() {
    ShapeData first, second;
    FillShape(first);
    ShapeOfVersion(second, 4);
    return StoreBytes([&](CArchive& ar) {
        ar << 1 << 2 << 601u;
        first.Serialize(ar);
        ar << 602u;
        second.Serialize(ar);
    });
}

CVnTendonSegment Segment(const char* kind, double lead, const char* line) {
    CVnTendonSegment segment;
    segment.m_strKind = kind;
    segment.m_dAngle = 0.15;
    segment.m_dRadius = 15000.5;
    segment.m_dLeadLength = lead;
    segment.m_dRunLength = 2400.25;
    segment.m_dOffset1 = 150.5;
    segment.m_strRefLine1 = line;
    segment.m_dOffset2 = -75.25;
    segment.m_strRefLine2 = "底缘线";
    segment.m_strRefLine3 = "中线";
    segment.m_dOffset3 = 30.5;
    segment.m_strLastText = "末";
    segment.m_nInt1 = 1;
    segment.m_nInt2 = 2;
    segment.m_nInt3 = 3;
    return segment;
}

LJQInfo Coupler(const char* name, double offset) {
    LJQInfo coupler;
    coupler.m_strRefLine = "锚固线";
    coupler.m_dOffset = offset;
    coupler.m_nDirection = 1;
    coupler.m_strName = name;
    coupler.m_Position = CDblPoint(offset, -300.5);
    return coupler;
}

void FillBend(CVnTendonWan& bend) {
    bend.SetName("W1");
    bend.SetSegments({Segment("LC", 800.5, "顶缘线"), Segment("CL", 1200.25, "腹板线")});
    bend.SetLJQInfo({Coupler("L1", 4500.5)});
    bend.SetDxPoints({CDblPoint(0, -200.5), CDblPoint(1500.25, -850.75)});
    bend.SetSysLine(CQVCSLine2("对称线", CDblPoint(3000, 0), CDblPoint(3000, -2000)));
    bend.SetTensionEnd(1);
    bend.SetMaterial(NameIDStruc("钢绞线1860", 4));
    bend.m_nAttribute = 5;
    bend.m_strText1 = "文一";
    bend.m_strText2 = "文二";
    bend.SetModifyFlag(3);
    bend.SetCurve(LineCurve(0, -200.5, 3000, -850.75, "束曲线"));
}

// The first version keeps the material's name between the first text and
// the tensioning end; the lists that follow are as the newest has them.
Bytes FirstVersionBend(CVnTendonWan& bend) {
    NameIDStruc material = bend.GetMaterial();
    const Bytes head = StoreBytes([&](CArchive& ar) {
        ar << 2 << bend.GetName() << static_cast<int>(bend.GetModifyFlag()) << bend.m_nAttribute << bend.m_strText1
           << bend.GetTensionEnd() << bend.m_strText2;
        material.Serialize(ar);
    });
    const Bytes tail = Archived(bend).substr(head.size());
    return StoreBytes([&](CArchive& ar) {
               ar << 1 << bend.GetName() << static_cast<int>(bend.GetModifyFlag()) << bend.m_nAttribute
                  << bend.m_strText1 << material.m_strName << bend.GetTensionEnd() << bend.m_strText2;
           }) +
           tail;
}

TEST(BarTendonRecordsGolden, BendOfBothVersionsAndItsCacheAsWrittenBeforeAndReadBack) {
    CVnTendonWan bend;
    FillBend(bend);
    ExpectGoldenBytes("bartendonrecords/bend.archive", Archived(bend));
    ExpectGoldenBytes("bartendonrecords/bend.v1.archive", FirstVersionBend(bend));
    ExpectGoldenBytes("bartendonrecords/bend.cache", Cached(bend));
    if (golden_files::Writing()) return;
    ExpectReadsBackAs("bartendonrecords/bend.archive", bend, &CVnTendonWan::Serialize);
    ExpectReadsBackAs("bartendonrecords/bend.cache", bend, &CVnTendonWan::SerializeCacheData);
    CVnTendonWan first;
    FillBend(first);
    first.SetMaterial(NameIDStruc(bend.GetMaterial().m_strName, NameIDStruc::kNoID));
    ExpectReadsBackAs("bartendonrecords/bend.v1.archive", first, &CVnTendonWan::Serialize);
}

void FillTendonItem(CVnTendonItem& item) {
    FillLayouts(item);
    item.SetPWName("-P1");
    item.SetSWName("W1");
    item.SetStretchBatchName("一批,1.0;二批,0.5");
    item.SetMatName("钢绞线1860");
    item.m_strLJQTag = "连";
    item.m_strStartLJQ = "L1";
    item.m_strEndLJQ = "L2";
    item.m_nPieceTensionType = 1;
    item.m_nPieceIndex = 2;
    item.m_nPieceCount = 4;
    item.SetModifyFlag(3);
}

// The first version keeps the material's name after the vertical bend's,
// and no material id.
Bytes FirstVersionTendonItem(CVnTendonItem& item) {
    return StoreBytes([&](CArchive& ar) {
        item.CVnLayoutObject::Serialize(ar);
        ar << 1 << item.GetPWName() << item.GetSWName() << item.GetMatName() << item.GetStretchBatchNameEx()
           << item.m_strLJQTag << item.m_strStartLJQ << item.m_strEndLJQ << item.m_nPieceTensionType
           << item.m_nPieceIndex << item.m_nPieceCount;
    });
}

// The item's cache: the layouts', its version 2, the elements it passes
// and those of two of its instances.
Bytes TendonItemCache() {
    return LayoutCache() + StoreBytes([](CArchive& ar) {
               ar << 2 << 2 << 11u << CString("主梁") << 12u << CString("边梁");
               ar << 2 << 601 << 1 << 11u << CString("主梁") << 602 << 2 << 12u << CString("边梁") << 13u
                  << CString("边梁");
           });
}

TEST(BarTendonRecordsGolden, TendonItemOfBothVersionsAndItsCacheAsWrittenBeforeAndReadBack) {
    CVnLayoutItem::m_sLayoutInstanceID = kLayoutCounter;
    CVnTendonItem item;
    FillTendonItem(item);
    ExpectGoldenBytes("bartendonrecords/tendon-item.archive", Archived(item));
    ExpectGoldenBytes("bartendonrecords/tendon-item.v1.archive", FirstVersionTendonItem(item));
    CVnTendonItem cached;
    EXPECT_EQ(LoadBytes(TendonItemCache(), [&](CArchive& ar) { cached.SerializeCacheData(ar); }), 0u);
    ExpectGoldenBytes("bartendonrecords/tendon-item.cache", Cached(cached));
    if (golden_files::Writing()) return;
    ExpectSameBytes(TendonItemCache(), Golden("bartendonrecords/tendon-item.cache"));
    for (const char* name : {"bartendonrecords/tendon-item.archive", "bartendonrecords/tendon-item.v1.archive"})
        ExpectReadsBackAs(name, item, &CVnTendonItem::Serialize);
    ExpectReadsBackAs("bartendonrecords/tendon-item.cache", cached, &CVnTendonItem::SerializeCacheData);
    // The stretch batch is parsed again from its text as it is read.
    CVnTendonItem back;
    LoadBytes(Golden("bartendonrecords/tendon-item.archive"), [&](CArchive& ar) { back.Serialize(ar); });
    CString batch;
    std::vector<double> factors;
    back.GetStretchBatchName(batch, factors);
    EXPECT_EQ(batch, CString("一批"));
    EXPECT_EQ(factors, (std::vector<double>{1.0, 0.5}));
}

CVnSteelBarPoint BarPoint(double x, double y) {
    CVnSteelBarPoint point;
    point.m_dDistX = x;
    point.m_dDistY = y;
    point.m_strRefLineX = "左端线";
    point.m_strRefLineY = "底缘线";
    point.m_bAlongRefLine = 1;
    point.m_ptLocated = CDblPoint(x + 0.5, y - 0.5);
    return point;
}

void FillBarItem(CVnSteelBarItem& item) {
    FillLayouts(item);
    item.m_line.SetName("B1");
    item.m_line.m_vecPoints = {BarPoint(50.5, 45.25), BarPoint(2950.5, 45.25)};
    item.m_line.m_strNote = "注";
    item.m_line.m_nLineID = 77;
    item.m_line.SetModifyFlag(1);
    item.m_line.m_curve = LineCurve(50.5, 45.25, 2950.5, 45.25, "B1");
    item.m_dDiameter = 28.5;
    item.m_mat = NameIDStruc("HRB400", 9);
    item.m_bWeldedSkeleton = 1;
    item.m_bInclined = 1;
    item.m_nSectionCode = 3;
    item.m_nBundleCount = 2;
    item.m_bBentUp = 1;
    item.m_bSideBar = 1;
    item.m_nCircleLayout = -1;
    item.m_dCircleSpacing = 150.5;
    item.m_nCircleCount = 12;
    item.m_dSideBarEndOffset = 35.25;
    item.m_vecDepthSteps = {100.5, 200.25, 350.75};
    item.m_nEditState = 2;
    item.m_strSourceObject = "源钢筋";
    item.SetModifyFlag(1);
}

// An older version: the material's name after the diameter (first
// version) or the material after the circle count (later ones), the bent
// mark from the third and the section code from the fourth.
Bytes OldBarItem(CVnSteelBarItem& item, int version) {
    return StoreBytes([&](CArchive& ar) {
        item.CVnLayoutObject::Serialize(ar);
        ar << version << item.m_dDiameter;
        if (version == 1) ar << item.m_mat.m_strName;
        ar << item.m_bWeldedSkeleton << item.m_bInclined << item.m_bSideBar << item.m_nEditState
           << item.m_strSourceObject << item.m_nBundleCount << item.m_nCircleLayout << item.m_dCircleSpacing
           << item.m_dSideBarEndOffset << static_cast<int>(item.m_vecDepthSteps.size());
        for (double step : item.m_vecDepthSteps) ar << step;
        ar << item.m_nCircleCount;
        if (version >= 2) item.m_mat.Serialize(ar);
        if (version >= 3) ar << item.m_bBentUp;
        item.m_line.Serialize(ar);
    });
}

void BarItemOfVersion(CVnSteelBarItem& item, int version) {
    FillBarItem(item);
    if (version < 4) item.m_nSectionCode = 2;
    if (version < 3) item.m_bBentUp = 0;
    if (version < 2) item.m_mat.m_nID = NameIDStruc::kNoID;
}

std::string BarItemName(int version) {
    return "bartendonrecords/bar-item" + (version == 4 ? std::string() : ".v" + std::to_string(version)) + ".archive";
}

// The item's cache: the layouts', its version 4, the elements it passes
// and its line's cache.
Bytes BarItemCache() {
    CVnSteelBarLine line;
    line.m_curve = LineCurve(50.5, 45.25, 2950.5, 45.25, "B1");
    return LayoutCache() + StoreBytes([&](CArchive& ar) {
               ar << 4 << 2 << 21u << CString("主梁") << 22u << CString("横梁");
               line.SerializeCacheData(ar);
           });
}

TEST(BarTendonRecordsGolden, BarItemOfEveryVersionAndItsCacheAsWrittenBeforeAndReadBack) {
    CVnLayoutItem::m_sLayoutInstanceID = kLayoutCounter;
    CVnSteelBarItem item;
    FillBarItem(item);
    ExpectGoldenBytes(BarItemName(4), Archived(item));
    for (const int version : {1, 2, 3}) ExpectGoldenBytes(BarItemName(version), OldBarItem(item, version));
    CVnSteelBarItem cached;
    EXPECT_EQ(LoadBytes(BarItemCache(), [&](CArchive& ar) { cached.SerializeCacheData(ar); }), 0u);
    ExpectGoldenBytes("bartendonrecords/bar-item.cache", Cached(cached));
    if (golden_files::Writing()) return;
    ExpectSameBytes(BarItemCache(), Golden("bartendonrecords/bar-item.cache"));
    for (const int version : {1, 2, 3, 4}) {
        CVnSteelBarItem expected;
        BarItemOfVersion(expected, version);
        ExpectReadsBackAs(BarItemName(version), expected, &CVnSteelBarItem::Serialize);
    }
    ExpectReadsBackAs("bartendonrecords/bar-item.cache", cached, &CVnSteelBarItem::SerializeCacheData);
}

TEST(BarTendonRecordsGolden, StretchBatchAsWrittenBeforeAndReadBack) {
    PatchNameStruc batch;
    batch.m_strBatchName = "一批";
    batch.m_vecNames = {"N1", "N2"};
    batch.m_vecIDs = {601, 602};
    batch.m_vecTensile = {1.0, 0.75};
    batch.m_strSWName = "W1";
    batch.m_mapTensionType = {{"N1", 0}, {"N2", 2}};
    batch.m_nPieceCount = 3;
    ExpectGoldenBytes("bartendonrecords/stretch-batch.archive", Archived(batch));
    if (golden_files::Writing()) return;
    ExpectReadsBackAs("bartendonrecords/stretch-batch.archive", batch, &PatchNameStruc::Serialize);
}

JJLData StiffenerRow(const char* master, int value) {
    JJLData row;
    row.m_masterName = NameIDStruc(master, 3);
    row.m_bDiaphragm = 1;
    row.m_typeName = NameIDStruc("U1", 5);
    row.m_nValue = value;
    row.m_layoutSide = 2;
    return row;
}

void FillDistributed(CVnDistributedSteel& steel) {
    steel.m_dStartPos = 250.5;
    steel.m_dSpacing = 100.25;
    steel.m_dDiameter = 16.5;
    steel.m_nLegs = 4;
    steel.m_strLabel = "N5";
    steel.m_Material = NameIDStruc("HRB400", 9);
    steel.m_nStirrupKind = 1;
    steel.m_dDiameter2 = 12.5;
    steel.m_nLegs2 = 2;
    steel.m_dPlateThickness = 14.5;
    steel.m_dTensileStrength = 355.5;
    steel.m_strRefPlane = "顶板";
    steel.m_nConnectorType = 2;
    steel.m_dModulus = 200500.5;
    steel.m_dHoleDiameter = 60.5;
    steel.m_strPlateMaterial = "Q345";
    steel.m_strBarMaterial = "HPB300";
    steel.m_vecJJLData = {StiffenerRow("甲", 7), StiffenerRow("乙", 8)};
    steel.m_nCount = 12;
    steel.m_vecLocation = {"G1", "左端线", "250.5", "左端线", "1353.25", "100.25"};
    steel.m_nLinkValue = 3;
    steel.m_strLinkText = "连";
}

// An older version: the material's name before the count (first version)
// or the material after the second legs (later ones), the plate and bar
// materials from the third, the reference plane from the fourth.
Bytes OldDistributed(CVnDistributedSteel& steel, int version) {
    return StoreBytes([&](CArchive& ar) {
        ar << version << steel.m_dStartPos << steel.m_dSpacing << steel.m_nLegs << steel.m_dDiameter;
        if (version == 1) ar << steel.m_Material.m_strName;
        ar << steel.m_nCount << static_cast<int>(steel.m_vecLocation.size());
        for (const CString& text : steel.m_vecLocation) ar << text;
        ar << steel.m_nLinkValue << steel.m_strLinkText << steel.m_nConnectorType << steel.m_dTensileStrength
           << steel.m_dHoleDiameter << steel.m_dModulus << steel.m_dPlateThickness
           << static_cast<int>(steel.m_vecJJLData.size());
        for (JJLData& row : steel.m_vecJJLData) row.Serialize(ar);
        ar << steel.m_strLabel << steel.m_nStirrupKind << steel.m_dDiameter2 << steel.m_nLegs2;
        if (version >= 2) steel.m_Material.Serialize(ar);
        if (version >= 3) ar << steel.m_strPlateMaterial << steel.m_strBarMaterial;
    });
}

void DistributedOfVersion(CVnDistributedSteel& steel, int version) {
    FillDistributed(steel);
    if (version < 4) steel.m_strRefPlane = CString();
    if (version < 3) steel.m_strPlateMaterial = steel.m_strBarMaterial = CString();
    if (version < 2) steel.m_Material.m_nID = NameIDStruc::kNoID;
}

std::string DistributedName(int version) {
    return "bartendonrecords/distributed" + (version == 4 ? std::string() : ".v" + std::to_string(version)) +
           ".archive";
}

TEST(BarTendonRecordsGolden, DistributedSteelOfEveryVersionAsWrittenBeforeAndReadBack) {
    CVnDistributedSteel steel;
    FillDistributed(steel);
    ExpectGoldenBytes(DistributedName(4), Archived(steel));
    for (const int version : {1, 2, 3}) ExpectGoldenBytes(DistributedName(version), OldDistributed(steel, version));
    if (golden_files::Writing()) return;
    for (const int version : {1, 2, 3, 4}) {
        CVnDistributedSteel expected;
        DistributedOfVersion(expected, version);
        ExpectReadsBackAs(DistributedName(version), expected, &CVnDistributedSteel::Serialize);
    }
}

// Every stored field but the location texts (which follow from the
// others) tells two runs apart; lengths and strengths count as equal
// within a tenth, and the stiffener rows in any order.
using DistributedChange = std::function<void(CVnDistributedSteel&)>;

// A change of each stored field but the location texts.
const std::vector<std::pair<std::string, DistributedChange>>& DistributedChanges() {
    static const std::vector<std::pair<std::string, DistributedChange>> changes = {
        {"start", [](auto& s) { s.m_dStartPos += 0.2; }},
        {"spacing", [](auto& s) { s.m_dSpacing -= 0.2; }},
        {"diameter", [](auto& s) { s.m_dDiameter += 1; }},
        {"legs", [](auto& s) { s.m_nLegs = 6; }},
        {"label", [](auto& s) { s.m_strLabel = "N6"; }},
        {"material id", [](auto& s) { s.m_Material.m_nID = 10; }},
        {"stirrup kind", [](auto& s) { s.m_nStirrupKind = 2; }},
        {"second diameter", [](auto& s) { s.m_dDiameter2 = 14; }},
        {"second legs", [](auto& s) { s.m_nLegs2 = 3; }},
        {"plate thickness", [](auto& s) { s.m_dPlateThickness = 16; }},
        {"tensile strength", [](auto& s) { s.m_dTensileStrength = 400; }},
        {"reference plane", [](auto& s) { s.m_strRefPlane = "底板"; }},
        {"connector", [](auto& s) { s.m_nConnectorType = 1; }},
        {"modulus", [](auto& s) { s.m_dModulus = 206000; }},
        {"hole", [](auto& s) { s.m_dHoleDiameter = 50; }},
        {"plate material", [](auto& s) { s.m_strPlateMaterial = "Q235"; }},
        {"bar material", [](auto& s) { s.m_strBarMaterial = "HRB400"; }},
        {"stiffener rows", [](auto& s) { s.m_vecJJLData.pop_back(); }},
        {"stiffener value", [](auto& s) { s.m_vecJJLData[1].m_nValue = 9; }},
        {"count", [](auto& s) { s.m_nCount = 13; }},
        {"link value", [](auto& s) { s.m_nLinkValue = 4; }},
        {"link text", [](auto& s) { s.m_strLinkText = "接"; }},
    };
    return changes;
}

TEST(BarTendonRecordsGolden, DistributedSteelComparesEveryFieldButItsLocationTexts) {
    using Change = DistributedChange;
    for (const auto& [what, change] : DistributedChanges()) {
        CVnDistributedSteel a, b;
        FillDistributed(a);
        FillDistributed(b);
        change(b);
        EXPECT_FALSE(a == b) << what;
    }
    const std::vector<std::pair<const char*, Change>> same = {
        {"start 0.09 apart", [](auto& s) { s.m_dStartPos += 0.09; }},
        {"location texts", [](auto& s) { s.m_vecLocation = {"G2"}; }},
        {"stiffener rows swapped", [](auto& s) { std::swap(s.m_vecJJLData[0], s.m_vecJJLData[1]); }},
    };
    for (const auto& [what, change] : same) {
        CVnDistributedSteel a, b;
        FillDistributed(a);
        FillDistributed(b);
        change(b);
        EXPECT_TRUE(a == b) << what;
    }
}

// Each kind of run compares the fields that make a run of its kind and no
// others: a change of any other field, or of the location texts, leaves two
// runs equal.
template <class Item>
void ExpectKindCompares(const char* kind, const std::vector<std::string>& compared) {
    std::vector<std::pair<std::string, DistributedChange>> changes = DistributedChanges();
    changes.emplace_back("location texts", [](auto& s) { s.m_vecLocation = {"G2"}; });
    changes.emplace_back("start 0.09 apart", [](auto& s) { s.m_dStartPos += 0.09; });
    for (const auto& [what, change] : changes) {
        Item a, b;
        FillDistributed(a);
        FillDistributed(b);
        change(b);
        const bool differs = std::find(compared.begin(), compared.end(), what) != compared.end();
        EXPECT_EQ(!(a == b), differs) << kind << ": " << what;
    }
}

TEST(BarTendonRecordsGolden, EachKindOfDistributedSteelComparesItsOwnFields) {
    const std::vector<std::string> run = {"start", "spacing", "count", "link value", "link text"};
    const auto with = [&run](std::vector<std::string> own) {
        own.insert(own.end(), run.begin(), run.end());
        return own;
    };
    ExpectKindCompares<CVnGuJinItem>("stirrups",
                                     with({"diameter", "legs", "material id", "second diameter", "second legs"}));
    ExpectKindCompares<CVnJiaJinLeiItem>("stiffeners", with({"stiffener rows", "stiffener value"}));
    ExpectKindCompares<CVnKangJianItem>(
        "connectors", with({"diameter", "legs", "connector", "label", "tensile strength", "hole", "modulus",
                            "plate thickness", "plate material", "bar material"}));
    ExpectKindCompares<CVnVerticalTendonItem>(
        "vertical tendons",
        with({"diameter", "legs", "material id", "label", "plate thickness", "tensile strength", "stirrup kind"}));
}

// The kept name of a record's archive of the version, the newest without
// a version in its name.
std::string VersionName(const char* stem, int version, int newest) {
    return std::string("bartendonrecords/") + stem + (version == newest ? "" : ".v" + std::to_string(version)) +
           ".archive";
}

void FillWayItem(VnWayTendonItem& item) {
    item.m_nTendonID = 31;
    item.m_dArea = 1946.5;
    item.m_nStrandCount = 14;
    item.m_nTendonCount = 2;
    item.m_nPieceIndex = 1;
    item.m_strName = "N1-1";
    item.m_strStartComp = "主梁1";
    item.m_dStartDist = 120.5;
    item.m_strEndComp = "主梁2";
    item.m_dEndDist = 880.25;
    item.m_dStartAngle = 0.0125;
    item.m_dEndAngle = -0.0375;
    item.m_strStartSubSection = "腹板左";
    item.m_strEndSubSection = "腹板右";
    item.m_dStartHeight = 1650.5;
    item.m_dEndHeight = 1820.25;
    item.m_nStartSectionInst = 5;
    item.m_nEndSectionInst = 6;
    item.m_nStartElement = 11;
    item.m_nEndElement = 12;
}

// An older version: the anchor data from the second, the elements from
// the third.
Bytes OldWayItem(VnWayTendonItem& item, int version) {
    return StoreBytes([&](CArchive& ar) {
        ar << version << item.m_nTendonID << item.m_dArea << item.m_nStrandCount << item.m_nTendonCount
           << item.m_strStartComp << item.m_dStartDist << item.m_strEndComp << item.m_dEndDist << item.m_nPieceIndex
           << item.m_strName;
        if (version >= 2)
            ar << item.m_dStartAngle << item.m_dEndAngle << item.m_strStartSubSection << item.m_strEndSubSection
               << item.m_dStartHeight << item.m_dEndHeight << item.m_nStartSectionInst << item.m_nEndSectionInst;
    });
}

TEST(BarTendonRecordsGolden, WayItemOfEveryVersionAsWrittenBeforeAndReadBack) {
    VnWayTendonItem item;
    FillWayItem(item);
    ExpectGoldenBytes(VersionName("way-item", 3, 3), Archived(item));
    for (const int version : {1, 2}) ExpectGoldenBytes(VersionName("way-item", version, 3), OldWayItem(item, version));
    if (golden_files::Writing()) return;
    for (const int version : {1, 2, 3}) {
        VnWayTendonItem expected;
        FillWayItem(expected);
        if (version < 3) expected.m_nStartElement = expected.m_nEndElement = 0;
        if (version < 2) {
            expected.m_dStartAngle = expected.m_dEndAngle = expected.m_dStartHeight = expected.m_dEndHeight = 0;
            expected.m_strStartSubSection = expected.m_strEndSubSection = CString();
            expected.m_nStartSectionInst = expected.m_nEndSectionInst = 0;
        }
        ExpectReadsBackAs(VersionName("way-item", version, 3), expected, &VnWayTendonItem::Serialize);
    }
}

// The bar line's first version has no line id; the section object's
// first no reference length; the coupler's first a text before its
// reference line and a number before its name, neither kept.
TEST(BarTendonRecordsGolden, LineSectionObjectAndCouplerOfBothVersionsAsWrittenBeforeAndReadBack) {
    CVnSteelBarItem item;
    FillBarItem(item);
    CVnSteelBarLine& line = item.m_line;
    ExpectGoldenBytes(VersionName("bar-line", 2, 2), Archived(line));
    ExpectGoldenBytes(VersionName("bar-line", 1, 2), StoreBytes([&](CArchive& ar) {
                          ar << 1 << line.m_strName << static_cast<int>(line.m_nModifyFlag) << line.m_strNote
                             << static_cast<int>(line.m_vecPoints.size());
                          for (CVnSteelBarPoint& point : line.m_vecPoints) point.Serialize(ar);
                      }));

    SecLayoutObjInfo object;
    object.m_strName = "S1";
    object.m_strBarName = "B1";
    object.m_strRefLine = "顶缘线";
    object.m_dOffset = 60.5;
    object.m_vecPosition = {100.5, 250.25, 400.75};
    object.m_dRefLength = 1200.5;
    ExpectGoldenBytes(VersionName("section-object", 2, 2), Archived(object));
    ExpectGoldenBytes(VersionName("section-object", 1, 2), StoreBytes([&](CArchive& ar) {
                          ar << 1 << object.m_strName << object.m_strBarName << object.m_strRefLine << object.m_dOffset
                             << static_cast<int>(object.m_vecPosition.size());
                          for (double position : object.m_vecPosition) ar << position;
                      }));

    LJQInfo coupler = Coupler("L1", 4500.5);
    ExpectGoldenBytes(VersionName("coupler", 2, 2), Archived(coupler));
    ExpectGoldenBytes(VersionName("coupler", 1, 2), StoreBytes([&](CArchive& ar) {
                          ar << 1 << CString("旧") << coupler.m_strRefLine << coupler.m_dOffset << coupler.m_nDirection
                             << 7.5 << coupler.m_strName << coupler.m_Position;
                      }));
    if (golden_files::Writing()) return;
    ExpectReadsBackAs(VersionName("bar-line", 2, 2), line, &CVnSteelBarLine::Serialize);
    ExpectReadsBackAs(VersionName("section-object", 2, 2), object, &SecLayoutObjInfo::Serialize);
    ExpectReadsBackAs(VersionName("coupler", 1, 2), coupler, &LJQInfo::Serialize);
    ExpectReadsBackAs(VersionName("coupler", 2, 2), coupler, &LJQInfo::Serialize);
    CVnSteelBarLine firstLine = line;
    firstLine.m_nLineID = 0xFFFFFFFF;
    ExpectReadsBackAs(VersionName("bar-line", 1, 2), firstLine, &CVnSteelBarLine::Serialize);
    SecLayoutObjInfo firstObject = object;
    firstObject.m_dRefLength = 0;
    ExpectReadsBackAs(VersionName("section-object", 1, 2), firstObject, &SecLayoutObjInfo::Serialize);
}

void FillItemTable(CVnTendonItemTable& table) {
    table.m_strGroupName = "腹板束";
    CVnTendonItem first, second;
    FillTendonItem(first);
    FillTendonItem(second);
    second.SetSWName("W2");
    second.m_nPieceIndex = 3;
    table.m_vecItems = {first, second};
}

// The table's cache: each item's cache as the item cache kept holds it.
void FillItemTableCache(CVnTendonItemTable& table) {
    for (CVnTendonItem& item : table.m_vecItems)
        LoadBytes(TendonItemCache(), [&](CArchive& ar) { item.SerializeCacheData(ar); });
}

TEST(BarTendonRecordsGolden, ItemTableOfBothVersionsAndItsCacheAsWrittenBeforeAndReadBack) {
    CVnLayoutItem::m_sLayoutInstanceID = kLayoutCounter;
    CVnTendonItemTable table;
    FillItemTable(table);
    FillItemTableCache(table);
    ExpectGoldenBytes(VersionName("item-table", 2, 2), Archived(table));
    ExpectGoldenBytes("bartendonrecords/item-table.cache", Cached(table));
    // The first version: a list of int pairs after the group name, not kept.
    const Bytes head = StoreBytes([&](CArchive& ar) { ar << 2 << table.m_strGroupName; });
    const Bytes pairs = StoreBytes([](CArchive& ar) { ar << 2 << 1 << 10 << 2 << 20; });
    const Bytes newest = Archived(table);
    ExpectGoldenBytes(
        VersionName("item-table", 1, 2),
        StoreBytes([&](CArchive& ar) { ar << 1 << table.m_strGroupName; }) + pairs + newest.substr(head.size()));
    if (golden_files::Writing()) return;
    for (const int version : {1, 2})
        ExpectReadsBackAs(VersionName("item-table", version, 2), table, &CVnTendonItemTable::Serialize);
    CVnTendonItemTable back;
    LoadBytes(Golden(VersionName("item-table", 2, 2)), [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(
        LoadBytes(Golden("bartendonrecords/item-table.cache"), [&](CArchive& ar) { back.SerializeCacheData(ar); }), 0u);
    ExpectSameBytes(Cached(table), Cached(back));
}

// Each of a record's compared fields tells two records apart, each field
// left out does not, and numbers count as equal less than 1e-6 apart.
template <class Record>
void ExpectComparedAsListed(Record (*fill)(), const std::vector<std::pair<const char*, void (*)(Record&)>>& differing,
                            const std::vector<std::pair<const char*, void (*)(Record&)>>& same) {
    for (const auto& [what, change] : differing) {
        Record a = fill(), b = fill();
        change(b);
        EXPECT_FALSE(a == b) << what;
    }
    for (const auto& [what, change] : same) {
        Record a = fill(), b = fill();
        change(b);
        EXPECT_TRUE(a == b) << what;
    }
}

CVnTendonSegment FilledSegment() { return Segment("LC", 800.5, "顶缘线"); }
LJQInfo FilledCoupler() { return Coupler("L1", 4500.5); }
CVnSteelBarPoint FilledBarPoint() { return BarPoint(50.5, 45.25); }

TEST(BarTendonRecordsGolden, SegmentCouplerAndBarPointCompareTheirListedFields) {
    ExpectComparedAsListed<CVnTendonSegment>(FilledSegment,
                                             {{"kind", [](auto& s) { s.m_strKind = "LL"; }},
                                              {"angle", [](auto& s) { s.m_dAngle += 2e-6; }},
                                              {"radius", [](auto& s) { s.m_dRadius = 1; }},
                                              {"lead", [](auto& s) { s.m_dLeadLength = 1; }},
                                              {"run", [](auto& s) { s.m_dRunLength = 1; }},
                                              {"offset 1", [](auto& s) { s.m_dOffset1 = 1; }},
                                              {"line 1", [](auto& s) { s.m_strRefLine1 = "x"; }},
                                              {"offset 2", [](auto& s) { s.m_dOffset2 = 1; }},
                                              {"line 2", [](auto& s) { s.m_strRefLine2 = "x"; }},
                                              {"line 3", [](auto& s) { s.m_strRefLine3 = "x"; }},
                                              {"offset 3", [](auto& s) { s.m_dOffset3 = 1; }},
                                              {"last text", [](auto& s) { s.m_strLastText = "x"; }},
                                              {"int 1", [](auto& s) { s.m_nInt1 = 9; }},
                                              {"int 2", [](auto& s) { s.m_nInt2 = 9; }},
                                              {"int 3", [](auto& s) { s.m_nInt3 = 9; }}},
                                             {{"angle 5e-7 apart", [](auto& s) { s.m_dAngle += 5e-7; }}});
    ExpectComparedAsListed<LJQInfo>(FilledCoupler,
                                    {{"line", [](auto& c) { c.m_strRefLine = "x"; }},
                                     {"offset", [](auto& c) { c.m_dOffset += 2e-6; }},
                                     {"direction", [](auto& c) { c.m_nDirection = 0; }},
                                     {"name", [](auto& c) { c.m_strName = "x"; }}},
                                    {{"position", [](auto& c) { c.m_Position = CDblPoint(1, 1); }},
                                     {"offset 5e-7 apart", [](auto& c) { c.m_dOffset += 5e-7; }}});
    ExpectComparedAsListed<CVnSteelBarPoint>(FilledBarPoint,
                                             {{"x", [](auto& p) { p.m_dDistX += 2e-6; }},
                                              {"x line", [](auto& p) { p.m_strRefLineX = "x"; }},
                                              {"y", [](auto& p) { p.m_dDistY = 1; }},
                                              {"y line", [](auto& p) { p.m_strRefLineY = "x"; }},
                                              {"along", [](auto& p) { p.m_bAlongRefLine = 0; }}},
                                             {{"located point", [](auto& p) { p.m_ptLocated = CDblPoint(1, 1); }}});
}

// Every field a value of its own: a group without a table, bends of both
// kinds, the items' caches and one stretch batch.
void FillTendon(CVnTendon& tendon) {
    tendon.SetReadOnly(1);
    tendon.SetPointLocationType(1);
    tendon.m_UserParam.m_strOption1 = "悬臂施工";
    tendon.m_UserParam.m_dOption12 = 12.5;
    tendon.m_UserParam.m_mapOption17 = {{"N1", 0.75}};
    auto table = std::make_unique<CVnTendonItemTable>();
    FillItemTable(*table);
    FillItemTableCache(*table);
    tendon.m_mapItemTable["腹板束"] = std::move(table);
    tendon.m_mapItemTable["空组"] = nullptr;
    auto plan = std::make_unique<CVnTendonWan>();
    FillBend(*plan);
    plan->SetName("P1");
    tendon.m_vecPWWan.push_back(std::move(plan));
    for (const char* name : {"W1", "W2"}) {
        auto vertical = std::make_unique<CVnTendonWan>();
        FillBend(*vertical);
        vertical->SetName(name);
        tendon.m_vecSWWan.push_back(std::move(vertical));
    }
    PatchNameStruc batch;
    batch.m_strBatchName = "一批";
    batch.m_vecNames = {"N1"};
    batch.m_vecIDs = {601};
    batch.m_vecTensile = {1.0};
    batch.m_strSWName = "W1";
    batch.m_mapTensionType = {{"N1", 2}};
    batch.m_nPieceCount = 1;
    tendon.m_mapPatch["一批"] = batch;
    tendon.UpdateOtherCacheData();
}

// The first version: no design options after the version.
Bytes FirstVersionTendon(CVnTendon& tendon) {
    const Bytes base = StoreBytes([&](CArchive& ar) { tendon.CVnSteel::Serialize(ar); });
    const Bytes options = StoreBytes([&](CArchive& ar) { tendon.m_UserParam.Serialize(ar); });
    const Bytes newest = Archived(tendon);
    return base + ByteBuilder().Int32(1).bytes() + newest.substr(base.size() + 4 + options.size());
}

TEST(BarTendonRecordsGolden, TendonObjectOfBothVersionsItsCacheAndCopyAsWrittenBeforeAndReadBack) {
    CVnLayoutItem::m_sLayoutInstanceID = kLayoutCounter;
    CVnTendon tendon;
    FillTendon(tendon);
    ExpectGoldenBytes(VersionName("tendon", 2, 2), Archived(tendon));
    ExpectGoldenBytes(VersionName("tendon", 1, 2), FirstVersionTendon(tendon));
    ExpectGoldenBytes("bartendonrecords/tendon.cache", Cached(tendon));
    if (golden_files::Writing()) return;
    ExpectReadsBackAs(VersionName("tendon", 2, 2), tendon, &CVnTendon::Serialize);
    CVnTendon first;
    FillTendon(first);
    first.m_UserParam = UserSelectedTendonParam();
    ExpectReadsBackAs(VersionName("tendon", 1, 2), first, &CVnTendon::Serialize);
    CVnTendon back;
    LoadBytes(Golden(VersionName("tendon", 2, 2)), [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(LoadBytes(Golden("bartendonrecords/tendon.cache"), [&](CArchive& ar) { back.SerializeCacheData(ar); }),
              0u);
    ExpectSameBytes(Cached(tendon), Cached(back));
    // A copy owns bends and tables of its own and stores what its source
    // stores in both forms; a group without a table stays one.
    CVnTendon copy(tendon);
    EXPECT_NE(copy.m_vecSWWan.front().get(), tendon.m_vecSWWan.front().get());
    EXPECT_NE(copy.m_mapItemTable["腹板束"].get(), tendon.m_mapItemTable["腹板束"].get());
    ExpectSameBytes(Archived(tendon), Archived(copy));
    ExpectSameBytes(Cached(tendon), Cached(copy));
}

// The first version of a rib kept its type by name alone, first.
TEST(BarTendonRecordsGolden, RibOfBothVersionsAsWrittenBeforeAndReadBack) {
    CVn_Rib rib;
    rib.m_typeName = NameIDStruc("U1", 3);
    rib.m_nValue = 13;
    rib.m_nType = 3;
    rib.m_hs = 280.5;
    rib.m_ts = 8.5;
    rib.m_bs = 160.25;
    rib.m_ts0 = 6.75;
    rib.m_bt = 300.5;
    ExpectGoldenBytes(VersionName("rib", 2, 2), Archived(rib));
    ExpectGoldenBytes(VersionName("rib", 1, 2), StoreBytes([&](CArchive& ar) {
                          ar << 1 << rib.m_typeName.m_strName << rib.m_nValue << rib.m_nType << rib.m_hs << rib.m_ts
                             << rib.m_bt << rib.m_ts0 << rib.m_bs;
                      }));
    if (golden_files::Writing()) return;
    ExpectReadsBackAs(VersionName("rib", 2, 2), rib, &CVn_Rib::Serialize);
    CVn_Rib first = rib;
    first.m_typeName.m_nID = NameIDStruc::kNoID;
    ExpectReadsBackAs(VersionName("rib", 1, 2), first, &CVn_Rib::Serialize);
}

void FillComponentList(RefComList& list) {
    list.m_nMirror = 3;
    list.m_vecCompName = {"主梁1", "主梁2"};
    list.m_vecInstallID = {7, 9};
    list.m_vecCompPath = {"项目\\模型\\主梁1", "项目\\模型\\主梁2"};
    list.m_mapExtendInfo = {{"延伸", "1"}};
    list.m_mapStiffenerReplace = {{"U1", "U2"}};
    list.m_mapLayoutReplace = {{"N1", "N2"}};
    list.m_mapOldRefLineNameLM = {{"顶缘线", "顶板线"}};
    list.m_mapOldRefLineNamePM = {{"中线", "轴线"}, {"左线", "边线"}};
}

// An older version: no extension data before the second, no stiffener
// replacements before the third.
Bytes OldComponentList(RefComList& list, int version) {
    return StoreBytes([&](CArchive& ar) {
        ar << static_cast<unsigned>(version) << list.m_nMirror;
        SerializeSteelTextList(ar, list.m_vecCompName);
        ar << static_cast<int>(list.m_vecInstallID.size());
        for (unsigned id : list.m_vecInstallID) ar << id;
        SerializeSteelTextList(ar, list.m_vecCompPath);
        if (version >= 2) SerializeSteelTextMap(ar, list.m_mapExtendInfo);
        if (version >= 3) SerializeSteelTextMap(ar, list.m_mapStiffenerReplace);
        SerializeSteelTextMap(ar, list.m_mapLayoutReplace);
        SerializeSteelTextMap(ar, list.m_mapOldRefLineNameLM);
        SerializeSteelTextMap(ar, list.m_mapOldRefLineNamePM);
    });
}

TEST(BarTendonRecordsGolden, ComponentListOfEveryVersionAsWrittenBeforeAndReadBack) {
    RefComList list;
    FillComponentList(list);
    ExpectGoldenBytes(VersionName("component-list", 3, 3), Archived(list));
    for (const int version : {1, 2})
        ExpectGoldenBytes(VersionName("component-list", version, 3), OldComponentList(list, version));
    if (golden_files::Writing()) return;
    for (const int version : {1, 2, 3}) {
        RefComList expected;
        FillComponentList(expected);
        if (version < 3) expected.m_mapStiffenerReplace.clear();
        if (version < 2) expected.m_mapExtendInfo.clear();
        // A list read over one that held maps of its own: an older version
        // empties the maps it lacks.
        RefComList back;
        FillComponentList(back);
        EXPECT_EQ(
            LoadBytes(Golden(VersionName("component-list", version, 3)), [&](CArchive& ar) { back.Serialize(ar); }),
            0u);
        ExpectSameBytes(Archived(expected), Archived(back));
    }
}

// The first version of a stiffener row kept the plate and the rib type by
// name alone, the plate first; the second had no side.
Bytes OldStiffenerRow(JJLData& row, int version) {
    return StoreBytes([&](CArchive& ar) {
        ar << version;
        if (version == 1) {
            ar << row.m_masterName.m_strName << row.m_bDiaphragm << row.m_typeName.m_strName << row.m_nValue;
            return;
        }
        ar << row.m_bDiaphragm << row.m_nValue;
        row.m_typeName.Serialize(ar);
        row.m_masterName.Serialize(ar);
    });
}

TEST(BarTendonRecordsGolden, StiffenerRowOfEveryVersionAsWrittenBeforeReadBackAndCompared) {
    JJLData row = StiffenerRow("甲", 7);
    ExpectGoldenBytes(VersionName("stiffener-row", 3, 3), Archived(row));
    for (const int version : {1, 2})
        ExpectGoldenBytes(VersionName("stiffener-row", version, 3), OldStiffenerRow(row, version));
    if (golden_files::Writing()) return;
    for (const int version : {1, 2, 3}) {
        JJLData expected = StiffenerRow("甲", 7);
        if (version < 3) expected.m_layoutSide = 0;
        if (version < 2) expected.m_masterName.m_nID = expected.m_typeName.m_nID = NameIDStruc::kNoID;
        ExpectReadsBackAs(VersionName("stiffener-row", version, 3), expected, &JJLData::Serialize);
    }
    ExpectComparedAsListed<JJLData>([] { return StiffenerRow("甲", 7); },
                                    {{"plate", [](auto& r) { r.m_masterName.m_nID = 4; }},
                                     {"diaphragm", [](auto& r) { r.m_bDiaphragm = 0; }},
                                     {"type", [](auto& r) { r.m_typeName.m_strName = "T1"; }},
                                     {"value", [](auto& r) { r.m_nValue = 8; }},
                                     {"side", [](auto& r) { r.m_layoutSide = 1; }}},
                                    {});
}

// Every option a value of its own, the first version's two texts too.
UserSelectedSteelParam FilledSteelParam() {
    UserSelectedSteelParam param;
    param.m_dValue1 = 45.5;
    param.m_dValue2 = 12.25;
    param.m_dValue3 = 8.75;
    param.m_dValue4 = 3.5;
    param.m_dValue5 = 1.25;
    param.m_strText6 = "4";
    param.m_strText7 = "旧七";
    param.m_strText8 = "旧八";
    param.m_strText9 = "否";
    param.m_strText10 = "十";
    param.m_strText11 = "十一";
    param.m_strText12 = "部分";
    param.m_strText13 = "顶板";
    param.m_strText14 = "十四";
    param.m_strText15 = "根数最少";
    param.m_strText16 = "等间距";
    param.m_bValue17 = true;
    param.m_bValue18 = false;
    param.m_dValue19 = 25.5;
    param.m_nValue20 = 5;
    param.m_nValue21 = 0x100000001LL;
    param.m_nValue22 = -7;
    param.m_nValue23 = 11;
    param.m_bValue24 = true;
    return param;
}

// An older version: the second put three values in place of the first's
// two texts, the third added four options, the fourth three counts.
Bytes OldSteelParam(UserSelectedSteelParam& p, int version) {
    return StoreBytes([&](CArchive& ar) {
        ar << version << p.m_dValue1 << p.m_dValue2 << p.m_dValue3 << p.m_dValue4;
        if (version == 1) {
            ar << p.m_strText7 << p.m_strText8;
        } else {
            ar << p.m_dValue5 << p.m_strText9 << p.m_strText6;
        }
        ar << p.m_strText10 << p.m_strText11 << p.m_strText12 << p.m_strText13 << p.m_strText14 << p.m_strText15
           << p.m_strText16;
        if (version >= 3) ar << p.m_bValue17 << p.m_bValue18 << p.m_dValue19 << p.m_nValue20;
        if (version >= 4) ar << p.m_nValue21 << p.m_nValue22 << p.m_nValue23;
        ar << p.m_bValue24;
    });
}

// What a version reads into a fresh record: the filled options without the
// later ones, the first version's texts only from the first.
UserSelectedSteelParam SteelParamOfVersion(int version) {
    UserSelectedSteelParam param = FilledSteelParam();
    const UserSelectedSteelParam fresh;
    if (version > 1) param.m_strText7 = param.m_strText8 = CString();
    if (version < 4) {
        param.m_nValue21 = fresh.m_nValue21;
        param.m_nValue22 = fresh.m_nValue22;
        param.m_nValue23 = fresh.m_nValue23;
    }
    if (version < 3) {
        param.m_bValue17 = fresh.m_bValue17;
        param.m_bValue18 = fresh.m_bValue18;
        param.m_dValue19 = fresh.m_dValue19;
        param.m_nValue20 = fresh.m_nValue20;
    }
    if (version < 2) {
        param.m_dValue5 = fresh.m_dValue5;
        param.m_strText9 = fresh.m_strText9;
        param.m_strText6 = fresh.m_strText6;
    }
    return param;
}

TEST(BarTendonRecordsGolden, SteelOptionsOfEveryVersionAsWrittenBeforeAndReadBack) {
    UserSelectedSteelParam param = FilledSteelParam();
    ExpectGoldenBytes(VersionName("steel-options", 4, 4), Archived(param));
    for (const int version : {1, 2, 3})
        ExpectGoldenBytes(VersionName("steel-options", version, 4), OldSteelParam(param, version));
    if (golden_files::Writing()) return;
    for (const int version : {1, 2, 3, 4}) {
        SCOPED_TRACE(version);
        UserSelectedSteelParam expected = SteelParamOfVersion(version);
        ExpectReadsBackAs(VersionName("steel-options", version, 4), expected, &UserSelectedSteelParam::Serialize);
        UserSelectedSteelParam back;
        LoadBytes(Golden(VersionName("steel-options", version, 4)), [&](CArchive& ar) { back.Serialize(ar); });
        // Never written again, so compared here.
        EXPECT_EQ(back.m_strText7, expected.m_strText7);
        EXPECT_EQ(back.m_strText8, expected.m_strText8);
    }
}

// Every field of the base and of the bar set a value of its own: two
// items, a section object, two covers.
void FillBarSet(CVnSteelBar& bars) {
    FillComponentList(bars.GetCurComponentInfo());
    bars.SetReadOnly(1);
    bars.SetPointLocationType(2);
    bars.SetUserSelectedParameter(FilledSteelParam());
    bars.SetProtectiveLayerThickness({35.5, 42.25});
    CVnSteelBarItem first, second;
    FillBarItem(first);
    FillBarItem(second);
    second.SetName("B2");
    second.m_dDiameter = 16.5;
    bars.AddBarItem(first);
    bars.AddBarItem(second);
    SecLayoutObjInfo object;
    object.m_strName = "S1";
    object.m_strBarName = "B1";
    object.m_strRefLine = "顶缘线";
    object.m_dOffset = 60.5;
    object.m_vecPosition = {100.5, 250.25};
    object.m_dRefLength = 1200.5;
    bars.AddSecObj(object);
    bars.SetDirty(1);
    bars.SetRefDataDirty(1);
}

// An older version: one cover before the options (the second) or without
// them (the first).
Bytes OldBarSet(CVnSteelBar& bars, int version) {
    UserSelectedSteelParam param;
    bars.GetUserSelectedParameter(param);
    const Bytes base = StoreBytes([&](CArchive& ar) { bars.CVnSteel::Serialize(ar); });
    const Bytes options = Archived(param);
    const std::size_t covers = 4 + 8 * bars.m_vecProtectiveLayerThickness.size();
    const Bytes lists = Archived(bars).substr(base.size() + 4 + options.size() + covers);
    ByteBuilder head;
    head.Int32(version).Double(bars.m_vecProtectiveLayerThickness.front());
    return base + head.bytes() + (version == 2 ? options : Bytes()) + lists;
}

TEST(BarTendonRecordsGolden, BarSetOfEveryVersionItsCacheAndCopyAsWrittenBeforeAndReadBack) {
    CVnLayoutItem::m_sLayoutInstanceID = kLayoutCounter;
    CVnSteelBar bars;
    FillBarSet(bars);
    ExpectGoldenBytes(VersionName("bar-set", 3, 3), Archived(bars));
    for (const int version : {1, 2}) ExpectGoldenBytes(VersionName("bar-set", version, 3), OldBarSet(bars, version));
    ExpectGoldenBytes("bartendonrecords/bar-set.cache", Cached(bars));
    if (golden_files::Writing()) return;
    for (const int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        CVnSteelBar expected;
        FillBarSet(expected);
        if (version < 3) expected.SetProtectiveLayerThickness({35.5});
        if (version < 2) expected.SetUserSelectedParameter(UserSelectedSteelParam());
        ExpectReadsBackAs(VersionName("bar-set", version, 3), expected, &CVnSteelBar::Serialize);
    }
    CVnSteelBar back;
    LoadBytes(Golden(VersionName("bar-set", 3, 3)), [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(LoadBytes(Golden("bartendonrecords/bar-set.cache"), [&](CArchive& ar) { back.SerializeCacheData(ar); }),
              0u);
    ExpectSameBytes(Cached(bars), Cached(back));
    // A copy owns items and section objects of its own and stores what its
    // source stores in both forms.
    CVnSteelBar copy(bars);
    ASSERT_EQ(copy.GetSteelBarItemList().size(), 2u);
    EXPECT_NE(copy.GetSteelBarItemList().front(), bars.GetSteelBarItemList().front());
    EXPECT_NE(copy.GetSecObjList().front(), bars.GetSecObjList().front());
    ExpectSameBytes(Archived(bars), Archived(copy));
    ExpectSameBytes(Cached(bars), Cached(copy));
}

// Every field a value of its own.
CVND_TendonMaterial FilledTendonMaterial() {
    CVND_TendonMaterial material;
    material.set_id("T15-12", 41);
    material.m_MatRef = NameIDStruc("钢绞线1860", 6);
    material.m_dHoleArea = 5026.5;
    material.m_nStrandNum = 12;
    material.m_dRelaxation = 0.035;
    material.m_dSFactor = 0.25;
    material.m_nOption = 3;
    material.m_dExtValue = 1.5;
    material.m_dShrink = 0.006;
    material.m_dFrictionCoff = 0.17;
    material.m_dLocalCoff = 0.0015;
    material.m_strRemark = "备注";
    material.m_bPreTension = 1;
    material.m_bExternal = 1;
    material.m_dControlStress = 1302.5;
    material.m_dExternalUltStress = 1116.25;
    material.m_dBedLength = 75.5;
    material.m_dOverTension = 0.05;
    material.m_dReserved[0] = 1.5;
    material.m_dReserved[1] = -2.25;
    material.m_dReserved[2] = 3.75;
    material.m_dReserved[3] = 4.125;
    material.m_nTensionSide = 2;
    material.m_nLoadFlag = 3;
    return material;
}

// The first version: the record's and the steel's names first, as texts,
// and neither name with its id at the end.
Bytes FirstVersionTendonMaterial(CVND_TendonMaterial& m) {
    return StoreBytes([&](CArchive& ar) {
        ar << 1 << m.m_NameID.m_strName << m.m_MatRef.m_strName << m.m_nStrandNum << m.m_dHoleArea << m.m_nTensionSide
           << m.m_nOption << m.m_dFrictionCoff << m.m_dLocalCoff << m.m_dExtValue << m.m_bPreTension << m.m_strRemark
           << m.m_bExternal;
        for (double reserved : m.m_dReserved) ar << reserved;
        ar << m.m_dShrink << m.m_dControlStress << m.m_dSFactor << m.m_dRelaxation << m.m_nLoadFlag << m.m_dBedLength
           << m.m_dOverTension << m.m_dExternalUltStress;
    });
}

TEST(BarTendonRecordsGolden, TendonMaterialOfBothVersionsAsWrittenBeforeReadBackAndCompared) {
    CVND_TendonMaterial material = FilledTendonMaterial();
    ExpectGoldenBytes(VersionName("tendon-material", 2, 2), Archived(material));
    ExpectGoldenBytes(VersionName("tendon-material", 1, 2), FirstVersionTendonMaterial(material));
    if (golden_files::Writing()) return;
    ExpectReadsBackAs(VersionName("tendon-material", 2, 2), material, &CVND_TendonMaterial::Serialize);
    CVND_TendonMaterial first = FilledTendonMaterial();
    first.m_NameID.m_nID = first.m_MatRef.m_nID = NameIDStruc::kNoID;
    ExpectReadsBackAs(VersionName("tendon-material", 1, 2), first, &CVND_TendonMaterial::Serialize);

    using Change = std::pair<const char*, void (*)(CVND_TendonMaterial&)>;
    const std::vector<Change> compared = {{"steel", [](auto& m) { m.m_MatRef.m_nID = 7; }},
                                          {"strands", [](auto& m) { m.m_nStrandNum = 9; }},
                                          {"tensioned end", [](auto& m) { m.m_nTensionSide = 0; }},
                                          {"option", [](auto& m) { m.m_nOption = 4; }},
                                          {"pretensioned", [](auto& m) { m.m_bPreTension = 0; }},
                                          {"external", [](auto& m) { m.m_bExternal = 0; }},
                                          {"hole area", [](auto& m) { m.m_dHoleArea += 2e-6; }},
                                          {"relaxation", [](auto& m) { m.m_dRelaxation = 0; }},
                                          {"factor", [](auto& m) { m.m_dSFactor = 0; }},
                                          {"extra value", [](auto& m) { m.m_dExtValue = 0; }},
                                          {"draw-in", [](auto& m) { m.m_dShrink = 0; }},
                                          {"control stress", [](auto& m) { m.m_dControlStress = 1395; }},
                                          {"friction", [](auto& m) { m.m_dFrictionCoff = 0; }},
                                          {"wobble", [](auto& m) { m.m_dLocalCoff = 0; }},
                                          {"bed", [](auto& m) { m.m_dBedLength = 0; }},
                                          {"over-tension", [](auto& m) { m.m_dOverTension = 0; }},
                                          {"external ultimate", [](auto& m) { m.m_dExternalUltStress = 0; }},
                                          {"reserved 4", [](auto& m) { m.m_dReserved[3] = 0; }}};
    const std::vector<Change> uncompared = {{"remark", [](auto& m) { m.m_strRemark = "x"; }},
                                            {"load flag", [](auto& m) { m.m_nLoadFlag = 0; }},
                                            {"hole area 5e-7 apart", [](auto& m) { m.m_dHoleArea += 5e-7; }}};
    ExpectComparedAsListed<CVND_TendonMaterial>(FilledTendonMaterial, compared, uncompared);
    for (const auto& [what, change] : compared) {
        CVND_TendonMaterial a = FilledTendonMaterial(), b = FilledTendonMaterial();
        change(b);
        EXPECT_FALSE(a.IsSameWithOutName(b)) << what;
    }
    // The record's own name and id count for == alone.
    CVND_TendonMaterial renamed = FilledTendonMaterial();
    renamed.set_id("T15-9", 42);
    EXPECT_FALSE(material == renamed);
    EXPECT_TRUE(material.IsSameWithOutName(renamed));
}

// The model's table of tendon materials: its object header, its version
// and each record; a copy stores the same.
TEST(BarTendonRecordsGolden, TendonMaterialTableAsWrittenBeforeReadBackAndCopied) {
    CVNM_TendonMaterial table;
    table.m_vecMaterial = {FilledTendonMaterial(), FilledTendonMaterial()};
    table.m_vecMaterial[1].set_id("T15-9", 42);
    table.m_vecMaterial[1].m_nStrandNum = 9;
    golden_files::ExpectArchiveGolden("bartendonrecords/tendon-material-table.archive", table);
    CVNM_TendonMaterial copy;
    copy.Copy(table);
    stored_forms::ExpectSameStoredForms(table, copy);
}

// Every tendon option a value of its own.
UserSelectedTendonParam FilledTendonParam() {
    UserSelectedTendonParam p;
    p.m_strOption1 = "悬臂施工";
    p.m_strOption2 = "跨中";
    p.m_strOption3 = "腹板与顶板束";
    p.m_strOption4 = "80";
    p.m_dOption5 = 35.5;
    p.m_strOption6 = "一";
    p.m_strOption7 = "二";
    p.m_strOption8 = "三";
    p.m_strOption9 = "四";
    p.m_strOption10 = "根数最少";
    p.m_strOption11 = "15,25";
    p.m_dOption12 = 12.5;
    p.m_dOption13 = 13.25;
    p.m_dOption14 = 14.75;
    p.m_dOption15 = 15.125;
    p.m_nOption16 = 16;
    p.m_mapOption17 = {{"N1", 0.75}, {"N2", 1.25}};
    p.m_strOption18 = "十八";
    p.m_strOption19 = "十九";
    p.m_nOption20 = 20;
    p.m_strOption21 = "21";
    p.m_bOption22 = true;
    p.m_bOption23 = true;
    p.m_bOption24 = true;
    p.m_bOption25 = false;
    p.m_bOption26 = true;
    p.m_dOption27 = 27.5;
    p.m_bOption28 = true;
    return p;
}

// Each option by its number, in either direction; 17 a count, then name
// and value of each entry.
void TendonOption(CArchive& ar, UserSelectedTendonParam& p, int number) {
    const auto one = [&ar](auto& value) {
        if (ar.IsStoring()) {
            ar << value;
        } else {
            ar >> value;
        }
    };
    switch (number) {
        case 1:
            return one(p.m_strOption1);
        case 2:
            return one(p.m_strOption2);
        case 3:
            return one(p.m_strOption3);
        case 4:
            return one(p.m_strOption4);
        case 5:
            return one(p.m_dOption5);
        case 6:
            return one(p.m_strOption6);
        case 7:
            return one(p.m_strOption7);
        case 8:
            return one(p.m_strOption8);
        case 9:
            return one(p.m_strOption9);
        case 10:
            return one(p.m_strOption10);
        case 11:
            return one(p.m_strOption11);
        case 12:
            return one(p.m_dOption12);
        case 13:
            return one(p.m_dOption13);
        case 14:
            return one(p.m_dOption14);
        case 15:
            return one(p.m_dOption15);
        case 16:
            return one(p.m_nOption16);
        case 18:
            return one(p.m_strOption18);
        case 19:
            return one(p.m_strOption19);
        case 20:
            return one(p.m_nOption20);
        case 21:
            return one(p.m_strOption21);
        case 22:
            return one(p.m_bOption22);
        case 23:
            return one(p.m_bOption23);
        case 24:
            return one(p.m_bOption24);
        case 25:
            return one(p.m_bOption25);
        case 26:
            return one(p.m_bOption26);
        case 27:
            return one(p.m_dOption27);
        case 28:
            return one(p.m_bOption28);
        default:
            break;
    }
    int count = static_cast<int>(p.m_mapOption17.size());
    one(count);
    if (ar.IsStoring()) {
        for (auto& [name, value] : p.m_mapOption17) ar << name << value;
        return;
    }
    p.m_mapOption17.clear();
    for (int index = 0; index < count; ++index) {
        CString name;
        double value = 0;
        ar >> name >> value;
        p.m_mapOption17.emplace(name, value);
    }
}

// The options each version stores, by number, in stored order.
const std::vector<int>& TendonOptionsOf(int version) {
    static const std::vector<std::vector<int>> layouts = {
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28},
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28, 12, 13, 14, 16, 23},
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28, 12, 13, 15, 14, 16, 20, 22, 23},
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28, 12, 13, 15, 14, 16, 20, 22, 23, 25},
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28, 12, 13, 15, 14, 16, 18, 19, 20, 22, 23, 25},
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28, 12, 13, 15, 14, 16, 18, 19, 20, 21, 22, 23, 25, 26},
        {1, 2, 3, 5, 6, 7, 8, 9, 10, 28, 12, 13, 15, 14, 18, 19, 21, 22, 23, 25, 26},
        {1, 2, 3, 6, 7, 8, 11, 28, 12, 13, 15, 14, 18, 19, 21, 22, 23, 25, 27, 17},
        {1, 2, 3, 6, 7, 8, 11, 28, 12, 13, 15, 14, 18, 19, 21, 22, 23, 24, 25, 27, 17},
    };
    return layouts[static_cast<std::size_t>(version - 1)];
}

// Every option in number order: what two records are compared by, the
// options no later version stores among them.
Bytes AllTendonOptions(UserSelectedTendonParam& p) {
    return StoreBytes([&](CArchive& ar) {
        for (int number = 1; number <= 28; ++number) TendonOption(ar, p, number);
    });
}

TEST(BarTendonRecordsGolden, TendonOptionsOfEveryVersionAsWrittenBeforeAndReadBack) {
    UserSelectedTendonParam param = FilledTendonParam();
    ExpectGoldenBytes(VersionName("tendon-options", 9, 9), Archived(param));
    for (int version = 1; version < 9; ++version)
        ExpectGoldenBytes(VersionName("tendon-options", version, 9), StoreBytes([&](CArchive& ar) {
                              ar << version;
                              for (const int number : TendonOptionsOf(version)) TendonOption(ar, param, number);
                          }));
    if (golden_files::Writing()) return;
    for (int version = 1; version <= 9; ++version) {
        SCOPED_TRACE(version);
        // A fresh record takes the options its version stores and keeps
        // its own others.
        UserSelectedTendonParam expected;
        const Bytes stored = StoreBytes([&](CArchive& ar) {
            for (const int number : TendonOptionsOf(version)) TendonOption(ar, param, number);
        });
        LoadBytes(stored, [&](CArchive& ar) {
            for (const int number : TendonOptionsOf(version)) TendonOption(ar, expected, number);
        });
        UserSelectedTendonParam back;
        EXPECT_EQ(
            LoadBytes(Golden(VersionName("tendon-options", version, 9)), [&](CArchive& ar) { back.Serialize(ar); }),
            0u);
        ExpectSameBytes(AllTendonOptions(expected), AllTendonOptions(back));
    }
}

}  // namespace bar_tendon_records_golden
