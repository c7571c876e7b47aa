// Check sections, stress-point sections and section properties. The
// checking items ask these from parallel element loops, so the per-stage
// caches are guarded by two process-wide locks (the stress points attached
// to sections inside cached blocks are stored atomically); the file is
// always read with neither lock held, so that a block the file releases can
// withdraw itself from a cache without a lock-order inversion.
#include <mutex>
#include <new>
#include <shared_mutex>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CException.h"
#include "resulthub/log/ShardedSharedMutex.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/structure/StageElementProp.h"
#include "resulthub/checks/sections/SubStageCheckSection.h"
#include "resulthub/checks/tendons/VnStageSectionTendons.h"

namespace {

// Shared by every reader of the process: the stage cache of check sections.
// Never destroyed: tables that take it from their destructors are freed at
// exit, after this file's statics would be.
ShardedSharedMutex& g_mtxCheckSection = *new ShardedSharedMutex;
// The stage cache of stress-point sections and their vertical-tendon layouts.
ShardedSharedMutex& g_mtxStressSection = *new ShardedSharedMutex;

const DataBlock* FindCached(const std::map<int, const DataBlock*>& cache, ShardedSharedMutex& mutex, int stage) {
    std::shared_lock lock(mutex);
    const auto found = cache.find(stage);
    return found == cache.end() ? nullptr : found->second;
}

void StoreCached(std::map<int, const DataBlock*>& cache, ShardedSharedMutex& mutex, int stage,
                 const DataBlock* block) {
    std::unique_lock lock(mutex);
    cache[stage] = block;
}

}  // namespace

void CMechanicsResult::DeleteSectionBuffer(int stage) {
    std::unique_lock lock(g_mtxCheckSection);
    m_mapCheckSection.erase(stage);
}

void CMechanicsResult::DeletePointBuffer(int stage) {
    std::unique_lock lock(g_mtxStressSection);
    m_mapStressSection.erase(stage);
}

const VnData::SubStageCheckSection* CMechanicsResult::FindStageCheckSections(int stage, bool storeMisses) const {
    if (const DataBlock* cached = FindCached(m_mapCheckSection, g_mtxCheckSection, stage)) {
        return dynamic_cast<const VnData::SubStageCheckSection*>(cached);
    }
    CVnDataIndex path;
    path.SetCheckSectionPath(static_cast<unsigned>(stage));
    const auto* block = dynamic_cast<const VnData::SubStageCheckSection*>(m_ResultFile.ReadResult(path, stage));
    if (block || storeMisses) StoreCached(m_mapCheckSection, g_mtxCheckSection, stage, block);
    return block;
}

const VnData::SubStageStressSection* CMechanicsResult::FindStageStressSections(int stage) const {
    if (const DataBlock* cached = FindCached(m_mapStressSection, g_mtxStressSection, stage)) {
        return dynamic_cast<const VnData::SubStageStressSection*>(cached);
    }
    CVnDataIndex path;
    path.SetStressSectionPath(static_cast<unsigned>(stage));
    const auto* block = dynamic_cast<const VnData::SubStageStressSection*>(m_ResultFile.ReadResult(path, stage));
    if (block) StoreCached(m_mapStressSection, g_mtxStressSection, stage, block);
    return block;
}

const CVnCheckSection* CMechanicsResult::GetCheckSectionUnguarded(unsigned element, bool left, int stage,
                                                                  bool withStressPoints) const {
    const auto* block = dynamic_cast<const VnData::SubStageCheckSection*>(GetBufferSection());
    if (!block) block = FindStageCheckSections(stage, true);
    if (!block || !GetModel()) return nullptr;
    const CVnCheckSection* section = block->Find(element, left, GetModel(), true);
    if (section && withStressPoints) {
        const CVnStressPointSection* points = GetStressPointSection(element, left, false, stage);
        // Most calls find the same points attached; a change (points read
        // anew, the other stage's) is stored atomically, with no lock that
        // would hold up every other reader.
        if (section->GetStressPoint() != points) section->AttachStressPoint(points);
    }
    return section;
}

const CVnCheckSection* CMechanicsResult::GetCheckSection(unsigned element, bool left, int stage,
                                                         bool withStressPoints) const {
    try {
        return GetCheckSectionUnguarded(element, left, stage, withStressPoints);
    } catch (CException* exception) {
        exception->Delete();
    } catch (const std::bad_alloc&) {
    }
    return nullptr;
}

