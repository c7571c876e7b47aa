// The stored forms of the elevation bar, the section row and its bar items
// and the distributed rows against the
// files written by the code before their fields were tables, and what their
// copies take beside the stored fields.
#include <gtest/gtest.h>

#include "platform/arcs/CQVCSLine2.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;

CRefLinePoint GoldenPoint(const char* xLine, double xOffset, const char* yLine, double yOffset) {
    CRefLinePoint point;
    point.SetRefLines(xLine, yLine, xOffset, yOffset);
    point.SetFlag(1);
    return point;
}

// Every field a value of its own, the stored ones and those only copied,
// so that the bytes show each stored one in its place.
void FillBar(CLMSteelRefDataObject& bar) {
    bar.SetName("N7");
    bar.SetUniqueID("{0A1B2C3D-0000-4000-8000-000000000007}");
    bar.m_vecControlPoint = {GoldenPoint("左端线", 50, "底缘线", 60), GoldenPoint("右端线", -50, "顶缘线", -70)};
    bar.m_vecSectionItemID = {11, 12, 13};
    bar.m_dDiameter = 25;
    bar.m_strGrade = "HRB400";
    bar.m_nItemTag = 3;
    bar.m_nFirstAttribute = 4;
    bar.m_nSecondAttribute = 5;
    bar.m_nXieJin = 1;
    bar.m_nSide = 1;
    bar.m_nControlPointIndex = 2;
    bar.m_vecSpacing = {100, 150.5, 200};
    bar.m_Curve.AddCurveSegment(new CQVCSLine2("N7", CDblPoint(50, 60), CDblPoint(4000, 60)), "N7", 1);
    bar.m_Curve.AddCurveSegment(new CQVCSLine2("N7", CDblPoint(4000, 60), CDblPoint(9950, -70)), "N7", 1);
    bar.m_nIgnore = 1;
    bar.m_nBentUp = 1;
    bar.m_strTemplateName = "镜像1";
    bar.m_nLinkState = -1;
    bar.m_nCircleLayout = 1;
    bar.m_dCircleSpacing = 125.5;
    bar.m_nCircleCount = 9;
    bar.m_vecDimGroup = {{{1u, CDblPoint(1, 2)}, {2u, CDblPoint(3, 4)}}};
}

void FillItem(CSteelSectionItemRefObject& item) {
    item.SetName("N7-1");
    item.SetUniqueID("{0A1B2C3D-0000-4000-8000-000000000071}");
    item.m_strOwner = "N7";
    item.m_Instance.SetItemName("N7-1");
    item.m_Instance.SetLayoutFlag(3);
    item.m_Instance.SetRefLineCode("PCL");
    item.m_Instance.SetOffset(-22.5);
    item.m_Instance.SetInstanceKey("91@N7-1");
    item.m_Instance.SetOwnerName("S3");
}

void FillRow(CSteelSectionRefObject& row) {
    row.SetName("S3");
    row.SetUniqueID("{0A1B2C3D-0000-4000-8000-000000000003}");
    row.m_strLayoutLine = "PCL";
    row.m_dOffset = 35.5;
    row.m_vecPosition = {-400, 0, 400.25};
    SteelBarInstance instance;
    instance.SetItemName("N7");
    instance.SetInstanceKey("K1");
    instance.SetOwnerName("N7");
    instance.SetRefLineCode("PCL");
    instance.SetOffset(12.5);
    instance.SetLayoutFlag(1);
    row.m_vecInstance = {{21u, instance}, {22u, SteelBarInstance()}};
    row.m_nOwnerID = 31;
    row.m_nSectionPlaneID = 41;
    row.m_vecBarPointCache = {{{5, CDblPoint(6, 7)}}};
}

// The part every distributed row shares: start and end, values, runs,
// template name and link state.
template <class Row>
void FillDistributed(Row& row, const char* name) {
    row.SetName(name);
    row.SetUniqueID(CString("{0A1B2C3D-0000-4000-8000-0000000000") + name + "}");
    row.m_layout.m_start = GoldenPoint("左端线", 100, "顶缘线", -40);
    row.m_layout.m_end = GoldenPoint("右端线", -100, "顶缘线", -40);
    row.m_layout.m_values = {100, 125.5, 150};
    row.m_groups = {{{1u, CDblPoint(100, -40)}, {2u, CDblPoint(200, -40)}}, {{3u, CDblPoint(325.5, -40)}}};
    row.m_templateName = "复制1";
    row.m_linkState = 1;
}

