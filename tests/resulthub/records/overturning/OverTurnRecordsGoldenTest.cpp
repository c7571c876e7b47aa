// The block forms of the overturning records (an axis's supports, live-load
// moments and result, a body's axes, a pier's supports and a body's check
// with the blocks that hold them), against the files written by the code
// before their fields were tables: result files written before must read
// back into the same records, and a block cut short must fail the block.
#include <string>

#include <gtest/gtest.h>

#include "resulthub/records/overturning/OverTurnAxisRecords.h"
#include "resulthub/records/overturning/OverTurnCheckRecords.h"
#include "resulthub/records/overturning/VnLiveLoadOverTurnRst.h"
#include "resulthub/records/overturning/VnOverTurnCheckRes.h"
#include "resulthub/records/overturning/VnOverTurnStageRst.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using namespace VnData;

template <class Record>
Record ExpectGoldenBlock(const std::string& name, const Record& filled) {
    return golden_files::ExpectResultBlockGolden("results-overturning/" + name + ".block", filled);
}

// Distinct values, each field its own.
double Value(int field) { return 3000.5 + field * 1.25; }

VnOverTurnSupport Support(int offset) {
    VnOverTurnSupport support;
    support.m_dX = Value(offset);
    support.m_dY = Value(offset + 1);
    support.m_nSupportID = static_cast<unsigned>(offset + 2);
    support.m_dL = Value(offset + 3);
    support.m_dV = Value(offset + 4);
    support.m_dM = Value(offset + 5);
    return support;
}

VnOverAxisRst Axis(int offset) {
    VnOverAxisRst axis;
    axis.m_mapFavourable["恒载"].m_vecSupport = {Support(offset), Support(offset + 10)};
    axis.m_mapUnfavourable["汽车"].m_vecSupport = {Support(offset + 20)};
    axis.m_mapUnfavourable["人群"];
    axis.m_LiveLoad.m_strName = "活载";
    axis.m_LiveLoad.m_mapLiveLoad["车道荷载"] = {Value(offset + 30), Value(offset + 31)};
    axis.m_nAxisIndex = 0;  // not stored: reads back as 0
    axis.m_dFavourableMax = Value(offset + 32);
    axis.m_dUnfavourableMax = Value(offset + 33);
    axis.m_dFavourableMin = Value(offset + 34);
    axis.m_dUnfavourableMin = Value(offset + 35);
    axis.m_dSafety = Value(offset + 36);
    axis.m_strAxisName = "轴线1";
    axis.m_nN1 = 7;
    axis.m_nN2 = 8;
    axis.m_strFavourableComb = "有利";
    axis.m_strUnfavourableComb = "不利";
    axis.m_nSide = -1;
    return axis;
}

VnSingleSupport SingleSupport(int offset) {
    VnSingleSupport support;
    support.m_strName = "L1";
    support.m_bElasticLink = 1;
    support.m_nSupportID = -offset;
    support.m_dLever = {Value(offset), Value(offset + 1)};
    support.m_mapDeadForce["结构重力"] = Value(offset + 2);
    support.m_mapLiveForce[11] = Value(offset + 3);
    support.m_mapStableForce[11] = Value(offset + 4);
    support.m_mapStableForce[12] = Value(offset + 5);
    support.m_mapOverturnForce[0][11] = Value(offset + 6);
    support.m_mapOverturnForce[1][12] = Value(offset + 7);
    support.m_mapConcurrentLever[11] = Value(offset + 8);
    support.m_mapNamedForce["Tk"][11] = Value(offset + 9);
    support.m_mapNamedForce["Tk"][13] = Value(offset + 10);
    support.m_mapNamedForce["Tq"];
    return support;
}

VnOverTurnCheckResOne CheckedBody(int offset) {
    VnOverTurnCheckResOne body;
    body.m_strBodyName = "第一联";
    body.m_mapResult[0][3] = {};
    body.m_mapResult[0][3].m_dFactor = Value(offset);
    body.m_mapResult[0][3].m_dStable = Value(offset + 1);
    body.m_mapResult[0][3].m_dOverturn = Value(offset + 2);
    body.m_mapResult[1][-4].m_dFactor = Value(offset + 3);
    VnPier pier;
    pier.m_strName = "1号墩";
    pier.m_vecSupport = {SingleSupport(offset + 10), SingleSupport(offset + 30)};
    body.m_vecPier = {pier, VnPier()};
    body.m_mapNamedForce["Tk"][2][5] = Value(offset + 4);
    body.m_mapNamedForce["Tk"][2][6] = Value(offset + 5);
    body.m_mapNamedForce["Tq"][1];
    return body;
}

