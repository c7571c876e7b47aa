#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "resulthub/records/stresses/VnStructTorsionStress.h"
#include "resulthub/records/containers/ResultFlags.h"
#include "resulthub/records/stresses/VnStructSelfStress.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/TempFolder.h"

namespace {

Vn::LoadCase Case(const char* name, int incremental = 0) {
    Vn::LoadCase loadCase;
    loadCase.m_strName = name;
    loadCase.m_eStageType = Vn::STAGE_CONSTRUCTION;
    loadCase.m_nStageNo = 1;
    loadCase.m_nSubIndex = incremental;
    return loadCase;
}

CVnDataIndex SelfStressPath(const Vn::LoadCase& loadCase) {
    CVnDataIndex path;
    path.SetElementSelfStress(loadCase);
    return path;
}

// A hub that counts its reads. Its element effects are the file's blocks
// stored at the case's self-stress path; its self stresses one block of its
// own, for the case "自重" only.
class CountingHub : public CVnResultHub {
public:
    const DataBlock* GetElementEffect(const Vn::LoadCase& loadCase) const override {
        ++m_nReads;
        return m_ResultFile.ReadResult(SelfStressPath(loadCase), -1);
    }
    const VnData::VnStructSelfStress* GetElementSelfStress(const CVnDataIndex& path) const override {
        ++m_nReads;
        return path == SelfStressPath(Case("自重")) ? &m_selfStress : nullptr;
    }
    const VnData::VnStructTorsionStress* GetElementTorsionStress(const CVnDataIndex&) const override {
        ++m_nReads;
        return nullptr;
    }
    // The element-effect slot of a case in a row.
    std::pair<bool, const DataBlock*> EffectSlot(int row, const char* name) const {
        const auto& buffer = m_mapStressBuffer[row][0];
        const auto found = buffer.find(name);
        return found == buffer.end() ? std::pair<bool, const DataBlock*>{false, nullptr}
                                     : found->second.slots[kSlotEffect];
    }

