// The calculation buffers: per load case the blocks of the running and the
// previous construction stage, the single blocks of the running stage and
// the self-strain data per stage. The getters run on the checks' worker
// threads; everything that clears runs between items.
#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>
#include <mutex>
#include <shared_mutex>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "resulthub/combination/CombCallCounters.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "platform/afx/CObject.h"
#include "resulthub/records/stresses/VnStructSelfStress.h"
#include "resulthub/records/stresses/VnStructTorsionStress.h"
#include "resulthub/records/stresses/VnStructWrapStress.h"
#include "resulthub/log/ShardedSharedMutex.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/settings/CVnIniReader.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "resulthub/vnresulthub/ResultHubCacheLocks.h"

namespace {

// Shared to look a slot up, exclusive to record one; no block is read while
// it is held. Sharded: every check's worker threads look slots up at once.
ShardedSharedMutex s_mutexStressBuffer;
// Never destroyed: tables that take it from their destructors are freed at
// exit, after this file's statics would be.
ShardedSharedMutex& s_mutexSelfStrain = *new ShardedSharedMutex;

int Column(const Vn::LoadCase& loadCase) { return loadCase.m_nSubIndex != 0 ? 1 : 0; }

int Row(int row) { return row != 0 ? 1 : 0; }

}  // namespace

ShardedSharedMutex& CVnResultHub::SelfStrainMutex() { return s_mutexSelfStrain; }

bool CVnResultHub::FindBuffered(const Vn::LoadCase& loadCase, int row, BufferSlot slot,
                                const DataBlock*& block) const {
    std::shared_lock lock(s_mutexStressBuffer);
    const StressBufferMap& buffer = m_mapStressBuffer[Row(row)][Column(loadCase)];
    const auto found = buffer.find(loadCase.m_strName);
    if (found == buffer.end() || !found->second.slots[slot].first) return false;
    block = found->second.slots[slot].second;
    return true;
}

const DataBlock* CVnResultHub::RecordBuffered(const Vn::LoadCase& loadCase, int row, BufferSlot slot,
                                              const DataBlock* block) const {
    std::unique_lock lock(s_mutexStressBuffer);
    // Two threads may have read the same block: the second stores it again.
    m_mapStressBuffer[Row(row)][Column(loadCase)][loadCase.m_strName].slots[slot] = {true, block};
    return block;
}

const DataBlock* CVnResultHub::GetElementForceBuffer(const Vn::LoadCase& loadCase) const {
    const DataBlock* block = nullptr;
    if (FindBuffered(loadCase, 1, kSlotEffect, block)) return block;
    return RecordBuffered(loadCase, 1, kSlotEffect, GetElementEffect(loadCase));
}

const VnData::VnStructElasticSingleStress* CVnResultHub::GetSectionStressBuffer(const Vn::LoadCase& loadCase,
                                                                                int row) const {
    const DataBlock* block = nullptr;
    if (!FindBuffered(loadCase, row, kSlotSingleStress, block)) {
        CVnDataIndex path;
        path.SetSingleStress(loadCase);
        block = RecordBuffered(loadCase, row, kSlotSingleStress, GetSectionStress(path));
    }
    return static_cast<const VnData::VnStructElasticSingleStress*>(block);
}

const VnData::VnStructSelfStress* CVnResultHub::GetElementSelfStressBuffer(const Vn::LoadCase& loadCase,
                                                                           int row) const {
    const DataBlock* block = nullptr;
    if (!FindBuffered(loadCase, row, kSlotSelfStress, block)) {
        CVnDataIndex path;
        path.SetElementSelfStress(loadCase);
        block = RecordBuffered(loadCase, row, kSlotSelfStress, GetElementSelfStress(path));
    }
    return static_cast<const VnData::VnStructSelfStress*>(block);
}

