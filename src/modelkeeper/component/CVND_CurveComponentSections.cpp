// The section instances along a curve component.
#include "modelkeeper/component/CVND_CurveComponent.h"

void CVND_CurveComponent::Install_Section(const VnModelPreprocessingOptions& options) { (void)options; }
