#include "resulthub/records/strengths/StageNormalStrength.h"

#include <climits>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < StageNormalStrength::kSlots; }

// An element id and its two ends; a lattice name and an empty lattice.
constexpr std::size_t kElementEntryBytes = sizeof(unsigned) + 2 * NormalStrength::kStoredBytes;
constexpr std::size_t kLatticeEntryBytes = 1 + sizeof(unsigned long long);

}  // namespace

void StageNormalStrength::Write(CVnBlockFile* file) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        vncontainer::WriteValueMap(file, m_mapElement[slot],
                                   [file](const ElementNormalStrength& record) { record.Write(file); });
        vncontainer::WriteValueMap(file, m_mapLattice[slot],
                                   [file](const LatticeStrength& record) { record.Write(file); });
    }
}

void StageNormalStrength::Read(CVnBlockFile* file) {
    for (int slot = 0; slot < kSlots; ++slot) {
        m_mapElement[slot].clear();
        m_mapLattice[slot].clear();
        if (!vncontainer::ReadValueMap(file, m_mapElement[slot], kElementEntryBytes,
                                       [file](ElementNormalStrength& record) { return record.Read(file); }) ||
            !vncontainer::ReadValueMap(file, m_mapLattice[slot], kLatticeEntryBytes,
                                       [file](LatticeStrength& record) { return record.Read(file); })) {
            file->MarkFailed();
            return;
        }
    }
}

const std::map<unsigned, ElementNormalStrength>* StageNormalStrength::GetElementStrength(int slot) const {
    return IsSlot(slot) ? &m_mapElement[slot] : nullptr;
}

std::map<unsigned, ElementNormalStrength>* StageNormalStrength::GetElementStrength(int slot) {
    return IsSlot(slot) ? &m_mapElement[slot] : nullptr;
}

const std::map<CString, LatticeStrength>* StageNormalStrength::GetLatticeStrength(int code) const {
    return IsSlot(code - 1) ? &m_mapLattice[code - 1] : nullptr;
}

std::map<CString, LatticeStrength>* StageNormalStrength::GetLatticeStrength(int code) {
    return IsSlot(code - 1) ? &m_mapLattice[code - 1] : nullptr;
}

bool StageNormalStrength::Find(int slot, unsigned element, ElementNormalStrength& out) const {
    const std::map<unsigned, ElementNormalStrength>* table = GetElementStrength(slot);
    if (!table) return false;
    const auto found = table->find(element);
    if (found == table->end()) return false;
    out = found->second;
    return true;
}

bool StageNormalStrength::FindLattice(const CString& lattice, int code, unsigned member, NormalStrength& out) const {
    const std::map<CString, LatticeStrength>* table = GetLatticeStrength(code);
    if (!table || member > static_cast<unsigned>(INT_MAX)) return false;
    const auto found = table->find(lattice);
    if (found == table->end()) return false;
    const auto strength = found->second.m_mapStrength.find(static_cast<int>(member));
    if (strength == found->second.m_mapStrength.end()) return false;
    out = strength->second;
    return true;
}

void StageNormalStrength::GetLatticeSectionList(std::vector<CString>& out) const {
    out.clear();
    for (int slot = 0; slot < kSlots; ++slot) {
        for (const auto& [lattice, strengths] : m_mapLattice[slot]) {
            for (const auto& entry : strengths.m_mapStrength) {
                CString text;
                text.Format("%s_%d_%d", lattice.GetString(), slot + 1, entry.first);
                out.push_back(text);
            }
        }
    }
}

void StageNormalStrength::Save(CVnResultHub* hub, const CString& comb, const CString& stageWord, int stage) const {
    if (!hub) return;
    CVnDataIndex path;
    path.SetNormalStrengthPath(stageWord, comb, static_cast<unsigned>(stage));
    hub->WriteObject(path, this);
}

}  // namespace VnData
