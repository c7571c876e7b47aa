#include <gtest/gtest.h>
#include <json/value.h>

#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ByteBuilder.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/section/template/CVND_CompSectionItem.h"
#include "modelkeeper/section/subsection/CVND_SubSectionSteel.h"
#include "modelkeeper/section/subsection/CVND_SubSectionTendon.h"

namespace {

TEST(SubSectionTendon, ArchiveBytesFollowTheStoredOrder) {
    CVND_SubSectionTendon tendon;
    EXPECT_EQ(tendon.m_nCount, 1);
    EXPECT_TRUE(tendon.m_strTendonGroup.IsEmpty());
    tendon.m_nInstance = 2;
    tendon.m_Point = CDblPoint(100, -200);
    tendon.m_dTendonPos = 1500;
    tendon.m_nStrandCount = 7;
    tendon.m_dDuctArea = 0.25;
    tendon.m_strMaterialName = "钢绞线";
    tendon.m_dConStress = 1395;
    tendon.m_dOverStress = 1464.75;
    tendon.m_MatInfo = VND_MatInfo("1860", VND_MAT_PRESTRESS);
    tendon.m_nCount = 3;
    tendon.m_strTendonName = "N1";
    tendon.m_strTendonGroup = "腹板束";
    tendon.m_nInclined = 1;
    tendon.m_nMaterialID = 9;
    const Bytes expected = ByteBuilder()
                               .Int32(3).Int32(2).F64(100).F64(-200).F64(1500)
                               .Int32(7).F64(0.25).Int32(0).Int32(0).F64(0).Int32(0).Int32(0).F64(0)
                               .Text("钢绞线").F64s({0, 0, 0, 0})
                               .Int32(0).F64s({0, 0, 0}).F64(0).F64(0).Int32(0).F64s({0, 0, 0, 0, 0, 0})
                               .F64(0).F64(0).F64(0).F64(1395).F64(1464.75)
                               .Text("").F64s({0, 0, 0})
                               .Int32(2).Text("1860").Int32(2).U32(0)
                               .Int32(3).Text("N1").Text("腹板束").Int32(1).Int32(9);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { tendon.Serialize(ar); }), expected);
    CVND_SubSectionTendon back;
    EXPECT_EQ(LoadBytes(expected, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_DOUBLE_EQ(back.m_dTendonPos, 1500);
    EXPECT_EQ(back.m_nStrandCount, 7);
    EXPECT_EQ(back.m_nCount, 3);
    EXPECT_EQ(back.m_MatInfo.m_MatType, VND_MAT_PRESTRESS);
    EXPECT_EQ(back.m_nMaterialID, 9);
}

TEST(SubSectionSteel, CarriesItsBarMaterialAndReadsVersionOne) {
    CVND_SubSectionSteel bar;
    bar.m_Point = CDblPoint(50, 60);
    bar.m_BarSteel.m_MatInfo = VND_MatInfo("HRB400", VND_MAT_BAR);
    bar.m_BarSteel.m_fFSk = 400;
    bar.m_BarSteel.m_fE = 2e5;
    bar.m_strBarName = "N1";
    bar.m_bWeldedSkeleton = 5;
    bar.m_nMaterialId = 8;
    bar.m_nBarLineID = 6;
    bar.m_nSectionCode = 7;
    const CVND_SubSectionSteel copy = bar;
    EXPECT_DOUBLE_EQ(copy.m_BarSteel.m_fFSk, 400);
    EXPECT_EQ(copy.m_BarSteel.m_MatInfo.m_strName, CString("HRB400"));

    const Bytes bytes = StoreBytes([&](CArchive& ar) { bar.Serialize(ar); });
    CVND_SubSectionSteel back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_Point, bar.m_Point);
    EXPECT_DOUBLE_EQ(back.m_BarSteel.m_fFSk, 400);
    EXPECT_DOUBLE_EQ(back.m_BarSteel.m_fE, 2e5);
    EXPECT_DOUBLE_EQ(back.m_BarSteel.m_fFactor1, -1);
    EXPECT_EQ(back.m_bWeldedSkeleton, 5);
    EXPECT_EQ(back.m_nSectionCode, 7);

    // Version 1 ends with the bent-up flag.
    Bytes version1 = bytes.substr(0, bytes.size() - 12);
    version1[0] = 1;
    CVND_SubSectionSteel old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_nMaterialId, 0);
    EXPECT_EQ(old.m_nBarLineID, 0);
    EXPECT_EQ(old.m_nSectionCode, 2);
    EXPECT_EQ(old.m_strBarName, CString("N1"));
}

CVND_NodeSet Nodes(const char* expression) {
    CVND_NodeSet nodes;
    nodes.m_strExpression = expression;
    nodes.m_strComponentName = "主梁";
    nodes.m_vecNodeName = {"A", "B"};
    return nodes;
}

TEST(CompSectionItem, EqualityArchiveAndJson) {
    CVND_CompSectionItem item;
    item.m_SectName = "跨中";
    item.m_InsertPos = Nodes("主梁/A");
    item.m_StartPos = Nodes("主梁/B");
    item.m_EndPos = Nodes("主梁/C");
    item.m_dStartPos = 10;
    item.m_dEndPos = 20;
    CVND_CompSectionItem near = item;
    near.m_dEndPos += 1e-7;
    EXPECT_TRUE(near.IsDataSame(item));
    CVND_CompSectionItem otherNodes = item;
    otherNodes.m_EndPos.m_vecNodeName.push_back("C");
    EXPECT_FALSE(otherNodes.IsDataSame(item));

    CVND_CompSectionItem back = ArchiveRoundTrip<CVND_CompSectionItem>(
        item, [](CVND_CompSectionItem& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(item);

    Json::Value json;
    item.ToJsonValue(json);
    EXPECT_EQ(json["m_InsertPos"].getMemberNames(), std::vector<std::string>{"m_strExpression"});
    CVND_CompSectionItem fromJson;
    fromJson.FromJsonValue(json);
    EXPECT_EQ(fromJson.m_EndPos.m_strExpression, CString("主梁/C"));
    EXPECT_DOUBLE_EQ(fromJson.m_dEndPos, 20);
}

TEST(NodeSet, VersionOneHasNoNamesAndDamagedCountsFail) {
    CVND_NodeSet nodes = Nodes("主梁/A,B");
    nodes.m_nSide = 1;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { nodes.Serialize(ar); });
    // The names' count and texts close the record.
    const size_t namesSize = 4 + 2 * 2;
    Bytes version1 = bytes.substr(0, bytes.size() - namesSize);
    version1[0] = 1;
    CVND_NodeSet old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_nSide, 1);
    EXPECT_TRUE(old.m_vecNodeName.empty());
    Bytes damaged = version1;
    damaged[0] = 2;
    damaged += Bytes(ByteBuilder().Int32(5000000));
    EXPECT_TRUE(RaisesArchiveError(damaged, [&](CArchive& ar) { old.Serialize(ar); }));
}

}  // namespace
