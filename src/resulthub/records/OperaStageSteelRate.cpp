#include "resulthub/records/OperaStageSteelRate.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void OperaStageSteelRate::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void OperaStageSteelRate::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool OperaStageSteelRate::Find(const CString& comb, int selector, unsigned element, ElementSteelRate& out) const {
    if (selector < 1 || selector > 11) return false;
    const auto combEntry = m_mapComb.find(comb);
    if (combEntry == m_mapComb.end()) return false;
    const auto& elements = combEntry->second.m_mapElement[static_cast<std::size_t>(selector - 1)];
    const auto elementEntry = elements.find(element);
    if (elementEntry == elements.end()) return false;
    out = elementEntry->second;
    return true;
}

}  // namespace VnData
