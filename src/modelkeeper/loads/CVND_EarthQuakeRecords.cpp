#include "modelkeeper/loads/CVND_EarthQuakeRecords.h"

#include <cstdlib>

void CVND_ResponseSpectrum::GetSpectrums(std::vector<VND_SpectrumCase>& out) const {
    out.clear();
    VND_SpectrumCase loaded;
    for (const CString& direction : m_eEqDir) {
        // A text that is no number reads as the longitudinal direction.
        switch (std::atoi(direction.GetString())) {
        case 0: loaded.m_bX = 1; break;
        case 1: loaded.m_bY = 1; break;
        case 2: loaded.m_bZ = 1; break;
        default: break;
        }
    }
    for (std::size_t i = 0; i < m_vecCaseValue.size(); ++i) {
        VND_SpectrumCase spectrum = loaded;
        spectrum.m_dValue = m_vecCaseValue[i];
        spectrum.m_nIndex = static_cast<int>(i + 1);
        out.push_back(spectrum);
    }
}
