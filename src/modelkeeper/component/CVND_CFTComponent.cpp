#include "modelkeeper/component/CVND_CFTComponent.h"

#include "modelkeeper/resulthubcenter/records/VnLattice.h"

IMPLEMENT_DYNCREATE(CVND_CFTComponent, CVND_CurveComponent)

CVND_CFTComponent::CVND_CFTComponent() = default;

CVND_CFTComponent::~CVND_CFTComponent() = default;

void CVND_CFTComponent::GetLatticeData(const CVNF_Model& stageModel, int number, Vn::LatticeSection& section) const {
    (void)stageModel, (void)number, (void)section;
}
