// The node rows of a curve component and the caches refreshed after its
// installation.
#include "modelkeeper/component/CVND_CurveComponent.h"

void CVND_CurveComponent::ReCalcCompNodeData() {}

int CVND_CurveComponent::IsSectPosNode(const VnCompNodeData& row, double x) const {
    (void)x;
    return row.IsSectPosNode() ? 1 : 0;
}

void CVND_CurveComponent::UpdateCacheData() { CalcTangentCache(); }

void CVND_CurveComponent::UpdateCenterlineCacheData() {}

int CVND_CurveComponent::CalcTangentCache() {
    m_vecTangentCache.clear();
    return 0;
}
