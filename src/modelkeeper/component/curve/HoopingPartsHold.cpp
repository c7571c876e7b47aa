#include "modelkeeper/component/curve/HoopingPartsHold.h"

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"

HoopingPartsHold::HoopingPartsHold(const CVNM_ComponentTable& table) {
    std::vector<CVNM_Component*> entries;
    table.GetComponentList(entries, {});
    for (CVNM_Component* entry : entries) {
        auto* curve = entry ? dynamic_cast<CVND_CurveComponent*>(entry->GetComponent()) : nullptr;
        if (!curve) continue;
        curve->HoldHoopingParts();
        m_vecHeld.push_back(curve);
    }
}

HoopingPartsHold::~HoopingPartsHold() {
    for (CVND_CurveComponent* curve : m_vecHeld) curve->DropHoopingParts();
}
