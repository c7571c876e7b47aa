#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "modelkeeper/TraceCapture.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/stresses/CrackStressOption.h"
#include "resulthub/records/stresses/SteelPlateEnvelopStress.h"
#include "resulthub/records/steel/SteelStageRes.h"
#include "resulthub/records/stresses/VnSubStageCrackStress.h"
#include "support/bytes/BlockBytes.h"

namespace {

using namespace VnData;

TEST(CrackStressRecords, DefaultsMeanNothingSetYet) {
    const VnPointCrackStress point;
    EXPECT_EQ(point.m_nPartID, 1);
    EXPECT_EQ(point.m_bAbove, 1);
    EXPECT_EQ(point.m_dMinStress, 0.0);
    EXPECT_EQ(point.m_dMaxStress, 0.0);
    EXPECT_EQ(point.m_dHeight, 0.0);
    EXPECT_EQ(point.m_nMatType, 0u);
    EXPECT_TRUE(point.m_strName.IsEmpty());

    CrackStressOption option;
    EXPECT_EQ(option.m_nState, -1);
    EXPECT_TRUE(option.m_mapPointStress.empty());
    EXPECT_EQ(option.m_nGuiFan, 0);
    EXPECT_EQ(option.m_dSafetyFactor, 0.0);
    EXPECT_EQ(option.m_nReserved, 0);
    EXPECT_EQ(option.m_nCheckMethod, 0);
    EXPECT_EQ(option.m_PierOption.m_dK, 1.0);
    CRStress stress{7.0, 8.0, true};
    EXPECT_FALSE(option.GetStress(3, stress));
    EXPECT_EQ(stress, (CRStress{7.0, 8.0, true}));  // untouched
    option.m_mapPointStress[3].m_dStress = -2.5;
    ASSERT_TRUE(option.GetStress(3, stress));
    EXPECT_EQ(stress, (CRStress{-2.5, 0.0, false}));

    VnEnvelopCrackStress envelope;
    EXPECT_FALSE(envelope.IsValid());
    envelope.m_nStage = 0;
    EXPECT_TRUE(envelope.IsValid());
}

TEST(CrackStressRecords, TheBlockCopiesEveryLevel) {
    std::unique_ptr<CVnDataBlock> created(CVnBlockObjectManager::Inst().Create("VnSubStageCrackStress"));
    auto* block = dynamic_cast<VnSubStageCrackStress*>(created.get());
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->m_mapComb.empty());
    VnPointCrackStress point;
    point.m_strName = "P1";
    point.m_dMaxStress = 3.5;
    block->m_mapComb["C1"].m_mapElement[4].m_Right.m_vecPoint.push_back(point);

    VnSubStageCrackStress copy = *block;
    CString type;
    copy.GetDataType(type);
    EXPECT_EQ(type, "VnSubStageCrackStress");
    EXPECT_EQ(copy.m_mapComb, block->m_mapComb);
    copy.m_mapComb["C1"].m_mapElement[4].m_Right.m_vecPoint[0].m_strName = "P2";
    EXPECT_EQ(block->m_mapComb["C1"].m_mapElement[4].m_Right.m_vecPoint[0].m_strName, "P1");
}

TEST(SteelRecords, DefaultsAndValidity) {
    const SteelPlateStress plate;
    const double* values = &plate.m_dLeading[0];
    static_assert(sizeof(SteelPlateStress) == 10 * sizeof(double));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(values[i], 0.0) << i;
    EXPECT_EQ(SteelPointStress(), (SteelPointStress{0, 0, 0, 0, 0, 0, 0, 0, 0}));

    EXPECT_EQ(TransRibGap().m_dGap, 0.0);
    EXPECT_EQ(TransRibGap().m_dMaxGap, 1.0);
    EXPECT_EQ(TransRibGap().GetScale(), 0.0);

    const SteelPlateEnvelopStress envelope;
    EXPECT_EQ(envelope.m_nTag, 1);
    EXPECT_EQ(envelope.m_nIndex, -1);
    EXPECT_EQ(SteelPlateEnvelopStress(2).m_nStressType, 2);
    EXPECT_EQ(SteelPlateEnvelopStress(2).m_nTag, 0);

    SteelSectRes sect;
    EXPECT_EQ(sect.m_nWebCheckForm, 1);
    EXPECT_FALSE(sect.IsValid());
    SteelStageRes stage;
    EXPECT_FALSE(stage.IsDataValid());
    EXPECT_EQ(stage.m_pCombStress, nullptr);
    stage.m_mapStruct[1].m_mapElement[3];  // an element without stresses
    EXPECT_FALSE(stage.IsDataValid());
    stage.m_mapStruct[11].m_mapElement[3].m_resRight.m_mapPointStress["上翼缘"].m_dShear = 40.0;
    EXPECT_TRUE(stage.m_mapStruct[11].m_mapElement[3].IsValid());
    EXPECT_TRUE(stage.IsDataValid());

    SteelStageRes copy = stage;
    copy.m_mapStruct[11].m_mapElement[3].m_resRight.m_mapPointStress["上翼缘"].m_dShear = 0.0;
    EXPECT_EQ(stage.m_mapStruct[11].m_mapElement[3].m_resRight.m_mapPointStress["上翼缘"].m_dShear, 40.0);
}

// Sorted, the checks give the governing entry first.
TEST(SteelRecords, OrderingsPutTheGoverningEntryFirst) {
    std::vector<TransRibGap> gaps = {{0.8, 1.0}, {0.0, 0.0}, {1.2, 1.0}};
    std::sort(gaps.begin(), gaps.end());
    EXPECT_EQ(gaps[0].GetScale(), 1.2);
    EXPECT_EQ(gaps[1].GetScale(), 0.8);
    // An unchecked spacing (0 of 0) has scale 0, not NaN, and orders last.
    EXPECT_EQ(gaps[2].GetScale(), 0.0);

    std::vector<WebThickness> webs = {{12, 10, 1.2}, {8, 10, 0.8}};
    std::sort(webs.begin(), webs.end());
    EXPECT_EQ(webs[0].m_dRatio, 0.8);

    SteelPlateEnvelopStress ten, twenty;
    ten.m_bByValue = twenty.m_bByValue = true;
    ten.m_dValue = 10.0;
    twenty.m_dValue = 20.0;
    EXPECT_TRUE(ten < twenty);
    EXPECT_FALSE(twenty < ten);

    // By ratio: the first detail value over the value.
    SteelPlateEnvelopStress half, quarter, unset, bare;
    half.m_dValue = 20.0;
    half.m_vecExtra = {10.0, 3.0};
    quarter.m_dValue = 40.0;
    quarter.m_vecExtra = {10.0};
    unset.m_vecExtra = {0.0};  // 0 of 0
    bare.m_dValue = 5.0;       // no details at all
    EXPECT_TRUE(quarter < half);
    EXPECT_FALSE(half < quarter);
    EXPECT_EQ(unset.GetDetailRatio(), 0.0);
    EXPECT_EQ(bare.GetDetailRatio(), 0.0);
    EXPECT_FALSE(std::isnan(unset.GetDetailRatio()));
    EXPECT_TRUE(unset < quarter);
    EXPECT_FALSE(unset < bare);
    EXPECT_FALSE(bare < unset);
}

}  // namespace
