// The force the construction stages' cable-force adjustments give one cable
// element, found by the cable group of its component and its cable number.
#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/general/CVND_CableGroup.h"
#include "modelkeeper/component/general/CVND_Derrick.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"

namespace {

// The cable group a cable component's cables belong to; empty for another
// kind or a group without rows.
CString StageCableForceGroup(const CVND_Component& component) {
    if (component.GetComponentType() == COMPONENT_DERRICK) {
        const auto* derrick = dynamic_cast<const CVND_Derrick*>(&component);
        return derrick ? derrick->m_DerrickNumber.m_strCableGroup : CString();
    }
    const auto* group = dynamic_cast<const CVND_CableGroup*>(&component);
    return group && !group->m_vecCableNumber.empty() ? group->m_vecCableNumber.front().m_strGroupName : CString();
}

}  // namespace

int CVNM_ConstructStageTable::GetCableForce(double& force, const CString& component, int index) const {
    force = 0;
    const CVNM_SynModel* model = GetModel();
    if (!model) return 0;
    const CVNM_Component* entry = model->m_ComponentTable.GetComponent(component, 0);
    const CVND_Component* design = entry ? entry->GetComponent() : nullptr;
    if (!design) return 0;
    const DComponentType kind = design->GetComponentType();
    if (kind != COMPONENT_CABLE_GROUP && kind != COMPONENT_DERRICK) return 0;
    const CString group = StageCableForceGroup(*design);
    CString cable;
    if (index >= 0 && index < static_cast<int>(design->m_vecCompElement.size())) {
        if (const CVND_CompElement* element = design->m_vecCompElement[static_cast<size_t>(index)].get())
            cable = element->m_strCableNumber;
    }
    if (group.IsEmpty() || cable.IsEmpty()) return 0;
    // Every stage is scanned: the last adjustment of the cable wins.
    for (int number = 1; number <= static_cast<int>(size()); ++number) {
        const CVNM_ConstructStage* stage = StageOfNumber(number);
        if (!stage) continue;
        for (const CVND_CableForceItem& item : stage->GetVNDConstructStage().m_StageCableForce.m_vecForceItem) {
            if (item.m_strGroup == group && item.m_strCable == cable) force = item.m_dForce;
        }
    }
    return 1;
}
