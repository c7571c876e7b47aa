#include "resulthub/records/StageNormalStrength.h"

#include "resulthub/records/UnbuiltForm.h"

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

}  // namespace VnData
