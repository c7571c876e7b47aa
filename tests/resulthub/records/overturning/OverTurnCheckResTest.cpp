// The overturning check of a body: its stability records by direction and
// support, and the query records that hand them on by support name.
#include <gtest/gtest.h>

#include <map>

#include "modelkeeper/RecordTestSupport.h"
#include "resulthub/records/overturning/OverTurnCheckRecords.h"
#include "resulthub/records/overturning/VnOverTurnCheckRes.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::VnOverTurnCheckResOne;
using VnData::VnOverTurnCof;

VnOverTurnCof CofOfFactor(double factor) {
    VnOverTurnCof cof;
    cof.m_dFactor = factor;
    return cof;
}

TEST(OverTurnCheckRes, SetResultSetsOneValueOfTheSupportsEntryInItsDirection) {
    VnOverTurnCheckResOne body;
    body.SetResult(true, -15, 1, 420.0);
    const VnOverTurnCof* link = body.GetResult(-15, true);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->m_dStable, 420.0);
    EXPECT_EQ(link->m_dFactor, 0.0);
    EXPECT_EQ(link->m_dOverturn, 0.0);
    EXPECT_EQ(body.GetResult(-15, false), nullptr);
    body.SetResult(true, -15, 0, 2.5);
    body.SetResult(true, -15, 2, -168.0);
    body.SetResult(true, -15, 3, 99.0);  // no such kind
    EXPECT_EQ(link->m_dFactor, 2.5);
    EXPECT_EQ(link->m_dOverturn, -168.0);
    EXPECT_EQ(link->m_dStable, 420.0);
    EXPECT_EQ(body.m_mapResult[0].size(), 1u);
    EXPECT_EQ(body.GetSupportForce(-15, true, true), 0.0);

    // The stored form: the three values in order.
    EXPECT_EQ(BlockOf(*link), Bytes(ByteBuilder().F64s({2.5, 420.0, -168.0})));
    VnOverTurnCof read;
    ASSERT_TRUE(ReadBlock(BlockOf(*link), read));
    EXPECT_EQ(read.m_dOverturn, -168.0);
}

// Piers in name order, supports and records in id order; a record is named
// after the pier's support of its id, empty when the pier has none, and a
// later record of a name replaces an earlier one.
TEST(OverTurnCheckRes, TheCofListNamesEachRecordAfterItsPiersSupport) {
    VnData::VnOverTurnRes body;
    VnData::VnOverTurnPierRes& first = body.m_mapPier["P1"];
    first.m_mapSupport[1].m_strName = "S1";
    first.m_mapSupport[1].m_mapCof[1] = CofOfFactor(1.8);
    first.m_mapSupport[2].m_strName = "S2";
    first.m_mapSupport[2].m_mapCof = {{2, CofOfFactor(2.0)}, {9, CofOfFactor(5.0)}};
    VnData::VnOverTurnPierRes& second = body.m_mapPier["P2"];
    second.m_mapSupport[3].m_strName = "S1";
    second.m_mapSupport[3].m_mapCof[3] = CofOfFactor(3.0);

    CString name = "旧";
    first.GetName(9, name);
    EXPECT_TRUE(name.IsEmpty());
    second.GetName(3, name);
    EXPECT_EQ(name, CString("S1"));

    std::map<CString, VnOverTurnCof> out{{"旧", CofOfFactor(7.0)}};
    ASSERT_TRUE(body.GetCofList(out));
    std::map<CString, double> factors;
    for (const auto& [key, cof] : out) factors[key] = cof.m_dFactor;
    EXPECT_EQ(factors, (std::map<CString, double>{{"", 5.0}, {"S1", 3.0}, {"S2", 2.0}}));
    EXPECT_FALSE(VnData::VnOverTurnRes().GetCofList(out));
    EXPECT_TRUE(out.empty());
}

