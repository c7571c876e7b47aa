#include "modelkeeper/steel/base/SteelEntryComponents.h"

#include <algorithm>
#include <vector>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/steel/base/CVnSteel.h"
#include "modelkeeper/steel/reference/RefComponentManager.h"

namespace steel_entry_components {

int HoldsComponent(const CVnSteel* object, const CString& name) {
    if (!object) return 0;
    std::vector<CString> names;
    object->GetComponentList(names);
    return std::find(names.begin(), names.end(), name) != names.end() ? 1 : 0;
}

int HoldsComponentPath(const CVnSteel* object, const CString& path) {
    if (!object) return 0;
    std::vector<CString> paths;
    object->GetComponentPathList(paths);
    return std::find(paths.begin(), paths.end(), path) != paths.end() ? 1 : 0;
}

bool SliceOfComponent(const CVnSteel& object, const CString& component, double& start, double& end) {
    std::vector<CString> names;
    object.GetComponentList(names);
    const auto found = std::find(names.begin(), names.end(), component);
    std::vector<double> lengths;
    object.GetCompLenVec(lengths);
    const std::size_t index = static_cast<std::size_t>(found - names.begin());
    if (found == names.end() || index >= lengths.size()) return false;
    start = 0.0;
    for (std::size_t i = 0; i < index; ++i) start += lengths[i];
    end = start + lengths[index];
    return true;
}

int FollowComponents(CVNMObject& entry, CVnSteel* object, std::initializer_list<RefComponentManager*> managers) {
    if (!object) return 1;
    const CString old = entry.GetName();
    const int result = object->UpdateComponentNameAndPath();
    if (result && object->GetCurComponentName() != old) entry.SetName(object->GetCurComponentName());
    for (RefComponentManager* manager : managers) {
        if (!manager) continue;
        manager->UpdateCompnentNameAndPath(entry.GetModel());
        if (manager->m_strTextA == old) manager->m_strTextA = entry.GetName();
    }
    return result;
}

namespace {

// The entry's answer to an event of one of the model's components.
int RelationToComponent(CVnSteel& object, const CVNM_Component& component, int& invalid) {
    switch (component.GetModifiedFlag()) {
    case 1:
        return HoldsComponentPath(&object, component.GetPath());
    case 2:
        if (!HoldsComponent(&object, component.GetName())) return 0;
        invalid = 0;
        return 1;
    case 3:
        // Only an entry that holds the deleted component loses it; the
        // others keep their steel valid.
        if (HoldsComponent(&object, component.GetName()) || HoldsComponentPath(&object, component.GetPath()))
            invalid = 1;
        return 0;
    default:
        return 0;
    }
}

}  // namespace

int RelationToEntry(CVnSteel* object, const CVNMObject* other, int& invalid, const std::function<void()>& follow) {
    CVNDataBase* database = GetWorkingDataBase();
    CVnManager* project = database ? database->DirectGetProject() : nullptr;
    if (!object || !project || !other) return 0;
    bool related = false;
    if (const auto* component = dynamic_cast<const CVNM_Component*>(other)) {
        related = RelationToComponent(*object, *component, invalid) != 0;
    } else {
        std::vector<CString> paths;
        object->GetComponentPathList(paths);
        related = std::any_of(paths.begin(), paths.end(), [&](const CString& path) {
            const auto* component = dynamic_cast<const CVNM_Component*>(project->FindObject(path));
            return component && component->IsRelationObject(other);
        });
    }
    if (!related) return 0;
    follow();
    object->SetRefDataDirty(1);
    return 1;
}

}  // namespace steel_entry_components
