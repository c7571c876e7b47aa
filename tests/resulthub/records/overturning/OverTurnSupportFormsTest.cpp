// The block forms and report text of a pier and its supports.
#include <gtest/gtest.h>

#include <string>

#include "resulthub/records/overturning/OverTurnCheckRecords.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/DetailFileText.h"

using VnData::VnPier;
using VnData::VnSingleSupport;

namespace {

// Link element 57 (L1 1.2 m, L2 0.8 m) with every map holding a value.
VnSingleSupport FilledLink() {
    VnSingleSupport support;
    support.m_strName = "L1";
    support.m_bElasticLink = 1;
    support.m_nSupportID = -57;
    support.m_dLever = {1.2, 0.8};
    support.m_mapDeadForce["结构重力"] = 2500.0;
    support.m_mapLiveForce[11] = -800.0;
    support.m_mapStableForce[11] = 1200.0;
    support.m_mapOverturnForce[0][11] = -300.0;
    support.m_mapOverturnForce[1][12] = -100.0;
    support.m_mapConcurrentLever[11] = 2.5;
    support.m_mapNamedForce["Tk"][11] = 7.0;
    return support;
}

}  // namespace

// A text is its 64-bit length and its bytes in the code page (two for a
// Chinese character), a one-entry map its count and (int, double): elastic
// 4 + ID 4 + "L1" 10, left 20, right 20, Tk 8 + "Tk" 10 + 20, L1 and L2 16,
// levers 20, stable 20, dead 8 + "结构重力" 16 + 8, live 20: 204 bytes.
TEST(OverTurnSupportForms, ASupportAndItsPierReadBackWhatTheyWrote) {
    const VnSingleSupport support = FilledLink();
    const Bytes bytes = BlockOf(support);
    EXPECT_EQ(bytes.size(), 204u);
    VnSingleSupport read;
    ASSERT_TRUE(ReadBlock(bytes, read));
    EXPECT_EQ(BlockOf(read), bytes);
    EXPECT_EQ(read.m_mapNamedForce.at("Tk").at(11), 7.0);
    EXPECT_EQ(read.m_dLever[1], 0.8);
    EXPECT_TRUE(CutsThatRead<VnSingleSupport>(bytes).empty());

    VnPier pier;
    pier.m_strName = "P1";
    pier.m_vecSupport = {support, VnSingleSupport()};
    VnPier readPier;
    readPier.m_vecSupport.resize(5);
    ASSERT_TRUE(ReadBlock(BlockOf(pier), readPier));
    ASSERT_EQ(readPier.m_vecSupport.size(), 2u);
    EXPECT_EQ(readPier.m_strName, "P1");
    EXPECT_EQ(BlockOf(readPier), BlockOf(pier));
}

TEST(OverTurnSupportForms, ModeTwoPrintsBothLeverArmsAndModeOneOnlyL1) {
    const VnSingleSupport support = FilledLink();
    const std::string both = DetailFileText([&] { support.Print(2); });
    EXPECT_EQ(both,
              "<Support 名称=\"L1\" ID=\"-57\"  是否弹性连接=\"1\" 向左的力臂长度L1=\"1.2\" 向右的力臂长度L2=\"0.8\" >\n"
              "<单项支座力>\n<恒载>\n<工况 工况名称=\"结构重力\" 支座力=\"2500\"/>\n</恒载>\n"
              "<活载>\n<MinID 支座ID=\"11\" 并发力=\"-800\"/>\n</活载>\n</单项支座力>\n"
              "<组合支座力>\n<失稳并发力_向左>\n<支座 支座ID=\"11\" 并发力=\"-300\" L=\"2.5\"/>\n</失稳并发力_向左>\n"
              "<失稳并发力_向右>\n<支座 支座ID=\"12\" 并发力=\"-100\" L=\"0\"/>\n</失稳并发力_向右>\n"
              "<稳定并发力>\n<支座 支座ID=\"11\" 并发力=\"1200\" L=\"2.5\"/>\n</稳定并发力>\n</组合支座力>\n"
              "</Support>\n");
    const std::string one = DetailFileText([&] { support.Print(1); });
    EXPECT_EQ(one.substr(0, one.find('\n') + 1), "<Support 名称=\"L1\" ID=\"-57\"  是否弹性连接=\"1\" L=\"1.2\">\n");

    // A bare support prints its empty single-case block and no combined one.
    VnPier pier;
    pier.m_vecSupport.resize(1);
    EXPECT_EQ(DetailFileText([&] { pier.Print(2); }),
              "<支座>\n<Support 名称=\"\" ID=\"0\"  是否弹性连接=\"0\" 向左的力臂长度L1=\"0\" 向右的力臂长度L2=\"0\" >\n"
              "<单项支座力>\n</单项支座力>\n</Support>\n</支座>\n");
}
