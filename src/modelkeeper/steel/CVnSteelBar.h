#pragma once
// The ordinary bars of one component's steel entry, as far as the
// component's settings read them: the concrete covers the bar layout was
// drawn with, and its stirrup sets. The bar items, their layout and stored
// form come with the ordinary reinforcement.
#include <vector>

#include "modelkeeper/steel/CVnGuJin.h"
#include "modelkeeper/steel/CVnSteel.h"
#include "platform/numerics/CLine2.h"

class CQVCurve;
namespace Vn {
struct VnSteelTendonInfo;
}  // namespace Vn

class CVnSteelBar : public CVnSteel {
public:
    // The cover thicknesses (mm) in the order top, bottom, left, right, or
    // one for all sides; the single value 0 when the bar set has none.
    std::vector<double> GetProtectiveLayerThicknessVec() const;

    // Appends the bars that the cutting line crosses, measured from the
    // reference curve, in elevation or in plan. The bar items come with the
    // ordinary reinforcement: until then the set crosses nothing, and it
    // keeps every line it was asked about, in order.
    void GetCrossSteels(std::vector<Vn::VnSteelTendonInfo>& out, const CLine2& line, const CQVCurve& reference,
                        bool elevation) const;

    std::vector<double> m_vecProtectiveLayerThickness;
    std::vector<CVnGuJin> m_vecGuJin;
    mutable std::vector<CLine2> m_vecCrossLine;
};
