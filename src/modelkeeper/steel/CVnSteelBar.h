#pragma once
// The ordinary bars of one component's steel entry, as far as the
// component's settings read them: the concrete covers the bar layout was
// drawn with. The bar items, their layout and stored form come with the
// ordinary reinforcement.
#include <vector>

#include "modelkeeper/steel/CVnSteel.h"

class CVnSteelBar : public CVnSteel {
public:
    // The cover thicknesses (mm) in the order top, bottom, left, right, or
    // one for all sides; the single value 0 when the bar set has none.
    std::vector<double> GetProtectiveLayerThicknessVec() const;

    std::vector<double> m_vecProtectiveLayerThickness;
};
