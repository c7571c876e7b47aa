#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "resulthub/records/seismic/SeismicEffectRecords.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/NodeEffect.h"
#include "resulthub/results/forces/Force.h"

namespace {

constexpr int kMy = 4;

VnData::Force ForceWith(int component, double value) {
    VnData::Force force;
    force[component] = value;
    return force;
}

// X My 300 and Y My 400, no Z.
VnData::MultiDirectEffect MomentsOfXAndY() {
    VnData::MultiDirectEffect effect;
    effect.SetForce(0, ForceWith(kMy, 300));
    effect.SetForce(1, ForceWith(kMy, 400));
    return effect;
}

TEST(MultiDirectEffect, CombinesTheDirectionsByTheChosenMethod) {
    struct Case {
        int method;
        int mode;
        double extreme;  // the governing My of row 4
    };
    // SRSS sqrt(300² + 400²) = 500; percentage 400 + 0.3 × 300 = 490; the
    // X-with-Z variant sees 300 alone, the Y-with-Z one 400.
    const std::array<Case, 4> cases{{{0, 2, 500}, {1, 2, 490}, {0, 0, 300}, {0, 1, 400}}};
    for (const Case& c : cases) {
        VnData::MultiDirectEffect effect = MomentsOfXAndY();
        effect.UpdateMultiDirection(c.method, 0, c.mode);
        const auto mode = static_cast<std::size_t>(c.mode);
        ASSERT_EQ(effect.m_vecCombMax[mode].size(), 6u) << c.method << "/" << c.mode;
        EXPECT_NEAR(effect.m_vecCombMax[mode][kMy][kMy], c.extreme, 1e-9) << c.method << "/" << c.mode;
        EXPECT_NEAR(effect.m_vecCombMin[mode][kMy][kMy], -c.extreme, 1e-9) << c.method << "/" << c.mode;
    }
}

TEST(MultiDirectEffect, KeepSignZeroMakesMaximaPositiveAndMinimaNegative) {
    VnData::MultiDirectEffect effect;
    effect.SetForce(0, ForceWith(kMy, 300));
    VnData::Force y = ForceWith(kMy, 400);
    y[0] = -20;
    effect.SetForce(1, y);
    // Percentage rule, row 4 at its maximum: 400 + 0.3 × 300 = 490 with
    // N = -20; at its minimum -490 with N = +20.
    effect.UpdateMultiDirection(1, 1, 2);
    EXPECT_NEAR(effect.m_vecCombMax[2][kMy][0], -20, 1e-9);
    EXPECT_NEAR(effect.m_vecCombMin[2][kMy][0], 20, 1e-9);
    effect.UpdateMultiDirection(1, 0, 2);
    EXPECT_NEAR(effect.m_vecCombMax[2][kMy][0], 20, 1e-9);
    EXPECT_NEAR(effect.m_vecCombMin[2][kMy][0], -20, 1e-9);

    effect.UpdateMultiDirection(0, 0, 3);  // no such variant
    EXPECT_TRUE(effect.m_vecCombMax[0].empty());
}

TEST(MultiDirectEffect, TheCounteractionMovesXTowardsZeroNeverAcross) {
    struct Case {
        double x, counteract, expected;
    };
    const std::array<Case, 7> cases{
        {{5, -3, 2}, {5, 7, 0}, {-5, 3, -2}, {-2, 3, 0}, {8, -5, 3}, {-2, 6, 0}, {0, 4, 0}}};
    for (const Case& c : cases) {
        VnData::MultiDirectEffect effect;
        effect.SetForce(0, ForceWith(kMy, c.x));
        effect.SetForce(3, ForceWith(kMy, c.counteract));
        effect.UpdateCounteract();
        EXPECT_EQ(effect.GetEffect(0, kMy), c.expected) << c.x << " by " << c.counteract;
        EXPECT_EQ(effect.GetEffect(3, kMy), 0.0);  // the counteraction is not readable
    }
}

TEST(MultiDirectEffect, TurnsTheCombinedRowsIntoElementAndNodeEffects) {
    VnData::MultiDirectEffect effect = MomentsOfXAndY();
    for (int mode = 0; mode <= 2; ++mode) effect.UpdateMultiDirection(0, 0, mode);

    VnData::ElementEffect element;
    effect.ToEffect(true, false, element);
    EXPECT_EQ(element.IsSimpleEffect(), 0);
    EXPECT_NEAR(element.m_matRight[1](kMy, kMy), 500, 1e-9);
    EXPECT_NEAR(element.m_matRight[0](kMy, kMy), -500, 1e-9);
    EXPECT_EQ(element.m_matLeft[1](kMy, kMy), 0.0);

    // Not combined: the envelope of 300 (X with Z) and 400 (Y with Z).
    effect.ToEffect(false, true, element);
    EXPECT_NEAR(element.m_matLeft[1](kMy, kMy), 400, 1e-9);
    EXPECT_NEAR(element.m_matLeft[0](kMy, kMy), -400, 1e-9);

    VnData::NodeEffect node;
    effect.ToEffect(true, node);
    EXPECT_EQ(node.IsSimpleEffect(), 0);
    EXPECT_NEAR(node.m_matEffect[1](kMy, kMy), 500, 1e-9);
    effect.ToEffect(false, node);
    EXPECT_NEAR(node.m_matEffect[0](kMy, kMy), -400, 1e-9);
}

TEST(MultiDirectEffect, OnlyTheRowsPresentBecomeTheEffect) {
    VnData::MultiDirectEffect effect;
    const std::vector<double> row{1, 2, 3, 4, 5, 6};
    effect.m_vecCombMax[2] = {row, row};
    effect.m_vecCombMin[2] = {row};
    VnData::ElementEffect element;
    effect.ToEffect(true, true, element);
    EXPECT_EQ(element.m_matLeft[1](1, 5), 6.0);
    EXPECT_EQ(element.m_matLeft[1](2, 5), 0.0);
    EXPECT_EQ(element.m_matLeft[0](0, 0), 1.0);
    EXPECT_EQ(element.m_matLeft[0](1, 0), 0.0);
    VnData::NodeEffect node;
    effect.ToEffect(true, node);
    EXPECT_EQ(node.m_matEffect[1](1, 2), 3.0);
    EXPECT_EQ(node.m_matEffect[1](5, 2), 0.0);
}

}  // namespace