void FillGuJin(CGuJinRefObj& row) {
    FillDistributed(row, "G1");
    row.m_layout.m_diameter = 16;
    row.m_layout.m_legCount = 4;
    row.m_layout.m_grade = "HRB400";
    row.m_layout.m_kind = 2;
    row.m_layout.m_hDiameter = 12;
    row.m_layout.m_hLegCount = 3;
    row.m_layout.m_subSection = "腹板";
}

void FillKangJian(CKangJianRefObj& row) {
    FillDistributed(row, "K1");
    row.m_layout.m_diameter = 19;
    row.m_layout.m_count = 3;
    row.m_layout.m_kind = 1;
    row.m_layout.m_tensileStrength = 450.5;
    row.m_layout.m_holeDiameter = 60.5;
    row.m_layout.m_elasticModulus = 200000.5;
    row.m_layout.m_subSection = "顶板";
    row.m_layout.m_plateThickness = 14.5;
    row.m_layout.m_plateMaterial = "Q345";
    row.m_layout.m_barMaterial = "ML15";
}

void FillJiaJinLei(CJiaJinLeiRefObj& row) {
    FillDistributed(row, "J1");
    row.m_layout.m_plates = {{"顶板", "U肋", 3, 1, 5}, {"底板", "板肋", 0, -1, 7}};
}

TEST(RefObjectsGolden, DistributedRowsAsWrittenBefore) {
    CGuJinRefObj guJin;
    FillGuJin(guJin);
    ExpectArchiveGolden("refobjects/gujin.archive", guJin);
    CKangJianRefObj kangJian;
    FillKangJian(kangJian);
    ExpectArchiveGolden("refobjects/kangjian.archive", kangJian);
    CJiaJinLeiRefObj jiaJinLei;
    FillJiaJinLei(jiaJinLei);
    ExpectArchiveGolden("refobjects/jiajinlei.archive", jiaJinLei);
}

// A copy of a row stores what its source stores.
template <class Row>
void ExpectDistributedCopyStoresTheSame(Row& row) {
    Row copy;
    copy.Copy(&row);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { copy.Serialize(ar); }),
              StoreBytes([&](CArchive& ar) { row.Serialize(ar); }))
        << row.GetName();
}

TEST(RefObjectsGolden, DistributedRowCopiesStoreTheSame) {
    CGuJinRefObj guJin;
    FillGuJin(guJin);
    ExpectDistributedCopyStoresTheSame(guJin);
    CKangJianRefObj kangJian;
    FillKangJian(kangJian);
    ExpectDistributedCopyStoresTheSame(kangJian);
    CJiaJinLeiRefObj jiaJinLei;
    FillJiaJinLei(jiaJinLei);
    ExpectDistributedCopyStoresTheSame(jiaJinLei);
}

// Cut short, a row stays as it was.
TEST(RefObjectsGolden, DistributedRowCutShortStaysAsItWas) {
    if (golden_files::Writing()) GTEST_SKIP();
    const Bytes kept = golden_files::Golden("refobjects/jiajinlei.archive");
    CJiaJinLeiRefObj row;
    row.m_layout.m_plates = {{"腹板", "T肋", 2, 0, 1}};
    EXPECT_TRUE(RaisesArchiveError(kept.substr(0, kept.size() - 1), [&](CArchive& ar) { row.Serialize(ar); }));
    ASSERT_EQ(row.m_layout.m_plates.size(), 1u);
    EXPECT_EQ(row.m_layout.m_plates[0].m_masterName, CString("腹板"));
    EXPECT_TRUE(row.m_groups.empty());
}

TEST(RefObjectsGolden, ArchivesAsWrittenBefore) {
    CLMSteelRefDataObject bar;
    FillBar(bar);
    ExpectArchiveGolden("refobjects/bar.archive", bar);
    CSteelSectionRefObject row;
    FillRow(row);
    ExpectArchiveGolden("refobjects/row.archive", row);
}

