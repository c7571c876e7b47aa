// The overturning results by axis that the result file holds: their block
// form, the layout of a body's supports about an axis, the safety factor
// and the report.
#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/RecordTestSupport.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/numerics/CLine2.h"
#include "resulthub/records/overturning/VnLiveLoadOverTurnRst.h"
#include "resulthub/records/overturning/VnOverTurnStageRst.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::VnOverAxisRst;

VnOverAxisRst StoredAxis() {
    VnOverAxisRst axis;
    axis.m_mapFavourable["恒载"].m_vecSupport.push_back({1.0, 2.0, 7, 0.5, 300.0, 150.0});
    axis.m_LiveLoad.m_strName = "A1";
    axis.m_LiveLoad.m_mapLiveLoad["汽车"] = {900.0, -40.0};
    axis.m_dFavourableMax = 1.0;
    axis.m_dUnfavourableMax = 2.0;
    axis.m_dFavourableMin = 3.0;
    axis.m_dUnfavourableMin = 4.0;
    axis.m_dSafety = 5.0;
    axis.m_strAxisName = "A1";
    axis.m_nN1 = 7;
    axis.m_nN2 = 8;
    axis.m_strFavourableComb = "有利";
    axis.m_strUnfavourableComb = "不利";
    axis.m_nSide = -1;
    axis.m_nAxisIndex = 3;
    return axis;
}

// Both support maps, the five values, the axis name, N1, N2, the two
// combinations, the live-load item and the layout; no axis index.
TEST(OverTurnAxisRecords, TheStageBlockIsBodiesThenAxesInTheirStoredForm) {
    VnData::VnOverTurnStageRst block;
    block.m_mapBody["桥"].m_vecAxis.push_back(StoredAxis());
    const Bytes expected = ByteBuilder()
                               .U64(1).BlockText("桥").U64(1)
                               .U64(1).BlockText("恒载").U64(1).F64s({1.0, 2.0}).U32(7).F64s({0.5, 300.0, 150.0})
                               .U64(0)
                               .F64s({1, 2, 3, 4, 5})
                               .BlockText("A1").U32(7).U32(8).BlockText("有利").BlockText("不利")
                               .BlockText("A1").U64(1).BlockText("汽车").F64s({900.0, -40.0})
                               .Int32(-1);
    EXPECT_EQ(BlockOf(block), expected);

    VnData::VnOverTurnStageRst read;
    CVnBlockFile file = BlockFileOf(expected);
    read.Read(&file);
    ASSERT_FALSE(file.IsFailed());
    EXPECT_EQ(file.GetRemaining(), 0u);
    ASSERT_NE(read.Find("桥"), nullptr);
    EXPECT_EQ(read.Find("无"), nullptr);
    VnOverAxisRst axis;
    axis.m_nAxisIndex = 9;
    ASSERT_TRUE(read.Find("桥")->GetOverAxisRst("A1", axis));
    EXPECT_EQ(axis.m_nAxisIndex, 0) << "the axis index is not stored";
    EXPECT_EQ(axis.m_mapFavourable.at("恒载").m_vecSupport.at(0).m_dM, 150.0);
    EXPECT_EQ(axis.m_LiveLoad.Find("汽车")->m_dMin, -40.0);
    EXPECT_FALSE(read.Find("桥")->GetOverAxisRst("A2", axis));

    for (const std::size_t cut : {expected.size() - 1, std::size_t{20}}) {
        VnData::VnOverTurnStageRst truncated;
        CVnBlockFile shorter = BlockFileOf(expected.substr(0, cut));
        truncated.Read(&shorter);
        EXPECT_TRUE(shorter.IsFailed()) << cut;
    }
}

TEST(OverTurnAxisRecords, TheLiveLoadBlockFindsTheFirstItemThatKnowsTheLiveLoad) {
    VnData::VnLiveLoadOverTurnRst block;
    block.m_vecBody.resize(2);
    block.m_vecBody[0].m_strName = "桥";
    block.m_vecBody[0].m_mapLiveLoad["人群"] = {10.0, -1.0};
    block.m_vecBody[1].m_strName = "桥";
    block.m_vecBody[1].m_mapLiveLoad["汽车"] = {850.0, -420.0};
    VnData::VnLiveLoadOverTurnRst read;
    CVnBlockFile file = BlockFileOf(BlockOf(block));
    read.Read(&file);
    ASSERT_FALSE(file.IsFailed());
    const VnData::VnOverTurnSingleRst* found = read.Find("桥", "汽车");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_dMax, 850.0);
    EXPECT_EQ(read.Find("桥", "挂车"), nullptr);
    EXPECT_EQ(read.Find("引桥", "人群"), nullptr);
}

