#include <gtest/gtest.h>

#include <vector>

#include "resulthub/calcitems/VnCombItem.h"
#include "resulthub/records/effects/VnAdjustEffect.h"

namespace {

using VnData::VnAdjustIncreEffect;
using VnData::VnAdjustIncreEleEffects;

// An increment of the stage whose total-prestress N at the left end of its
// maximum and cable-adjustment uz at the right end of its minimum are given.
VnAdjustIncreEffect Increment(unsigned int stage, double axial, double sag) {
    VnAdjustIncreEffect increment;
    increment.m_nStage = stage;
    increment.m_Force.m_Total.first.m_dValue[0] = axial;
    increment.m_Displace.m_Cable.second[2] = sag;
    return increment;
}

struct StageValues {
    unsigned int stage;
    double axial;
    double sag;
};

std::vector<StageValues> ValuesOf(const VnAdjustIncreEleEffects& effects) {
    std::vector<StageValues> values;
    for (const VnAdjustIncreEffect& increment : effects.m_setEffect) {
        values.push_back({increment.m_nStage, increment.m_Force.m_Total.first.m_dValue[0],
                          increment.m_Displace.m_Cable.second[2]});
    }
    return values;
}

TEST(AdjustEffect, MergingIncrementsAddsThoseOfOneStageAndCopiesTheOthers) {
    VnAdjustIncreEleEffects held;
    held.m_setEffect = {Increment(5, 100.0, -0.002), Increment(7, 30.0, 0.0)};
    VnAdjustIncreEleEffects added;
    added.m_setEffect = {Increment(2, 10.0, -0.001), Increment(5, 50.0, -0.003)};
    held += added;

    const std::vector<StageValues> merged = ValuesOf(held);
    ASSERT_EQ(merged.size(), 3u);
    const StageValues expected[] = {{2, 10.0, -0.001}, {5, 150.0, -0.005}, {7, 30.0, 0.0}};
    for (std::size_t i = 0; i < merged.size(); ++i) {
        EXPECT_EQ(merged[i].stage, expected[i].stage) << i;
        EXPECT_DOUBLE_EQ(merged[i].axial, expected[i].axial) << i;
        EXPECT_DOUBLE_EQ(merged[i].sag, expected[i].sag) << i;
    }
    EXPECT_EQ(ValuesOf(added).size(), 2u);  // the merged record is not touched
    EXPECT_DOUBLE_EQ(ValuesOf(added)[1].axial, 50.0);
}

TEST(AdjustEffect, AStageIncrementAddsEveryPropertyAndKeepsItsStage) {
    VnAdjustIncreEffect increment = Increment(3, 1.0, 0.0);
    VnAdjustIncreEffect other = Increment(9, 2.0, 0.5);
    other.m_Force.m_Primary.second.m_dValue[4] = 7.0;
    other.m_Force.m_Secondary.first.m_dValue[5] = -1.0;
    other.m_Force.m_Cable.second.m_dValue[1] = 4.0;
    increment += other;
    EXPECT_EQ(increment.m_nStage, 3u);
    EXPECT_EQ(increment.m_Force.m_Total.first.m_dValue[0], 3.0);
    EXPECT_EQ(increment.m_Force.m_Primary.second.m_dValue[4], 7.0);
    EXPECT_EQ(increment.m_Force.m_Secondary.first.m_dValue[5], -1.0);
    EXPECT_EQ(increment.m_Force.m_Cable.second.m_dValue[1], 4.0);
    EXPECT_EQ(increment.m_Displace.m_Cable.second[2], 0.5);
}

TEST(AdjustEffect, InitialResultsAreMadeOnceAnIdIsAskedFor) {
    VnData::VnAdjustInitialEleResults results;
    VnData::VnAdjustInitialEleResults::InitialResult& made = results.GetData(-4);
    EXPECT_EQ(results.m_mapElement.size(), 1u);
    EXPECT_EQ(made.m_Force, VnData::ForcePair());
    made.m_Force.first.m_dValue[0] = 12.0;
    VnData::VnAdjustInitialEleResults::InitialResult& again = results.GetData(-4);
    EXPECT_EQ(&again, &made);
    EXPECT_EQ(again.m_Force.first.m_dValue[0], 12.0);
    EXPECT_EQ(results.m_mapElement.size(), 1u);
}

TEST(AdjustEffect, ADefaultCombinationItemAsksForInternalForcesOnly) {
    const Vn::VnCombItem item;
    const int flags[] = {item.m_nDisplace, item.m_nForce,       item.m_nSupport,      item.m_nStress,
                         item.m_nMainStress, item.m_nFatigueOnly, item.m_nSubSectForce, item.m_nLengthShear};
    const int expected[] = {0, 1, 0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(flags[i], expected[i]) << i;
    EXPECT_TRUE(item.m_strName.IsEmpty());
}

}  // namespace
