#include "modelkeeper/steel/CVnSteelBar.h"

std::vector<double> CVnSteelBar::GetProtectiveLayerThicknessVec() const {
    if (m_vecProtectiveLayerThickness.empty()) return {0.0};
    return m_vecProtectiveLayerThickness;
}
