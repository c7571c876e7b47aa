// The overturning check of a body: its stability records by direction and
// support, and the query records that hand them on by support name.
#include <gtest/gtest.h>

#include <map>

#include "resulthub/records/overturning/OverTurnCheckRecords.h"
#include "support/BlockBytes.h"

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

}  // namespace
