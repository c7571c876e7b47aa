#include "host/stages/StageInputChecks.h"

#include <memory>
#include <vector>

#include "host/InputFaults.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVNM_TendonTable.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "modelkeeper/tendon/CVnTendonItem.h"
#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/RecordingSink.h"

namespace host {

namespace {

CString Place(const char* key, std::size_t index, const char* member = "") {
    CString place;
    place.Format("%s[%zu]%s", key, index, member);
    return place;
}

// The component the expression names, null (with the fault) when it names
// none or one the model lacks.
const CVND_Component* NamedComponent(const CVNM_ComponentTable& table, const CString& component,
                                     const CString& expression, const CString& place, InputFaults& faults) {
    if (expression.IsEmpty()) {
        faults.Add(place, expression, "为空: 应写成\"构件@…\"");
        return nullptr;
    }
    const CVNM_Component* entry = component.IsEmpty() ? nullptr : table.GetComponent(component, 0);
    if (!entry || !entry->GetComponent()) {
        faults.Add(place, expression, "中的构件在模型中不存在");
        return nullptr;
    }
    return entry->GetComponent();
}

// Elements and nodes are known once the components are laid out (after a
// recalculation); before that only the component is checked.
void CheckElementSets(const CVNM_ComponentTable& table, const std::vector<CVND_ConstructSet>& sets, const char* key,
                      InputFaults& faults) {
    for (std::size_t index = 0; index < sets.size(); ++index) {
        const CVND_ConstructSet& set = sets[index];
        const CString place = Place(key, index, ".m_strExpression");
        const CVND_Component* component = NamedComponent(table, set.GetComponentName(), set.m_strExpression, place, faults);
        if (!component || component->m_vecCompElement.empty()) continue;
        if (!set.IsValidComponent(&table)) faults.Add(place, set.m_strExpression, "没有选中构件的任何单元");
    }
}

void CheckNodeSet(const CVNM_ComponentTable& table, const CVND_NodeSet& set, const CString& place, InputFaults& faults) {
    const CVND_Component* component = NamedComponent(table, set.GetComponentName(), set.m_strExpression, place, faults);
    if (!component || component->m_vecCompNode.empty()) return;
    std::vector<CVND_CompNode*> nodes;
    {
        // The resolver tells its own failure; the fault below says it with
        // the key.
        const hostlink::MessageSinkScope quiet(std::make_shared<hostlink::RecordingSink>());
        set.GetNodeList(nodes, &table, place);
    }
    if (nodes.empty()) faults.Add(place, set.m_strExpression, "没有选中构件的任何节点");
}

// "all" takes every entry; otherwise the entry named after the component
// must be there, and the batch among its tendons where it has any.
void CheckTendonGroups(const CVNM_SynModel& model, const std::vector<CVND_TendonGroup>& groups, const char* key,
                       InputFaults& faults) {
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const CVND_TendonGroup& group = groups[index];
        if (group.m_strTendon.CompareNoCase("all") == 0) continue;
        const CVNM_Tendon* entry = model.m_TendonTable.GetTendon(group.m_strTendon);
        if (!entry) {
            faults.Add(Place(key, index, ".m_strTendon"), group.m_strTendon, "在模型的钢束中不存在");
            continue;
        }
        const CVnTendon* tendon = entry->GetTendon();
        if (!tendon || group.m_strTendonGroup.CompareNoCase("all") == 0) continue;
        const std::vector<CVnTendonItem*> items = tendon->GetTendon();
        if (items.empty()) continue;
        bool found = false;
        for (const CVnTendonItem* item : items) found = found || (item && item->MatchStretchBatchName(group.m_strTendonGroup));
        if (!found)
            faults.Add(Place(key, index, ".m_strTendonGroup"), group.m_strTendonGroup,
                       "不是钢束\"" + group.m_strTendon + "\"的张拉批次");
    }
}

}  // namespace

bool CheckConstructStageInput(const CVNM_SynModel& model, const CVND_ConstructStage& stage, const CString& file) {
    const CVNM_ComponentTable& table = const_cast<CVNM_SynModel&>(model).GetComponentTable();
    InputFaults faults;
    CheckElementSets(table, stage.m_vecInstalledComp, "m_vecInstalledComp", faults);
    CheckElementSets(table, stage.m_vecUnInstalledComp, "m_vecUnInstalledComp", faults);
    for (std::size_t index = 0; index < stage.m_vecSupportConstrian.size(); ++index)
        CheckNodeSet(table, stage.m_vecSupportConstrian[index].m_NodeSet,
                     Place("m_vecSupportConstrian", index, ".m_NodeSet.m_strExpression"), faults);
    CheckTendonGroups(model, stage.m_vecTensiledTendon, "m_vecTensiledTendon", faults);
    CheckTendonGroups(model, stage.m_vecGroutedTendon, "m_vecGroutedTendon", faults);
    CheckTendonGroups(model, stage.m_vecRemovedTendon, "m_vecRemovedTendon", faults);
    return faults.Tell("施工阶段文件", file);
}

}  // namespace host
