#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/TraceCapture.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/steel/SteelStageRes.h"
#include "resulthub/records/stresses/VnStressAmplitudeStruct.h"
#include "resulthub/records/stresses/VnStructSelfStress.h"
#include "resulthub/records/stresses/VnStructTorsionStress.h"
#include "resulthub/records/stresses/VnSubStageCrackStress.h"
#include "resulthub/stress/Stress.h"
#include "support/BlockBytes.h"

namespace {

using namespace VnData;

TEST(AssistStress, SelfStressPoints) {
    EXPECT_FALSE(VnPointSelfStress(1e-31).IsValid());
    EXPECT_FALSE(VnPointSelfStress().IsValid());
    EXPECT_TRUE(VnPointSelfStress(-0.5).IsValid());

    Stress stress(true);
    VnPointSelfStress(-0.5).ToStress(stress);
    EXPECT_FALSE(stress.IsFullData());
    EXPECT_EQ(stress.SigmaX(), -0.5);

    VnPointSelfStress sum(1.0);
    sum.Add(VnPointSelfStress(0.25));
    sum += VnPointSelfStress(0.5);
    Stress full(true);
    full.SigmaX() = 2.0;
    sum += full;
    EXPECT_EQ(sum.m_dStress, 3.75);

    // Through the base, a copy keeps its own kind.
    const VnPointSelfStress original(2.0);
    VnPointSelfStress copy = original;
    const VnPointAssistStress& base = copy;
    EXPECT_TRUE(base.IsValid());
}

TEST(AssistStress, TorsionStressPoints) {
    const VnPointTorsionStress point(0.0, 1e-3);
    EXPECT_TRUE(point.IsValid());
    EXPECT_FALSE(VnPointTorsionStress(1e-31, -1e-30).IsValid());
    EXPECT_TRUE(VnPointTorsionStress(2e-30, 0.0).IsValid());

    Stress stress;  // one value: made full
    point.ToStress(stress);
    EXPECT_TRUE(stress.IsFullData());
    EXPECT_EQ(stress.TaoYZ(), 0.0);
    EXPECT_EQ(stress.TaoZX(), 1e-3);
    EXPECT_EQ(stress.SigmaX(), 0.0);

    VnPointTorsionStress sum(1.0, 2.0);
    sum.Add({0.5, 0.5});
    sum += VnPointTorsionStress(0.5, 1.5);
    sum *= 2.0;
    EXPECT_EQ(sum, VnPointTorsionStress(4.0, 8.0));

    VnElementTorsionStress element;
    element.m_Left.m_mapPoint[1] = point;
    element.m_vecImpactFactor = {1.2};
    EXPECT_EQ(element.GetImpactFactor(true), 1.0);
    EXPECT_EQ(element.GetImpactFactor(false), 1.0);
    element.m_vecImpactFactor = {1.2, 1.3};
    EXPECT_EQ(element.GetImpactFactor(true), 1.2);
    EXPECT_EQ(element.GetImpactFactor(false), 1.3);
    VnElementTorsionStress copy = element;
    copy.m_Left.m_mapPoint[1].m_dTy = 9.0;
    copy.m_vecImpactFactor.push_back(1.0);
    EXPECT_EQ(element.m_Left.m_mapPoint[1], point);
    EXPECT_EQ(element.m_vecImpactFactor.size(), 2u);
}

TEST(AssistStress, BlocksAreMarkedAndValidOnceFilled) {
    std::unique_ptr<CVnDataBlock> created(CVnBlockObjectManager::Inst().Create("VnStructTorsionStress"));
    auto* torsion = dynamic_cast<VnStructTorsionStress*>(created.get());
    ASSERT_NE(torsion, nullptr);
    EXPECT_TRUE(torsion->m_mapElement.empty());
    EXPECT_FALSE(torsion->IsDataValid());
    EXPECT_EQ(torsion->GetAttribute(), 2);
    torsion->m_mapElement[3].m_Right.m_mapPoint[1] = {1.0, 0.0};
    EXPECT_TRUE(torsion->IsDataValid());
    VnStructTorsionStress copy = *torsion;
    EXPECT_EQ(copy.GetAttribute(), 2);
    EXPECT_EQ(copy.m_mapElement, torsion->m_mapElement);

    std::unique_ptr<CVnDataBlock> self(CVnBlockObjectManager::Inst().Create("VnStructSelfStress"));
    auto* selfStress = dynamic_cast<VnStructSelfStress*>(self.get());
    ASSERT_NE(selfStress, nullptr);
    EXPECT_EQ(selfStress->GetAttribute(), 2);
    EXPECT_FALSE(selfStress->IsValid());
    selfStress->m_mapElement[1].m_Left.m_mapPoint[2] = VnPointSelfStress(-0.5);
    EXPECT_TRUE(selfStress->IsValid());
    EXPECT_TRUE(selfStress->m_mapElement[1].IsValid());
}

// Until their stored forms exist, these blocks neither write nor read.
TEST(AssistStress, BlocksWithoutAStoredFormAreRefusedWithATrace) {
    TraceCapture traces;
    for (const char* key : {"VnStressAmplitudeStruct", "VnSubStageCrackStress", "SteelStageRes", "VnStructSelfStress",
                            "VnStructTorsionStress"}) {
        std::unique_ptr<CVnDataBlock> block(CVnBlockObjectManager::Inst().Create(key));
        ASSERT_NE(block, nullptr) << key;
        CString type;
        block->GetDataType(type);
        EXPECT_EQ(type, key);
        CVnBlockFile written;
        block->Write(&written);
        EXPECT_TRUE(written.IsFailed()) << key;
        EXPECT_TRUE(written.GetPayload().empty()) << key;
        EXPECT_TRUE(traces.HasTrace(CString(key) + " 的存储形式尚未建立, 不能写入")) << key;
        CVnBlockFile stored = BlockFileOf(ByteBuilder().U64(0));
        block->Read(&stored);
        EXPECT_TRUE(stored.IsFailed()) << key;
    }
}

}  // namespace