// The bar items' golden files live beside these tests.
TEST(RefObjectsGolden, SectionItemAsWrittenBeforeAndCopied) {
    CSteelSectionItemRefObject item;
    FillItem(item);
    ExpectArchiveGolden("refobjects/item.archive", item);
    CSteelSectionItemRefObject copy;
    copy.Copy(&item);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { copy.Serialize(ar); }),
              StoreBytes([&](CArchive& ar) { item.Serialize(ar); }));
    if (golden_files::Writing()) return;
    // Cut short, an item stays as it was.
    const Bytes kept = golden_files::Golden("refobjects/item.archive");
    CSteelSectionItemRefObject into;
    into.m_strOwner = "kept";
    EXPECT_TRUE(RaisesArchiveError(kept.substr(0, kept.size() - 1), [&](CArchive& ar) { into.Serialize(ar); }));
    EXPECT_EQ(into.m_strOwner, CString("kept"));
    EXPECT_TRUE(into.m_Instance.GetItemName().IsEmpty());
}

// An archive cut short raises the archive's error and leaves the object it
// was read into as it was.
TEST(RefObjectsGolden, ArchiveCutShortLeavesTheObject) {
    if (golden_files::Writing()) GTEST_SKIP();
    const Bytes bar = golden_files::Golden("refobjects/bar.archive");
    CLMSteelRefDataObject into;
    FillBar(into);
    into.m_strGrade = "HPB300";
    EXPECT_TRUE(RaisesArchiveError(bar.substr(0, bar.size() - 1), [&](CArchive& ar) { into.Serialize(ar); }));
    EXPECT_EQ(into.m_strGrade, CString("HPB300"));
    EXPECT_EQ(into.m_vecSpacing.size(), 3u);
    const Bytes row = golden_files::Golden("refobjects/row.archive");
    CSteelSectionRefObject rowInto;
    rowInto.m_dOffset = 1.5;
    EXPECT_TRUE(RaisesArchiveError(row.substr(0, row.size() - 1), [&](CArchive& ar) { rowInto.Serialize(ar); }));
    EXPECT_EQ(rowInto.m_dOffset, 1.5);
    EXPECT_TRUE(rowInto.m_vecInstance.empty());
}

// A copy stores what its source stores and takes the fields that are only
// copied as well; reading a row empties its cache of bar points.
TEST(RefObjectsGolden, CopiesTakeEveryField) {
    CLMSteelRefDataObject bar;
    FillBar(bar);
    CLMSteelRefDataObject barCopy;
    barCopy.Copy(&bar);
    barCopy.SetUniqueID(bar.GetUniqueID());
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { barCopy.Serialize(ar); }),
              StoreBytes([&](CArchive& ar) { bar.Serialize(ar); }));
    EXPECT_EQ(barCopy.m_nIgnore, 1);
    EXPECT_EQ(barCopy.m_nBentUp, 1);
    EXPECT_EQ(barCopy.m_strTemplateName, CString("镜像1"));
    EXPECT_EQ(barCopy.m_nLinkState, -1);
    EXPECT_EQ(barCopy.m_nCircleLayout, 1);
    EXPECT_EQ(barCopy.m_dCircleSpacing, 125.5);
    EXPECT_EQ(barCopy.m_nCircleCount, 9);
    EXPECT_EQ(barCopy.m_vecDimGroup, bar.m_vecDimGroup);

    CSteelSectionRefObject row;
    FillRow(row);
    CSteelSectionRefObject rowCopy;
    rowCopy.Copy(&row);
    rowCopy.SetUniqueID(row.GetUniqueID());
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { rowCopy.Serialize(ar); }),
              StoreBytes([&](CArchive& ar) { row.Serialize(ar); }));
    EXPECT_EQ(rowCopy.m_vecBarPointCache, row.m_vecBarPointCache);
    if (golden_files::Writing()) return;
    EXPECT_EQ(LoadBytes(golden_files::Golden("refobjects/row.archive"), [&](CArchive& ar) { rowCopy.Serialize(ar); }),
              0u);
    EXPECT_TRUE(rowCopy.m_vecBarPointCache.empty());
}

}  // namespace
