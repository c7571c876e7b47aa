#include <gtest/gtest.h>

#include "modelkeeper/cases/records/VnOverTurn_JTG3362.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using namespace Vn;

VnOnePier_JTG3362 MakeBody() {
    VnOnePier_JTG3362 body;
    body.m_vecSupport = {{-5, "左"}, {6, "中"}, {7, "右"}};
    body.m_mapArmFirst = {{1, 2}, {2, 5}};
    body.m_mapArmLast = {{0, 5}, {1, 3}};
    body.m_strName = "墩1";
    return body;
}

VnOverTurnObject_JTG3362 MakeGroup() {
    VnOverTurnObject_JTG3362 group;
    group.m_strName = "道路中心线";
    group.m_nFlag = 1;
    group.m_vecPier = {MakeBody(), MakeBody()};
    group.m_vecPier[1].m_strName = "墩2";
    return group;
}

TEST(VnOnePier_JTG3362, BlockAndArchiveBytes) {
    VnOnePier_JTG3362 body = MakeBody();
    EXPECT_EQ(BlockOf(body), Bytes(ByteBuilder()
                                          .Int32(3).Int32(-5).BlockText("左").Int32(6).BlockText("中").Int32(7).BlockText("右")
                                          .BlockText("墩1")
                                          .U64(2).Int32(1).F64(2).Int32(2).F64(5)
                                          .U64(2).Int32(0).F64(5).Int32(1).F64(3)));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { body.Serialize(ar); }),
              Bytes(ByteBuilder()
                        .Int32(3).Int32(-5).Text("左").Int32(6).Text("中").Int32(7).Text("右")
                        .Text("墩1")
                        .Int32(2).Int32(1).F64(2).Int32(2).F64(5)
                        .Int32(2).Int32(0).F64(5).Int32(1).F64(3)));
}

TEST(VnOverTurnObject_JTG3362, RoundTripsDropTheSupportPairs) {
    VnOverTurnObject_JTG3362 group = MakeGroup();
    const VnOverTurnObject_JTG3362 expected = group;
    group.m_vecPier[0].m_vecSupportPair = {{1, 2}, {3, 4}, {5, 6}};
    VnOverTurnObject_JTG3362 fromBlock;
    fromBlock.m_vecPier.resize(2);
    fromBlock.m_vecPier[0].m_vecSupportPair = {{9, 9}};
    ASSERT_TRUE(ReadBlock(BlockOf(group), fromBlock));
    EXPECT_EQ(fromBlock, expected);
    EXPECT_EQ(ArchiveRoundTrip<VnOverTurnObject_JTG3362>(
                  group, [](VnOverTurnObject_JTG3362& r, CArchive& ar) { r.Serialize(ar); }),
              expected);
}

// A group read from a block into one that held bodies takes the bodies the
// block holds, not the block's arms added to the arms held before.
TEST(VnOverTurnObject_JTG3362, BlockReadKeepsNoArmsOfTheBodiesHeldBefore) {
    VnOverTurnObject_JTG3362 reused = MakeGroup();
    reused.m_vecPier[0].m_mapArmFirst[7] = 9.5;
    reused.m_vecPier[1].m_mapArmLast[4] = 1.5;
    ASSERT_TRUE(ReadBlock(BlockOf(MakeGroup()), reused));
    EXPECT_EQ(reused, MakeGroup());
}

TEST(VnOverTurnObject_JTG3362, BlockOrderBodiesNameFlag) {
    VnOverTurnObject_JTG3362 group;
    group.m_strName = "L";
    group.m_nFlag = 1;
    EXPECT_EQ(BlockOf(group), Bytes(ByteBuilder().U64(0).BlockText("L").Int32(1)));
}

// The block and the archive of a group of bodies and of one body, against
// the files written before their fields were tables; the support pairs are
// never stored.
TEST(OverTurnGolden, BlockAndArchiveAsWrittenBefore) {
    VnOverTurnObject_JTG3362 group = MakeGroup();
    group.m_nFlag = 3;
    group.m_vecPier[1].m_vecSupport = {{12, "边"}, {-13, "二"}};
    group.m_vecPier[1].m_mapArmFirst = {{1, 4.25}};
    group.m_vecPier[1].m_mapArmLast = {{0, 4.25}, {3, 0.5}};
    group.m_vecPier[0].m_vecSupportPair = {{1, 2}};
    golden_files::ExpectBlockGolden("overturning/group.block", group);
    golden_files::ExpectArchiveGolden("overturning/group.archive", group);
    VnOnePier_JTG3362 body = group.m_vecPier[1];
    golden_files::ExpectBlockGolden("overturning/body.block", body);
    golden_files::ExpectArchiveGolden("overturning/body.archive", body);
}

}  // namespace
