#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "modelkeeper/resulthubcenter/records/VnOverTurn_JTG3362.h"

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
    EXPECT_EQ(BlockBytes(body), Bytes(LeBytes()
                                          .I32(3).I32(-5).BlockText("左").I32(6).BlockText("中").I32(7).BlockText("右")
                                          .BlockText("墩1")
                                          .U64(2).I32(1).F64(2).I32(2).F64(5)
                                          .U64(2).I32(0).F64(5).I32(1).F64(3)));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { body.Serialize(ar); }),
              Bytes(LeBytes()
                        .I32(3).I32(-5).ArchiveText("左").I32(6).ArchiveText("中").I32(7).ArchiveText("右")
                        .ArchiveText("墩1")
                        .I32(2).I32(1).F64(2).I32(2).F64(5)
                        .I32(2).I32(0).F64(5).I32(1).F64(3)));
}

TEST(VnOverTurnObject_JTG3362, RoundTripsDropTheSupportPairs) {
    VnOverTurnObject_JTG3362 group = MakeGroup();
    const VnOverTurnObject_JTG3362 expected = group;
    group.m_vecPier[0].m_vecSupportPair = {{1, 2}, {3, 4}, {5, 6}};
    VnOverTurnObject_JTG3362 fromBlock;
    fromBlock.m_vecPier.resize(2);
    fromBlock.m_vecPier[0].m_vecSupportPair = {{9, 9}};
    ASSERT_TRUE(ReadBlock(BlockBytes(group), fromBlock));
    EXPECT_EQ(fromBlock, expected);
    EXPECT_EQ(ArchiveRoundTrip<VnOverTurnObject_JTG3362>(
                  group, [](VnOverTurnObject_JTG3362& r, CArchive& ar) { r.Serialize(ar); }),
              expected);
}

TEST(VnOverTurnObject_JTG3362, BlockOrderBodiesNameFlag) {
    VnOverTurnObject_JTG3362 group;
    group.m_strName = "L";
    group.m_nFlag = 1;
    EXPECT_EQ(BlockBytes(group), Bytes(LeBytes().U64(0).BlockText("L").I32(1)));
}

}  // namespace