const VnData::VnStructWrapStress* CVnResultHub::GetElementWrapStressBuffer(const Vn::LoadCase& loadCase,
                                                                           int row) const {
    const DataBlock* block = nullptr;
    if (!FindBuffered(loadCase, row, kSlotWrapStress, block)) {
        CVnDataIndex path;
        path.SetElementWrapStress(loadCase);
        block = RecordBuffered(loadCase, row, kSlotWrapStress, GetElementWrapStress(path));
    }
    return static_cast<const VnData::VnStructWrapStress*>(block);
}

const VnData::VnStructTorsionStress* CVnResultHub::GetElementTorsionStressBuffer(const Vn::LoadCase& loadCase,
                                                                                 int row) const {
    // A case of an earlier construction stage has no previous-stage torsion.
    if (Row(row) == 0 && m_pModel &&
        static_cast<unsigned>(m_pModel->GetConsStageTable().size()) > loadCase.m_nStageNo) {
        return nullptr;
    }
    const DataBlock* block = nullptr;
    if (!FindBuffered(loadCase, row, kSlotTorsionStress, block)) {
        CVnDataIndex path;
        path.SetElementTorsionStress(loadCase);
        block = RecordBuffered(loadCase, row, kSlotTorsionStress, GetElementTorsionStress(path));
    }
    return static_cast<const VnData::VnStructTorsionStress*>(block);
}

void CVnResultHub::ClearBuffer() {
    CMechanicsResult::ClearBuffer();
    if (m_pCodeSetting && m_pModel) m_pCodeSetting->Initialize(m_pModel);
    for (int type = Vn::STAGE_CONSTRUCTION; type <= Vn::STAGE_OVERLOAD; ++type) {
        std::vector<CString>& list = m_mapTKOnlyCombList[type];
        list.clear();
        if (m_pCodeSetting) m_pCodeSetting->GetTKOnlyCombList(static_cast<Vn::STAGE_TYPE>(type), list);
    }
    ClearFemModels();
    m_bHavePlateSection = false;
    m_bHaveTorsionSection = false;
    {
        const std::lock_guard<std::mutex> lock(m_StrengthenTableMutex);
        m_mapStrengthenTable.clear();
    }
    if (m_pModel && m_pModel->GetSynModelGeneral().m_General.m_bPreStress) UpdateTendonName();
    m_pGuiFan = m_pModel ? m_pModel->GetGuiFan() : nullptr;
    const CVnIniReader settings;
    m_dMinStress = settings.ReadDouble("文件标记", "应力最小值", 0.001);
    CVnDataIndex tendonInfo;
    tendonInfo.SetTendonInfo();
    m_ResultFile.ReadResult(tendonInfo, -1);  // kept by the file for the run's tendon queries
    m_bHaveVerticalTendon = false;
    m_bOutputCalcFile = settings.ReadBool("计算文件");
    m_vecElementCombName.clear();
    m_mapKeyPosition.clear();
    {
        std::unique_lock lock(resulthub_locks::LoadCaseBuffer());
        m_mapLoadCaseBuffer.clear();
    }
    ClearCalcBuffer();
}

void CVnResultHub::ClearSingleBlocks() {
    m_pBufferSection = nullptr;
    m_pBufferStressSection = nullptr;
    m_pBufferVerticalSection = nullptr;
    m_pBufferBlock = nullptr;
    m_pBufferTendonStageRst = nullptr;
    m_pPreStageStressSection = nullptr;
}

void CVnResultHub::ClearStressBuffer() {
    std::unique_lock lock(s_mutexStressBuffer);
    for (auto& row : m_mapStressBuffer) {
        for (StressBufferMap& buffer : row) buffer.clear();
    }
}

void CVnResultHub::ClearCalcBuffer() {
    ClearStressBuffer();
    m_mapSteelPlateMat.clear();
    ClearSingleBlocks();
    {
        std::unique_lock lock(resulthub_locks::PreStressSteel());
        m_mapPreStressSteel.clear();
    }
    g_nCombCallCount = 0;
    g_nCombCallCount2 = 0;
    m_mapEffectType.clear();
}

