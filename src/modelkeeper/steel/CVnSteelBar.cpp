#include "modelkeeper/steel/CVnSteelBar.h"

#include <mutex>

std::vector<double> CVnSteelBar::GetProtectiveLayerThicknessVec() const {
    if (m_vecProtectiveLayerThickness.empty()) return {0.0};
    return m_vecProtectiveLayerThickness;
}

void CVnSteelBar::GetCrossSteels(std::vector<Vn::VnSteelTendonInfo>& out, const CLine2& line,
                                 const CQVCurve& reference, bool elevation) const {
    (void)out, (void)reference, (void)elevation;
    // The checks ask from several threads at once.
    static std::mutex recording;
    std::lock_guard lock(recording);
    m_vecCrossLine.push_back(line);
}
