#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/RecordTestSupport.h"
#include "modelkeeper/TraceCapture.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/steel/StageTendonResult.h"
#include "resulthub/records/steel/TendonProp.h"
#include "resulthub/records/steel/TendonStageRst.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "support/bytes/BlockBytes.h"
#include "support/TempFolder.h"

namespace {

using VnData::SectionForce;
using VnData::StageTendonResult;
using VnData::TdBeamEffect;

StageTendonResult Filled() {
    StageTendonResult block;
    block.m_nReserved = 4;
    VnData::TendonStRst& tendon = block.m_mapTendon[1];
    tendon.m_vecDistance = {0.0, 5.0, 10.0};
    tendon.m_loss.m_vecLoss1 = {12.0};
    tendon.m_status.m_sigmaP0 = {1395.0, 1380.0};
    block.m_mapElement[2].m_LeftForce.m_dValue[0] = -1500.0;
    block.m_mapElement[2].m_mapShearLoad[1][1] = 3.0;
    block.m_mapSubSectInitForce[2][1].first.m_dValue[5] = 8.0;
    block.m_mapLayerShears["主梁"].m_mapNode[3].m_mapShear[0] = {60.0, 1.0};
    return block;
}

TEST(TendonRecords, NewRecordsAreEmptyAndTheirCopiesOwnEveryList) {
    const VnData::TendonStRst tendon;
    EXPECT_TRUE(tendon.m_vecDistance.empty() && tendon.m_loss.m_vecLoss6.empty() && tendon.m_status.m_sigmaP0.empty());
    EXPECT_EQ(TdBeamEffect(), TdBeamEffect{});
    EXPECT_EQ(VnData::TendonProp().m_dTensionStage, 0.0);

    const StageTendonResult source = Filled();
    StageTendonResult copy = source;
    EXPECT_EQ(copy.m_nReserved, 4);
    EXPECT_EQ(copy.m_mapTendon, source.m_mapTendon);
    EXPECT_EQ(copy.m_mapTendon[1].m_vecDistance.size(), 3u);  // longer than its loss lists
    EXPECT_EQ(copy.m_mapTendon[1].m_status.m_sigmaP0.size(), 2u);
    copy.m_mapTendon[1].m_vecDistance.clear();
    copy.m_mapElement[2].m_mapShearLoad[1][1] = 0.0;
    copy.m_mapSubSectInitForce[2].clear();
    copy.m_mapLayerShears["主梁"].m_mapNode.clear();
    EXPECT_EQ(source.m_mapTendon.at(1).m_vecDistance.size(), 3u);
    EXPECT_EQ(source.m_mapElement.at(2).m_mapShearLoad[1].at(1), 3.0);
    EXPECT_EQ(source.m_mapSubSectInitForce.at(2).size(), 1u);
    EXPECT_EQ(source.GetLayerShear("主梁", 3, 1), 60.0);

    VnData::TendonStageRst stresses;
    stresses.m_mapElement[6].m_mapLeft[1] = {1395.0, 1200.0};
    VnData::TendonStageRst stressCopy;
    stressCopy = stresses;
    stressCopy.m_mapElement[6].m_mapLeft[1].pe = 0.0;
    EXPECT_EQ(stresses.m_mapElement[6].m_mapLeft[1].pe, 1200.0);
}

TEST(TendonRecords, LayerShearOfAnAbsentComponentIsZeroAndAddsNothing) {
    const StageTendonResult block = Filled();
    EXPECT_EQ(block.GetLayerShear("主梁", 3, 1), 60.0);
    EXPECT_EQ(block.GetLayerShear("主梁", 3, 2), 0.0);
    EXPECT_EQ(block.GetLayerShear("主梁", 4, 1), 0.0);
    EXPECT_EQ(block.GetLayerShear("桥面板", 3, 1), 0.0);
    EXPECT_EQ(block.m_mapLayerShears.size(), 1u);

    // Read as any element force collection: the tendon forces of the ends.
    const VnData::_IEffectCollection& collection = block;
    VnData::ForcePair pair;
    ASSERT_TRUE(collection.GetElementForce(2, pair));
    EXPECT_EQ(pair.first.m_dValue[0], -1500.0);
    EXPECT_EQ(pair.second, VnData::Force());
    pair.first.m_dValue[1] = 7.0;
    EXPECT_FALSE(collection.GetElementForce(3, pair));
    EXPECT_EQ(pair.first.m_dValue[1], 7.0);
}

// The report of a sub-section against the shear loads its element holds
// under the sub-section's id.
TEST(TendonRecords, SectionReportTakesTheBeamEffectsShearLoads) {
    TdBeamEffect effect;
    effect.m_mapShearLoad[0][2] = 1.5;
    effect.m_mapShearLoad[1][2] = -2.5;
    SectionForce section;
    section.m_nID = 2;
    section.m_vecForces.resize(2);
    section.m_vecForces[0].From(1, 2, 3, 4, 5, 6, 7, 8);
    section.m_vecForces[1].From(9, 9, 9, 9, 9, 9, 9, 9);
    const char* title =
        "SECT:                    N                   Qy                   Qz                    T                   My"
        "                   Mz             层间剪力         剪力分布集度\n";
    const char* left =
        "   L:         1.000000E+00         0.000000E+00         0.000000E+00         0.000000E+00         2.000000E+00"
        "         3.000000E+00         4.000000E+00         1.500000E+00\n";
    const char* right =
        "   R:        -5.000000E+00         0.000000E+00         0.000000E+00         0.000000E+00        -6.000000E+00"
        "        -7.000000E+00         8.000000E+00        -2.500000E+00\n";
    EXPECT_EQ(PrintedText([&] { section.Print(&effect); }), Printed({title, left, right}));

    // No load under the id prints 0 in the last column; three entries print the title only.
    section.m_nID = 5;
    const CString unloaded = PrintedText([&] { section.Print(&effect); });
    EXPECT_EQ(unloaded.Right(22), CString("         0.000000E+00\n"));
    section.m_vecForces.resize(3);
    EXPECT_EQ(PrintedText([&] { section.Print(&effect); }), Printed({title}));
    EXPECT_EQ(PrintedText([&] { section.Print(static_cast<const TdBeamEffect*>(nullptr)); }), Printed({title}));
}

// A default beam effect: twelve end forces, the sub-section count, then the
// two layer maps' 32-bit counts, the left one at offset 104.
TEST(TendonRecords, ABeamEffectStoresItsLayerLoadsWithThirtyTwoBitCounts) {
    const Bytes fresh = BlockOf(TdBeamEffect());
    EXPECT_EQ(fresh.size(), 112u);
    TdBeamEffect effect;
    effect.m_LeftForce.m_dValue[0] = -1500.0;
    effect.m_mapShearLoad[0][2] = 4.0;
    effect.m_vecSubForces.emplace_back().m_nID = 1;
    const Bytes written = BlockOf(effect);
    EXPECT_EQ(written[104 + 12], 1);  // the left map's count after the sub-section force's id and count
    TdBeamEffect read;
    ASSERT_TRUE(ReadBlock(written, read));
    EXPECT_EQ(read, effect);
}

// Both blocks go into the result file and come back whole, in the file
// order tendons, element effects, layer shears, initial forces.
TEST(TendonRecords, BothBlocksAreStoredAndReadBackWhole) {
    TempFolder folder;
    const CString name((folder / "t.vn").string());
    const StageTendonResult effects = Filled();
    VnData::TendonStageRst stresses;
    stresses.m_mapElement[6].m_mapLeft[1] = {1395.0, 1200.0};
    stresses.m_mapElement[6].m_mapRight[2] = {1380.0, 1190.0};
    CVnDataIndex effectPath, stressPath;
    effectPath.AddField("StageTendonResult");
    stressPath.AddField("TendonStageRst");
    {
        CVnResultFile file;
        ASSERT_EQ(file.OpenEx(name, CVnDataFile::modeCalculate, CVnFileVersion::nVersion, CVnDataFile::flagCreate), 1);
        ASSERT_EQ(file.WriteObject(effectPath, effects), 1);
        ASSERT_EQ(file.WriteObject(stressPath, stresses), 1);
    }
    CVnResultFile file;
    ASSERT_EQ(file.OpenEx(name, CVnDataFile::modeQuery, CVnFileVersion::nVersion), 1);
    const auto* readEffects = dynamic_cast<const StageTendonResult*>(file.ReadResult(effectPath, -1));
    ASSERT_NE(readEffects, nullptr);
    EXPECT_EQ(readEffects->m_mapTendon, effects.m_mapTendon);
    EXPECT_EQ(readEffects->m_mapElement, effects.m_mapElement);
    EXPECT_EQ(readEffects->m_mapLayerShears, effects.m_mapLayerShears);
    EXPECT_EQ(readEffects->m_mapSubSectInitForce, effects.m_mapSubSectInitForce);
    const auto* readStresses = dynamic_cast<const VnData::TendonStageRst*>(file.ReadResult(stressPath, -1));
    ASSERT_NE(readStresses, nullptr);
    EXPECT_EQ(readStresses->m_mapElement, stresses.m_mapElement);

    const Bytes bytes = BlockOf(effects);
    EXPECT_EQ(bytes[0], 1);  // one tendon first
    EXPECT_EQ(bytes[8], 1);  // under id 1
}

// An element without a beam effect has no effect of forces, but a zero
// effect when forces are not asked for.
TEST(TendonRecords, AnElementWithoutABeamEffectHasOnlyTheZeroEffect) {
    const StageTendonResult block = Filled();
    VnData::ElementEffect effect;
    EXPECT_FALSE(block.GetEffect(true, 5, effect));
    EXPECT_TRUE(block.GetEffect(false, 5, effect));
    EXPECT_TRUE(block.GetEffect(true, 2, effect));
    TdBeamEffect beam;
    ASSERT_TRUE(block.GetElementForce(2u, beam));
    EXPECT_EQ(beam.m_LeftForce.m_dValue[0], -1500.0);
    StageTendonResult editable = block;
    ASSERT_NE(editable.GetElementForce(2u), nullptr);
    EXPECT_EQ(editable.GetElementForce(5u), nullptr);
}

}  // namespace
