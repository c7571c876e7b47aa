#include "modelkeeper/component/CVND_CurveComponent.h"

#include "modelkeeper/resulthubcenter/records/VnSteelRecords.h"

IMPLEMENT_DYNCREATE(CVND_CurveComponent, CVND_Component)

CVND_CurveComponent::CVND_CurveComponent() = default;

CVND_CurveComponent::~CVND_CurveComponent() = default;

void CVND_CurveComponent::Install(const VnModelPreprocessingOptions& options) {
    CVND_Component::Install(options);
    set_check_type(m_General.m_strCheckType);
}

void CVND_CurveComponent::GetHoopingSteel(double start, double end, std::vector<Vn::VnVerSteel>& out,
                                          bool sideParts) const {
    (void)start;
    (void)end;
    (void)sideParts;
    out.clear();
}
