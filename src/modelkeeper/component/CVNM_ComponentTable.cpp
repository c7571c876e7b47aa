#include "modelkeeper/component/CVNM_ComponentTable.h"

#include "modelkeeper/component/CVND_Component.h"
#include "modelkeeper/component/CVNM_Component.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/CVNM_SynModel.h"

IMPLEMENT_SERIAL(CVNM_ComponentTable, CVNMTableObject, 1)

namespace {

CVNM_Component* AsComponent(CVNMObject* entry) {
    return entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_Component)) ? static_cast<CVNM_Component*>(entry)
                                                                    : nullptr;
}

bool IsRealId(unsigned id) { return id != 0 && id != 0xFFFFFFFFu; }

// The entries with a design object whose kind is (sameKind) or is not the
// given one, in table order.
void CollectByKind(const std::vector<CVNMObject*>& entries, std::vector<CVNM_Component*>& out, DComponentType kind,
                   bool sameKind) {
    out.clear();
    for (CVNMObject* entry : entries) {
        CVNM_Component* component = AsComponent(entry);
        const CVND_Component* design = component ? component->GetComponent() : nullptr;
        if (design && (design->GetComponentType() == kind) == sameKind) out.push_back(component);
    }
}

}  // namespace

CVNM_Component* CVNM_ComponentTable::GetComponent(const CString& name, unsigned id) const {
    if (IsRealId(id)) {
        if (CVNM_Component* byId = AsComponent(GetObjectById(id))) return byId;
    }
    if (CVNM_Component* byName = AsComponent(GetObjectByName(name))) return byName;
    for (CVNMObject* entry : m_vecObject) {
        CVNM_Component* component = AsComponent(entry);
        if (component && component->GetName() == name) return component;
    }
    return nullptr;
}

void CVNM_ComponentTable::GetAllTypeComponent(std::vector<CVNM_Component*>& out, DComponentType kind) const {
    CollectByKind(m_vecObject, out, kind, true);
}

void CVNM_ComponentTable::GetNonTypeComponent(std::vector<CVNM_Component*>& out, DComponentType kind) const {
    CollectByKind(m_vecObject, out, kind, false);
}

void CVNM_ComponentTable::GetUsedMaterialInfo(std::map<unsigned, CString>& used) const {
    used.clear();
    CVNM_SynModel* model = GetModel();
    if (!model) return;
    const CVNM_Material& materials = model->GetMaterial();
    for (CVNMObject* entry : m_vecObject) {
        const CVNM_Component* component = AsComponent(entry);
        const CVND_Component* design = component ? component->GetComponent() : nullptr;
        if (!design) continue;
        for (const VND_MatInfo& material : design->GetUsedMaterials()) {
            used[materials.GetMaterialID(material, CString())] = material.m_strName;
        }
    }
}
