#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/TraceCapture.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/stresses/VnStructWrapStress.h"
#include "resulthub/records/effects/VnWrapStageEffect.h"
#include "support/BlockBytes.h"

namespace {

using VnData::VnElementWrapStress;
using VnData::VnStructWrapStress;
using VnData::VnWrapStageEffect;

VnElementWrapStress Element() {
    VnElementWrapStress element;
    element.m_Left.m_mapPoint[1] = {1.0, 2.0, 3.0, true};
    element.m_Right.m_mapPoint[2] = {-1.0, 0.0, 0.0, true};
    element.m_vecImpactFactor = {1.2, 1.3};
    return element;
}

TEST(WarpingRecords, PointsWithoutStressAndImpactFactorsByCount) {
    EXPECT_FALSE(VnData::VnPointWrapStress().m_bValid);
    const struct {
        VnData::VnPointWrapStress point;
        bool hasStress;
    } points[] = {
        {{1.0, 0.0, 0.0, false}, false},
        {{1e-31, -1e-30, 0.0, true}, false},
        {{0.0, 0.0, -2e-30, true}, true},
        {{5.0, 0.0, 0.0, true}, true},
    };
    for (const auto& row : points) EXPECT_EQ(row.point.HasStress(), row.hasStress) << row.point.tzx;

    VnElementWrapStress element = Element();
    EXPECT_EQ(element.GetImpactFactor(true), 1.2);
    EXPECT_EQ(element.GetImpactFactor(false), 1.3);
    for (std::vector<double> factors : {std::vector<double>{}, {1.5}, {1.5, 1.6, 1.7}}) {
        element.m_vecImpactFactor = factors;
        EXPECT_EQ(element.GetImpactFactor(true), 1.0);
        EXPECT_EQ(element.GetImpactFactor(false), 1.0);
    }

    VnData::VnWrapSectEffect effect{1, 2, 3, 4, 5};
    effect *= 2.0;
    EXPECT_EQ(effect, (VnData::VnWrapSectEffect{2, 4, 6, 8, 10}));
    EXPECT_EQ(VnData::VnWrapElementEffect(), VnData::VnWrapElementEffect{});
}

TEST(WarpingRecords, BlocksAreCreatedByKeyAndCopiesOwnTheirMaps) {
    std::unique_ptr<CVnDataBlock> created(CVnBlockObjectManager::Inst().Create("VnStructWrapStress"));
    auto* stress = dynamic_cast<VnStructWrapStress*>(created.get());
    ASSERT_NE(stress, nullptr);
    EXPECT_TRUE(stress->m_mapElement.empty());
    EXPECT_EQ(stress->GetAttribute(), 2);
    std::unique_ptr<CVnDataBlock> effects(CVnBlockObjectManager::Inst().Create("VnWrapStageEffect"));
    ASSERT_NE(dynamic_cast<VnWrapStageEffect*>(effects.get()), nullptr);
    EXPECT_EQ(effects->GetAttribute(), 0);

    stress->m_mapElement[5] = Element();
    VnStructWrapStress copy = *stress;
    EXPECT_EQ(copy.GetAttribute(), 2);
    copy.m_mapElement[5].m_Left.m_mapPoint[1].sigma = 9.0;
    copy.m_mapElement[5].m_vecImpactFactor.push_back(1.0);
    EXPECT_EQ(stress->m_mapElement[5], Element());
    VnStructWrapStress assigned;
    assigned = copy;
    EXPECT_EQ(assigned.m_mapElement, copy.m_mapElement);
}

// Until their stored forms exist, the blocks neither write nor read.
TEST(WarpingRecords, StoredFormsAreRefusedWithATrace) {
    TraceCapture traces;
    VnWrapStageEffect effects;
    effects.m_mapElement[1].m_Left.T = 3.0;
    VnStructWrapStress stress;
    for (const DataBlock* block : {static_cast<const DataBlock*>(&effects), static_cast<const DataBlock*>(&stress)}) {
        CVnBlockFile file;
        block->Write(&file);
        EXPECT_TRUE(file.IsFailed());
        EXPECT_TRUE(file.GetPayload().empty());
    }
    EXPECT_TRUE(traces.HasTrace("VnWrapStageEffect 的存储形式尚未建立, 不能写入"));
    EXPECT_TRUE(traces.HasTrace("VnStructWrapStress 的存储形式尚未建立, 不能写入"));
    CVnBlockFile stored = BlockFileOf(ByteBuilder().U64(0));
    effects.Read(&stored);
    EXPECT_TRUE(stored.IsFailed());
    EXPECT_EQ(effects.m_mapElement[1].m_Left.T, 3.0);
}

}  // namespace