void CVnResultHub::ClearDataBlockBuffer() {
    ClearStressBuffer();
    ClearSingleBlocks();
    m_ResultFile.Clear();
}

void CVnResultHub::ClearDataBlockBufferKeepingSections(Vn::STAGE_TYPE kind, int stage) {
    ClearStressBuffer();
    ClearSingleBlocks();
    CVnDataIndex checkSections;
    checkSections.SetCheckSectionPath(static_cast<unsigned>(stage));
    CVnDataIndex stressSections;
    stressSections.SetStressSectionPath(static_cast<unsigned>(stage));
    // The combined forces and displacements the checks read are the blocks
    // as stored: a block still held from its writer is read anew instead.
    std::vector<CString> combs;
    GetCombList(kind, combs);
    std::vector<CPathString> effects;
    for (const CString& comb : combs) {
        for (const int force : {1, 0}) {
            CVnDataIndex path;
            path.SetElementCombEffectPath(Vn::GetStageName(kind), comb, force, static_cast<unsigned>(stage));
            effects.push_back(path);
        }
    }
    m_ResultFile.ClearKeeping({checkSections, stressSections}, effects);
}

void CVnResultHub::TempBufferStart() { m_ResultFile.TempBufferStart(); }

void CVnResultHub::TempBufferEnd(int stage) {
    // The file's releases reach RemoveBuffer first, so nothing rolled below
    // points at a released block.
    m_ResultFile.TempBufferEnd();
    ClearSelfStrainBuffer(stage);
    DeletePointBuffer(stage);
    DeleteSectionBuffer(stage);
    {
        std::unique_lock lock(s_mutexStressBuffer);
        for (int column = 0; column < 2; ++column) {
            m_mapStressBuffer[0][column] = std::move(m_mapStressBuffer[1][column]);
            m_mapStressBuffer[1][column].clear();
        }
    }
    m_pBufferSection = nullptr;
    m_pBufferVerticalSection = nullptr;
    m_pBufferBlock = nullptr;
    m_pBufferStressSection = nullptr;
    m_pPreStageStressSection = nullptr;
}

void CVnResultHub::AddSelfStrainBuffer(int stage, const CString& key) { m_mapSelfStrainKeys[stage].insert(key); }

void CVnResultHub::ClearSelfStrainBuffer(int stage) {
    std::unique_lock lock(s_mutexSelfStrain);
    // Shrinkage and creep are recorded after the last construction stage.
    const int key = stage == 0 && m_pModel ? m_pModel->GetConsStageTable().size() + 1 : stage;
    const auto found = m_mapSelfStrainKeys.find(key);
    if (found != m_mapSelfStrainKeys.end()) {
        for (const CString& text : found->second) {
            m_mapSelfStrain.erase(text);
            m_setSelfStrainMissing.erase(text);
        }
        m_mapSelfStrainKeys.erase(found);
    }
    if (stage == -1) {
        m_mapSelfStrain.clear();
        m_setSelfStrainMissing.clear();
        m_mapSelfStrainKeys.clear();
    }
}

bool CVnResultHub::RemoveBuffer(const DataBlock* block) {
    if (!block) return false;
    bool held = false;
    // The previous stage's stress section is a block of the file too.
    for (DataBlock** slot : {&m_pBufferSection, &m_pBufferStressSection, &m_pBufferBlock, &m_pBufferTendonStageRst,
                             &m_pBufferVerticalSection, &m_pPreStageStressSection}) {
        if (*slot == block) {
            *slot = nullptr;
            held = true;
        }
    }
    // Every slot that holds it: once the rows have rolled the same block
    // may be held by both rows.
    std::unique_lock lock(s_mutexStressBuffer);
    for (auto& row : m_mapStressBuffer) {
        for (StressBufferMap& buffer : row) {
            for (auto& [name, entry] : buffer) {
                for (auto& slot : entry.slots) {
                    if (slot.second != block) continue;
                    slot = {false, nullptr};
                    held = true;
                }
            }
        }
    }
    return held;
}
