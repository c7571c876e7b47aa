#include "modelkeeper/component/CVND_CurveComponent.h"

IMPLEMENT_DYNCREATE(CVND_CurveComponent, CVND_Component)

CVND_CurveComponent::CVND_CurveComponent() = default;

CVND_CurveComponent::~CVND_CurveComponent() = default;

void CVND_CurveComponent::Install(const VnModelPreprocessingOptions& options) {
    CVND_Component::Install(options);
    set_check_type(m_General.m_strCheckType);
}