const CVnCheckSection* CMechanicsResult::DirectGetCheckSection(unsigned element, bool left, int stage) const {
    CVnDataIndex path;
    path.SetCheckSectionPath(static_cast<unsigned>(stage));
    const auto* block = dynamic_cast<const VnData::SubStageCheckSection*>(m_ResultFile.ReadResult(path, stage));
    if (!block || !GetModel()) return nullptr;
    return block->Find(element, left, GetModel(), true);
}

const CVnCheckSection* CMechanicsResult::GetCheckSectionAtAnchor(unsigned element, bool left, int stage) const {
    try {
        const VnData::SubStageCheckSection* block = FindStageCheckSections(stage, false);
        if (!block || !GetModel()) return nullptr;
        return block->Find(element, left, GetModel(), false);
    } catch (CException* exception) {
        exception->Delete();
    } catch (const std::bad_alloc&) {
    }
    return nullptr;
}

const CVnStressPointSection* CMechanicsResult::FindStressPointSection(unsigned element, bool left, int stage,
                                                                      const DataBlock* buffered) const {
    const auto* block = dynamic_cast<const VnData::SubStageStressSection*>(buffered);
    if (!block) block = FindStageStressSections(stage);
    return block ? block->Find(element, left) : nullptr;
}

const CVnStressPointSection* CMechanicsResult::GetStressPointSection(unsigned element, bool left,
                                                                     bool withVerticalTendon, int stage) const {
    const CVnStressPointSection* points = FindStressPointSection(element, left, stage, GetBufferStressSection());
    if (!points || !withVerticalTendon || !IsHaveVerticalTendon()) return points;
    const unsigned tendonStage = GetSectionTendonStageID(element, static_cast<unsigned>(stage), true);
    // The layout may come from the file: it is looked up before the lock.
    const VnData::VnElementSectTendon* layout =
        GetVerticalTendonLayout(element, static_cast<int>(tendonStage),
                                dynamic_cast<const VnData::VnStageSectionTendons*>(GetBufferVerticalSection()));
    std::unique_lock lock(g_mtxStressSection);
    points->SetVerticalTendonLayout(layout);
    return points;
}

const CVnStressPointSection* CMechanicsResult::GetStressPointSection(const CVNF_Element* element, bool left,
                                                                     bool withVerticalTendon, int stage,
                                                                     int tendonStage) const {
    if (!element) return nullptr;
    const unsigned id = element->GetFemID();
    const CVnStressPointSection* points = FindStressPointSection(id, left, stage, nullptr);
    if (!points || !withVerticalTendon || !IsHaveVerticalTendon()) return points;
    const VnData::VnElementSectTendon* layout = GetVerticalTendonLayout(
        id, tendonStage, dynamic_cast<const VnData::VnStageSectionTendons*>(GetBufferVerticalSection()));
    if (!layout) return points;
    std::unique_lock lock(g_mtxStressSection);
    points->SetVerticalTendonLayout(layout);
    return points;
}

const CVnFoldedPlateCheckSection* CMechanicsResult::GetPlateCheckSection(unsigned element, bool left,
                                                                         int stage) const {
    const CVnCheckSection* section = GetCheckSection(element, left, stage, true);
    return section ? section->GetPlateCheckSection() : nullptr;
}

const CVnCheckSection* CMechanicsResult::GetLatticeSteelTubeSection(const CString& lattice, int member,
                                                                    int stage) const {
    if (stage == 0 && GetModel()) stage = GetModel()->m_ConsStageTable.size();
    CVnDataIndex path;
    path.SetCheckSectionPath(static_cast<unsigned>(stage));
    const auto* block = dynamic_cast<const VnData::SubStageCheckSection*>(m_ResultFile.ReadResult(path, stage));
    return block ? block->FindLattice(lattice, member) : nullptr;
}

bool CMechanicsResult::GetFullSectionProp(unsigned element, bool left, VnData::SectionProperty& out,
                                          int stage) const {
    CVnDataIndex path;
    path.SetElementSectPropPath(static_cast<unsigned>(stage), 0);
    const auto* block = dynamic_cast<const VnData::StageElementProp*>(m_ResultFile.ReadResult(path, -1));
    return block && block->Find(element, left, out);
}

bool CMechanicsResult::GetSubSectionProp(unsigned element, bool left, const CString& subSection, bool effective,
                                         VnData::SectionPropBase& out, int stage) const {
    const CVnCheckSection* section = GetCheckSection(element, left, stage, true);
    return section && section->FindSubSectProp(subSection, effective, out);
}
