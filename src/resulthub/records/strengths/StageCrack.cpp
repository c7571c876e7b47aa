#include "resulthub/records/strengths/StageCrack.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void StageCrack::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StageCrack::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool StageCrack::Find(int slot, unsigned element, CrackPair& out) const {
    if (slot < 0 || slot >= static_cast<int>(m_mapCrack.size())) return false;
    const auto& table = m_mapCrack[static_cast<std::size_t>(slot)];
    const auto found = table.find(static_cast<int>(element));
    if (found == table.end()) return false;
    out = found->second;
    for (int edge = 0; edge < 4; ++edge) out.FillMaxIndex(edge, slot);
    return true;
}

}  // namespace VnData
