#include "platform/rules/CGuiFanCrackFactors.h"

#include "platform/rules/CGuiFanFactorColl.h"

namespace {

// Only the row of the case itself: a row of the name without a case is no
// factor of a particular bar.
std::optional<double> Factor(const CGuiFanFactorColl& factors, const char* name, const char* caseName) {
    const CGuiFanFactorRow* row = factors.Find(name, caseName);
    if (!row || row->m_strCase != caseName) return std::nullopt;
    return row->m_dValue;
}

}  // namespace

void CGuiFanCrackFactors::Load(const CGuiFanFactorColl& factors) {
    m_dPlainBarFactor = Factor(factors, kBarSurface, kPlainBar);
    m_dRibbedBarFactor = Factor(factors, kBarSurface, kRibbedBar);
    m_dEpoxyBarFactor = Factor(factors, kBarSurface, kEpoxyBar);
    m_dA2 = Factor(factors, kRailway, "A2");
    m_dA3 = Factor(factors, kRailway, "A3");
    m_dMu = Factor(factors, kRailway, "mu");
}
