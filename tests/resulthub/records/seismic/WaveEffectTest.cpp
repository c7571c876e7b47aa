#include <gtest/gtest.h>

#include <vector>

#include "platform/shapes/CVnMatrix.h"
#include "resulthub/records/seismic/SeismicEffectRecords.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/NodeEffect.h"
#include "resulthub/results/forces/Displace.h"
#include "resulthub/results/forces/Force.h"

namespace {

using Rows = std::vector<VnData::EffectVector>;

constexpr int kWaveMy = 4;

TEST(WaveEffect, ATieReplacesAForceRowButNotADisplacementRow) {
    VnData::Force first, second;
    first[kWaveMy] = 5;
    second[kWaveMy] = 5;
    second[0] = 1;
    VnData::WEffect forces;
    forces.UpdateForce(first);
    forces.UpdateForce(second);
    EXPECT_EQ(forces.m_MaxMatrix(kWaveMy, 0), 1.0);

    VnData::Displace a, b;
    a[kWaveMy] = 5;
    b[kWaveMy] = 5;
    b[0] = 1;
    VnData::WEffect displaces;
    displaces.UpdateDisplace(a);
    displaces.UpdateDisplace(b);
    EXPECT_EQ(displaces.m_MaxMatrix(kWaveMy, kWaveMy), 5.0);
    EXPECT_EQ(displaces.m_MaxMatrix(kWaveMy, 0), 0.0);

    VnData::Force negative;
    negative[kWaveMy] = -2;
    forces.UpdateForce(negative);
    EXPECT_EQ(forces.m_MinMatrix(kWaveMy, kWaveMy), -2.0);
    EXPECT_EQ(forces.m_MaxMatrix(kWaveMy, kWaveMy), 5.0);
}

TEST(WaveEffect, TheExtremeTicksGiveTheirWholeStates) {
    VnData::WaveEffect wave;
    wave.m_nComponentCount = 2;
    VnData::EffectVector row;
    wave.Update_Max_Min();
    EXPECT_EQ(wave.m_Effect.m_vecMax, (Rows{{}, {}}));  // no ticks yet

    wave.AddEffect(3, {3, 7});
    wave.AddEffect(1, {1, 5});
    wave.AddEffect(2, {3, -2});
    EXPECT_FALSE(wave.GetEffect(9, row));
    ASSERT_TRUE(wave.GetEffect(2, row));
    EXPECT_EQ(row, (VnData::EffectVector{3, -2}));

    wave.Update_Max_Min();
    // N is 3 first at tick 2; Qy largest at tick 3, smallest at tick 2.
    EXPECT_EQ(wave.m_Effect.m_vecMax, (Rows{{3, -2}, {3, 7}}));
    EXPECT_EQ(wave.m_Effect.m_vecMin, (Rows{{1, 5}, {3, -2}}));
}

TEST(WaveEffect, SeveralWavesCombineByTheExtremeOrTheAverage) {
    VnData::MultiWaveEffect waves;
    waves.m_nComponentCount = 2;
    VnData::WEffect first, second;
    first.m_vecMax = {{4, 1}, {0, 6}};
    first.m_vecMin = {{-2, 0}, {1, -3}};
    second.m_vecMax = {{5, 2}, {1, 3}};
    second.m_vecMin = {{-1, 1}, {2, -4}};
    waves.m_vecWave = {first, second};

    waves.Update(true);
    EXPECT_EQ(waves.m_Effect.m_vecMax, (Rows{{5, 2}, {0, 6}}));
    EXPECT_EQ(waves.m_Effect.m_vecMin, (Rows{{-2, 0}, {2, -4}}));

    waves.Update(false);
    EXPECT_EQ(waves.m_Effect.m_vecMax, (Rows{{4.5, 1.5}, {0.5, 4.5}}));
    EXPECT_EQ(waves.m_Effect.m_vecMin, (Rows{{-1.5, 0.5}, {1.5, -3.5}}));
}

TEST(WaveEffect, AnotherWavesMatricesAreEnvelopedRowByRow) {
    VnData::MultiWaveEffect waves;
    VnData::WaveEffect wave;
    wave.m_Effect.m_MaxMatrix = CVnMatrix(2, 2);
    wave.m_Effect.m_MaxMatrix.SetRow(0, std::vector<double>{4, 9});
    wave.m_Effect.m_MinMatrix = CVnMatrix(2, 2);
    waves.Update(wave);  // empty: takes the other's
    EXPECT_EQ(waves.m_Effect.m_MaxMatrix, wave.m_Effect.m_MaxMatrix);

    VnData::WaveEffect other;
    other.m_Effect.m_MaxMatrix = CVnMatrix(2, 2);
    other.m_Effect.m_MaxMatrix.SetRow(0, std::vector<double>{4, 1});   // a tie on (0, 0) replaces
    other.m_Effect.m_MaxMatrix.SetRow(1, std::vector<double>{7, -1});  // -1 < 0 keeps
    other.m_Effect.m_MinMatrix = CVnMatrix(2, 2);
    other.m_Effect.m_MinMatrix.SetRow(1, std::vector<double>{3, -6});
    waves.Update(other);
    EXPECT_EQ(waves.m_Effect.m_MaxMatrix(0, 1), 1.0);
    EXPECT_EQ(waves.m_Effect.m_MaxMatrix(1, 0), 0.0);
    EXPECT_EQ(waves.m_Effect.m_MinMatrix(1, 0), 3.0);

    VnData::WaveEffect wider;
    wider.m_Effect.m_MaxMatrix = CVnMatrix(3, 3);
    wider.m_Effect.m_MaxMatrix(0, 0) = 50;
    waves.Update(wider);
    EXPECT_EQ(waves.m_Effect.m_MaxMatrix.GetRowCount(), 2);
}

TEST(WaveEffect, TheExtremesBecomeAnEffectOrAreCopiedAsTheyStand) {
    VnData::WEffect effect;
    effect.m_vecMax = {{4, 1}, {0, 6}};
    effect.m_vecMin = {{-2, 0}, {1, -3}};
    VnData::ElementEffect element;
    effect.ToEffect(false, element);
    EXPECT_EQ(element.IsSimpleEffect(), 0);
    EXPECT_EQ(element.m_matRight[1](1, 1), 6.0);
    EXPECT_EQ(element.m_matRight[0](0, 0), -2.0);
    VnData::NodeEffect node;
    effect.ToEffect(node);
    EXPECT_EQ(node.m_matEffect[1](0, 1), 1.0);
    EXPECT_EQ(node.m_matEffect[0](1, 1), -3.0);

    effect.m_MaxMatrix = CVnMatrix(1, 1);
    effect.m_MaxMatrix(0, 0) = 8;
    effect.TestToEffect(true, element);
    EXPECT_EQ(element.m_matLeft[1], effect.m_MaxMatrix);
    effect.TestToEffect(node);
    EXPECT_EQ(node.m_matEffect[1], effect.m_MaxMatrix);
}

}  // namespace