// The axis line looks from its first support to its second; a support
// within 0.01 of it takes no side.
TEST(OverTurnAxisRecords, TheLayoutIsTheSideAllSupportsShare) {
    const CLine2 axis(CDblPoint(0, 0), CDblPoint(10, 0));
    const struct {
        std::vector<CDblPoint> points;
        int layout;
    } rows[] = {
        {{CDblPoint(2, 3), CDblPoint(5, 4)}, -1},
        {{CDblPoint(2, 3), CDblPoint(5, 4), CDblPoint(5, -4)}, 0},
        {{CDblPoint(2, -3), CDblPoint(5, 0.005)}, 1},
        {{CDblPoint(2, 0), CDblPoint(8, 0.009)}, 0},
        {{}, 0},
    };
    for (const auto& row : rows) EXPECT_EQ(VnOverAxisRst::LayoutOf(axis, row.points), row.layout) << row.points.size();
}

// Layout 1 sets the favourable maximum against the unfavourable minimum,
// any other layout the favourable minimum against the unfavourable maximum;
// -a / b is bounded by 100 in magnitude, and 100 when b is 0.
TEST(OverTurnAxisRecords, TheSafetyFactorOfTheGoverningMoments) {
    const struct {
        int layout;
        double favourableMax, favourableMin, unfavourableMax, unfavourableMin, factor;
    } rows[] = {
        {1, 360, 0, 0, -4.8, 75},   {-1, 0, 240, -3, 0, 80},     {1, 500, 0, 0, -2, 100},
        {1, 150, 0, 0, -2, 75},     {1, 150, 0, 0, 0, 100},      {1, -500, 0, 0, -2, 100},
        {0, 999, 60, -2, -999, 30}, {1, 150, 240, -3, -2, 75},
    };
    for (const auto& row : rows) {
        VnOverAxisRst axis;
        axis.m_nSide = row.layout;
        axis.m_dFavourableMax = row.favourableMax;
        axis.m_dFavourableMin = row.favourableMin;
        axis.m_dUnfavourableMax = row.unfavourableMax;
        axis.m_dUnfavourableMin = row.unfavourableMin;
        axis.UpdateFactor();
        EXPECT_DOUBLE_EQ(axis.m_dSafety, row.factor) << row.layout << " " << row.favourableMax;
    }
}

TEST(OverTurnAxisRecords, TheReportNamesTheSideAndTheMoments) {
    VnData::VnOverTurnRst body;
    body.m_vecAxis = {StoredAxis(), StoredAxis()};
    body.m_vecAxis[1].m_nSide = 0;
    body.m_vecAxis[1].m_dSafety = 75.0;
    body.m_vecAxis[1].m_mapFavourable.clear();
    body.m_vecAxis[1].m_LiveLoad.m_mapLiveLoad.clear();
    const CString text = PrintedText([&] { body.m_vecAxis[1].Print(); });
    EXPECT_EQ(text, Printed({"<支座分项效应 >\n", "<组合 名称=\"有利\" 工况总数=\"0\">\n", "</组合>\n",
                             "<组合 名称=\"不利\" 工况总数=\"0\">\n", "</组合>\n", "</支座分项效应>\n",
                             "<活载分项效应>\n", "</活载分项效应>\n", "<计算结果>\n", "<有利组合 名称=\"有利\">\n",
                             "<最大弯矩>  1.000000</最大弯矩>\n", "<最小弯矩>  3.000000</最小弯矩>\n",
                             "</有利组合>\n", "<不利组合 名称=\"不利\">\n", "<最大弯矩>  2.000000</最大弯矩>\n",
                             "<最小弯矩>  4.000000</最小弯矩>\n", "</不利组合>\n",
                             "<安全系数> 75.000000</安全系数>\n", "</计算结果>\n"}));

    const CString all = PrintedText([&] { body.Print(); });
    EXPECT_NE(all.Find("<倾覆轴 Name=\"A1\" N1=\"7\" N2=\"8\" Type=\"左侧支座\">\n"), -1);
    EXPECT_NE(all.Find("<倾覆轴 Name=\"A1\" N1=\"7\" N2=\"8\" Type=\"右侧支座\">\n"), -1);
    EXPECT_NE(all.Find("<工况 Name=\"恒载\">\n\n<支座 ID=\"7\">\n\n<xc>1.000000</xc>\n"), -1);
    EXPECT_NE(all.Find("<活载 Name=\"汽车\">\n\n<最大弯矩>900.000000</最大弯矩>\n"), -1);
}

}  // namespace