// A body with a link result turning to the left, a support result turning
// to the right, one pier and one live-load record.
VnOverTurnCheckResOne StoredBody() {
    VnOverTurnCheckResOne body;
    body.m_strBodyName = "B1";
    body.SetResult(true, -15, 0, 2.5);
    body.SetResult(true, -15, 1, 1234.56789012);
    body.SetResult(true, -15, 2, -493.827156);
    body.SetResult(false, 12, 0, 100.0);
    VnData::VnPier& pier = body.m_vecPier.emplace_back();
    pier.m_strName = "P1";
    pier.m_vecSupport.emplace_back().m_nSupportID = 12;
    body.m_mapNamedForce["汽车"][12][13] = -40.0;
    return body;
}

// Name; each direction as count, then id and the three values; the piers
// in their own form; the live-load record as its nested maps.
TEST(OverTurnCheckRes, TheBlockIsItsBodiesInTheirStoredForm) {
    VnData::VnOverTurnCheckRes block;
    block.m_vecBody = {StoredBody()};
    const Bytes expected = ByteBuilder()
                               .U64(1)
                               .BlockText("B1")
                               .U64(1).Int32(-15).F64s({2.5, 1234.56789012, -493.827156})
                               .U64(1).Int32(12).F64s({100.0, 0.0, 0.0})
                               .U64(1).Append(BlockOf(block.m_vecBody[0].m_vecPier[0]))
                               .U64(1).BlockText("汽车").U64(1).Int32(12).U64(1).Int32(13).F64(-40.0);
    EXPECT_EQ(BlockOf(block), expected);

    VnData::VnOverTurnCheckRes read;
    CVnBlockFile file = BlockFileOf(expected);
    read.Read(&file);
    ASSERT_FALSE(file.IsFailed());
    EXPECT_EQ(file.GetRemaining(), 0u);
    ASSERT_NE(read.Find("B1"), nullptr);
    EXPECT_EQ(read.Find("B2"), nullptr);
    EXPECT_EQ(read.Find("B1")->GetResult(-15, true)->m_dOverturn, -493.827156);
    EXPECT_EQ(read.Find("B1")->m_vecPier.at(0).m_vecSupport.at(0).m_nSupportID, 12);
    EXPECT_EQ(read.Find("B1")->m_mapNamedForce.at("汽车").at(12).at(13), -40.0);

    VnData::VnOverTurnCheckRes truncated;
    CVnBlockFile shorter = BlockFileOf(expected.substr(0, expected.size() - 1));
    truncated.Read(&shorter);
    EXPECT_TRUE(shorter.IsFailed());
}

// A link (negative id) is a "连接单元", the effects print with nine
// significant digits.
TEST(OverTurnCheckRes, TheReportGivesEachDirectionsRecordsWithTheirKind) {
    VnOverTurnCheckResOne body = StoredBody();
    body.m_vecPier.clear();
    EXPECT_EQ(PrintedText([&] { body.Print(); }),
              Printed({"<计算数据>\n", "</计算数据>\n", "<计算结果>\n", "<向左翻转>\n",
                       "<支座 ID=\"-15\" 类型=\"连接单元\" 稳定效应=\"1234.56789\" 失稳效应=\"-493.827156\" "
                       "稳定系数=\"2.5\" />\n",
                       "</向左翻转>\n", "<向右翻转>\n",
                       "<支座 ID=\"12\" 类型=\"支座\" 稳定效应=\"0\" 失稳效应=\"0\" 稳定系数=\"100\" />\n",
                       "</向右翻转>\n", "</计算结果>\n"}));
    VnData::VnOverTurnCheckRes block;
    block.m_vecBody = {StoredBody()};
    const CString text = PrintedText([&] { block.Print(); });
    EXPECT_EQ(text.Find("\n<倾覆体 名称=\"B1\">\n\n<计算数据>\n\n<墩 名称=\"P1\">\n"), 0);
}

}  // namespace
