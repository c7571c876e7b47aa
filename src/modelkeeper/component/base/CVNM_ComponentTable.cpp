#include "modelkeeper/component/base/CVNM_ComponentTable.h"

#include <algorithm>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/common/CompareTools.h"

IMPLEMENT_SERIAL(CVNM_ComponentTable, CVNMTableObject, 1)

namespace {

CVNM_Component* AsComponent(CVNMObject* entry) {
    return entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_Component)) ? static_cast<CVNM_Component*>(entry)
                                                                    : nullptr;
}

CVND_Component* DesignOf(CVNMObject* entry) {
    CVNM_Component* component = AsComponent(entry);
    return component ? component->GetComponent() : nullptr;
}

// The length along the axis (length kind 2); only curve components have
// a geometry that gives one.
double AxisLength(const CVND_Component& design) {
    const auto* curve = dynamic_cast<const CVND_CurveComponent*>(&design);
    return curve ? curve->GetLength(COMP_LENGTH_CONTROL_LINE) : 0.0;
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

void CVNM_ComponentTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeVersion(ar, 1);
}

void CVNM_ComponentTable::SerializeCacheData(CArchive& ar) {
    CVNMTableObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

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

CVNM_Component* CVNM_ComponentTable::GetComponent(const std::vector<CString>& names, double station) const {
    std::vector<CVNM_Component*> chain;
    GetComponentList(chain, names);
    double end = 0.0;
    for (CVNM_Component* component : chain) {
        end += AxisLength(*component->GetComponent());
        if (IsLessEqualEps(station, end)) return component;
    }
    return nullptr;
}

void CVNM_ComponentTable::GetComponentList(std::vector<CVNM_Component*>& out,
                                           const std::vector<CString>& names) const {
    out.clear();
    const bool all = names.empty() || names.size() >= m_vecObject.size();
    for (CVNMObject* entry : m_vecObject) {
        const CVND_Component* design = DesignOf(entry);
        if (!design) continue;
        if (all || std::find(names.begin(), names.end(), design->GetName()) != names.end())
            out.push_back(AsComponent(entry));
    }
}

void CVNM_ComponentTable::GetAllComponents(std::unordered_map<std::string, CVNM_Component*>& out) const {
    out.clear();
    for (CVNMObject* entry : m_vecObject) {
        if (const CVND_Component* design = DesignOf(entry)) out[design->GetName().str()] = AsComponent(entry);
    }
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
