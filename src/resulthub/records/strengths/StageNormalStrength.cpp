#include "resulthub/records/strengths/StageNormalStrength.h"

#include <climits>

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < StageNormalStrength::kSlots; }

}  // namespace

void StageNormalStrength::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StageNormalStrength::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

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

}  // namespace VnData
