#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/RecordTestSupport.h"
#include "modelkeeper/TraceCapture.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/steel/StageTendonResult.h"
#include "resulthub/records/steel/TendonProp.h"
#include "resulthub/records/steel/TendonStageRst.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "support/BlockBytes.h"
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

// Until their stored forms exist, the store refuses the blocks and a
// stored block of their keys is not read.
TEST(TendonRecords, TheStoreRefusesBlocksWithoutAStoredForm) {
    TempFolder folder;
    CVnResultFile file;
    ASSERT_EQ(file.OpenEx(CString((folder / "t.vn").string()), CVnDataFile::modeCalculate, CVnFileVersion::nVersion,
                          CVnDataFile::flagCreate),
              1);
    TraceCapture traces;
    CapturingSink sink;
    for (const char* key : {"TendonStageRst", "StageTendonResult"}) {
        std::unique_ptr<CVnDataBlock> block(CVnBlockObjectManager::Inst().Create(key));
        auto* result = dynamic_cast<DataBlock*>(block.get());
        ASSERT_NE(result, nullptr) << key;
        CVnDataIndex path;
        path.AddField(key);
        EXPECT_EQ(file.WriteObject(path, *result), 0) << key;
        EXPECT_EQ(file.GetBlockInfo(path), nullptr) << key;
        EXPECT_TRUE(traces.HasTrace(CString(key) + " 的存储形式尚未建立, 不能写入")) << key;
        CString refused;
        refused.Format("结果块 \"\\%s\" (%s) 写入失败", key, key);
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, refused)) << key;
    }
}

}  // namespace