TEST(OverTurnRecordsGolden, AnAxisAndABodysAxesReadBack) {
    const VnOverAxisRst axis = Axis(0);
    const VnOverAxisRst axisBack = ExpectGoldenBlock("axis", axis);
    VnOverTurnRst body;
    body.m_vecAxis = {Axis(100), Axis(200)};
    ExpectGoldenBlock("axes", body);
    if (golden_files::Writing()) return;
    EXPECT_EQ(axisBack.m_nN2, 8u);
    EXPECT_EQ(axisBack.m_nSide, -1);
    EXPECT_EQ(axisBack.m_strUnfavourableComb, CString("不利"));
    EXPECT_EQ(axisBack.m_LiveLoad.m_mapLiveLoad.at("车道荷载").m_dMin, Value(31));
    // The axis index is not stored: an axis read back starts at the first.
    VnOverAxisRst held;
    held.m_nAxisIndex = 3;
    CVnBlockFile file = BlockFileOf(BlockOf(axis));
    ASSERT_TRUE(held.Read(&file));
    EXPECT_EQ(held.m_nAxisIndex, 0);
}

// A body read again holds only the axes and supports its block holds: an
// axis the body held before keeps none of its cases.
TEST(OverTurnRecordsGolden, ABodyReadAgainHoldsOnlyWhatItsBlockHolds) {
    if (golden_files::Writing()) GTEST_SKIP();
    VnOverTurnRst held;
    held.m_vecAxis = {Axis(300)};
    held.m_vecAxis[0].m_mapFavourable["旧工况"].m_vecSupport = {Support(400)};
    CVnBlockFile file = BlockFileOf(golden_files::Golden("results-overturning/axes.block"));
    ASSERT_TRUE(held.Read(&file));
    ASSERT_EQ(held.m_vecAxis.size(), 2u);
    EXPECT_EQ(held.m_vecAxis[0].m_mapFavourable.count("旧工况"), 0u);
    EXPECT_TRUE(BlockOf(held) == golden_files::Golden("results-overturning/axes.block"));
}

TEST(OverTurnRecordsGolden, ASupportAPierAndACheckedBodyReadBack) {
    const VnSingleSupport support = SingleSupport(0);
    const VnSingleSupport supportBack = ExpectGoldenBlock("support", support);
    const VnOverTurnCheckResOne body = CheckedBody(0);
    const VnOverTurnCheckResOne bodyBack = ExpectGoldenBlock("checkedbody", body);
    if (golden_files::Writing()) return;
    EXPECT_EQ(supportBack.m_mapNamedForce, support.m_mapNamedForce);
    EXPECT_EQ(supportBack.m_mapOverturnForce, support.m_mapOverturnForce);
    EXPECT_EQ(supportBack.m_dLever, support.m_dLever);
    EXPECT_EQ(bodyBack.m_mapNamedForce, body.m_mapNamedForce);
    EXPECT_EQ(bodyBack.m_mapResult[0].at(3).m_dOverturn, Value(2));
    ASSERT_EQ(bodyBack.m_vecPier.size(), 2u);
    EXPECT_EQ(bodyBack.m_vecPier[0].m_vecSupport.at(1).m_mapDeadForce,
              body.m_vecPier[0].m_vecSupport[1].m_mapDeadForce);
}

TEST(OverTurnRecordsGolden, TheBlocksOfAStageReadBack) {
    VnOverTurnCheckRes checks;
    checks.m_vecBody = {CheckedBody(0), VnOverTurnCheckResOne()};
    ExpectGoldenBlock("checks", checks);
    VnLiveLoadOverTurnRst live;
    live.m_vecBody.resize(2);
    live.m_vecBody[0].m_strName = "第一联";
    live.m_vecBody[0].m_mapLiveLoad["车道荷载"] = {Value(1), Value(2)};
    ExpectGoldenBlock("liveload", live);
    VnOverTurnStageRst stage;
    stage.m_mapBody["第一联"].m_vecAxis = {Axis(0)};
    stage.m_mapBody["第二联"];
    ExpectGoldenBlock("stage", stage);
}

}  // namespace