    mutable int m_nReads = 0;
    VnData::VnStructSelfStress m_selfStress;
};

class ResultHubBufferTest : public testing::Test {
protected:
    void SetUp() override {
        CVnResultFile& file = *m_hub.GetResultFile();
        ASSERT_EQ(file.OpenEx(CString((m_folder / "r.vn").string()), CVnDataFile::modeCalculate,
                              CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        for (const char* name : {"自重", "二期"}) {
            VnData::ResultFlags flags;
            ASSERT_NE(file.WriteObject(SelfStressPath(Case(name)), flags), 0) << name;
        }
    }

    TempFolder m_folder;
    CountingHub m_hub;
};

TEST_F(ResultHubBufferTest, AMissingBlockIsRecordedAsNullAndNotReadAgain) {
    EXPECT_EQ(m_hub.GetElementForceBuffer(Case("无此工况")), nullptr);
    EXPECT_EQ(m_hub.GetElementForceBuffer(Case("无此工况")), nullptr);
    EXPECT_EQ(m_hub.m_nReads, 1);
    const DataBlock* present = m_hub.GetElementForceBuffer(Case("自重"));
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(m_hub.GetElementForceBuffer(Case("自重")), present);
    EXPECT_EQ(m_hub.m_nReads, 2);
    // The increment is a column of its own, with a block of its own.
    EXPECT_EQ(m_hub.GetElementForceBuffer(Case("自重", 1)), nullptr);
    EXPECT_EQ(m_hub.m_nReads, 3);
}

TEST_F(ResultHubBufferTest, TempBufferEndRollsTheRunningStageIntoThePreviousOne) {
    const auto* stress = m_hub.GetElementSelfStressBuffer(Case("自重"), 1);
    ASSERT_NE(stress, nullptr);
    EXPECT_EQ(m_hub.GetElementSelfStressBuffer(Case("无此工况"), 1), nullptr);
    ASSERT_EQ(m_hub.m_nReads, 2);
    m_hub.TempBufferEnd(1);
    EXPECT_EQ(m_hub.GetElementSelfStressBuffer(Case("自重"), 0), stress);
    EXPECT_EQ(m_hub.GetElementSelfStressBuffer(Case("无此工况"), 0), nullptr);
    EXPECT_EQ(m_hub.m_nReads, 2);  // both answered by the rolled row
    EXPECT_EQ(m_hub.GetElementSelfStressBuffer(Case("自重"), 1), stress);
    EXPECT_EQ(m_hub.m_nReads, 3);  // the running stage starts empty
}

TEST_F(ResultHubBufferTest, TheFilesReleaseClearsEverySlotThatHoldsTheBlock) {
    const DataBlock* effect = m_hub.GetElementForceBuffer(Case("自重"));
    ASSERT_NE(effect, nullptr);
    m_hub.TempBufferEnd(1);
    // The same block in both rows once the rows have rolled.
    ASSERT_EQ(m_hub.GetElementForceBuffer(Case("自重")), effect);
    ASSERT_EQ(m_hub.EffectSlot(0, "自重").second, effect);
    ASSERT_NE(m_hub.GetElementForceBuffer(Case("二期")), nullptr);
    m_hub.GetResultFile()->Clear();  // releases every block through OnPreDelete
    for (int row : {0, 1}) {
        EXPECT_EQ(m_hub.EffectSlot(row, "自重"), (std::pair<bool, const DataBlock*>{false, nullptr})) << row;
    }
    EXPECT_EQ(m_hub.EffectSlot(1, "二期"), (std::pair<bool, const DataBlock*>{false, nullptr}));
    m_hub.m_nReads = 0;
    EXPECT_NE(m_hub.GetElementForceBuffer(Case("自重")), nullptr);
    EXPECT_NE(m_hub.GetElementForceBuffer(Case("二期")), nullptr);
    EXPECT_EQ(m_hub.m_nReads, 2);  // read again, nothing dangling
}

TEST_F(ResultHubBufferTest, ABlockReadInAStagePhaseIsForgottenWhenThePhaseEnds) {
    m_hub.TempBufferStart();
    const DataBlock* effect = m_hub.GetElementForceBuffer(Case("自重"));
    ASSERT_NE(effect, nullptr);
    VnData::ResultFlags single;
    m_hub.SetBufferBlock(&single);
    m_hub.SetBufferTendonStageRst(&single);
    m_hub.TempBufferEnd(1);
    EXPECT_EQ(m_hub.GetBufferTendonStageRst(), &single);  // the tendon results stay for the next stage
    EXPECT_EQ(m_hub.GetBufferSection(), nullptr);
    m_hub.m_nReads = 0;
    EXPECT_NE(m_hub.GetElementForceBuffer(Case("自重")), nullptr);
    EXPECT_EQ(m_hub.m_nReads, 1);
    EXPECT_TRUE(m_hub.RemoveBuffer(&single));
    EXPECT_EQ(m_hub.GetBufferTendonStageRst(), nullptr);
    VnData::ResultFlags unbuffered;
    EXPECT_FALSE(m_hub.RemoveBuffer(&unbuffered));
}

TEST_F(ResultHubBufferTest, ClearingBetweenItemsEmptiesBothRows) {
    ASSERT_NE(m_hub.GetElementForceBuffer(Case("自重")), nullptr);
    m_hub.TempBufferEnd(1);
    ASSERT_NE(m_hub.GetElementForceBuffer(Case("二期")), nullptr);
    m_hub.ClearDataBlockBuffer();
    m_hub.m_nReads = 0;
    m_hub.GetElementSelfStressBuffer(Case("自重"), 0);
    m_hub.GetElementForceBuffer(Case("二期"));
    EXPECT_EQ(m_hub.m_nReads, 2);
    EXPECT_EQ(m_hub.EffectSlot(0, "自重").first, false);
}

TEST(ResultHubBuffer, TorsionOfAnEarlierStageHasNoPreviousStage) {
    CVNM_SynModel model;
    for (int stage = 0; stage < 5; ++stage) model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
    CountingHub hub;
    hub.SetModel(&model);
    Vn::LoadCase second = Case("自重");
    second.m_nStageNo = 2;
    EXPECT_EQ(hub.GetElementTorsionStressBuffer(second, 0), nullptr);
    EXPECT_EQ(hub.m_nReads, 0);  // answered at once, nothing read
    EXPECT_EQ(hub.GetElementTorsionStressBuffer(second, 1), nullptr);
    second.m_nStageNo = 5;
    EXPECT_EQ(hub.GetElementTorsionStressBuffer(second, 0), nullptr);
    EXPECT_EQ(hub.m_nReads, 2);
    hub.SetModel(nullptr);
}

}  // namespace
