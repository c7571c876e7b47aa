#include "resulthub/records/steel/OperaStageSteelRate.h"

#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/UnbuiltForm.h"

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

void PcSteelRate::UpdateCheck() {
    m_bOK1 = UpdateCheck(m_dStress1, m_dRate1);
    m_bOK2 = UpdateCheck(m_dStress2, m_dRate2);
}

bool PcSteelRate::UpdateCheck(double stress, double ratio) const {
    if (stress >= 0.0) return stress < 0.7 * m_dStrength1;
    const double tension = -stress;
    const double lower = 0.7 * m_dStrength2;
    const double upper = 1.15 * m_dStrength2;
    if (tension < lower) return ratio >= 0.002;
    if (tension > upper) return false;
    return ratio >= VnMath::Interploate(lower, 0.002, upper, 0.004, tension);
}

}  // namespace VnData
