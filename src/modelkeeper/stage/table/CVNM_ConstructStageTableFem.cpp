// The finite-element model of one construction stage: which of the whole
// model's nodes and elements exist in the stage, the sub-sections installed
// on each element, and the stage's own supports and restraints.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/fem/model/CVNF_Restrain.h"
#include "modelkeeper/fem/model/CVNF_Support.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "platform/hostlink/HostLink.h"

namespace {

// A cap-pile foundation brings its sections without install records.
bool StageFemHasCapPile(const CVNM_SynModel* model) {
    if (!model) return false;
    const CVNM_ComponentTable& table = model->m_ComponentTable;
    for (int position = 0; position < table.size(); ++position) {
        const CVNMObject* object = table[position];
        if (!object || !object->IsKindOf(RUNTIME_CLASS(CVNM_Component))) continue;
        const CVND_Component* component = static_cast<const CVNM_Component*>(object)->GetComponent();
        if (component && component->GetComponentType() == COMPONENT_CAP_PILE_FDN) return true;
    }
    return false;
}

}  // namespace

int CVNM_ConstructStageTable::GetVNF_Model(CVNF_Model& stageModel, const CVNF_Model& wholeModel, int number) const {
    const CVNM_ConstructStage* entry = StageOfNumber(number);
    if (!entry) return 0;
    const CVND_ConstructStage& stage = entry->GetVNDConstructStage();
    const CString name = entry->GetName();
    std::vector<unsigned> ids;
    GetInstallElementIds(ids, number, wholeModel);
    if (ids.empty()) vn_print_info(hostlink::kMessageError, "施工阶段\"%s\"未安装任何单元。", name.GetString());
    std::vector<InstallSectionInfo> records;
    GetInstallSectionInfo(records, number, &wholeModel);
    if (records.empty() && !StageFemHasCapPile(GetModel()))
        vn_print_info(hostlink::kMessageError, "施工阶段\"%s\"未安装任何截面。", name.GetString());

    stageModel.SetModel(GetModel());
    stageModel.Clear();
    // A node is the stage's when one of its elements is: the stage's ids are
    // sorted once, so that each node's are looked up, not every id scanned.
    std::vector<unsigned> sortedIds(ids);
    std::sort(sortedIds.begin(), sortedIds.end());
    const auto inStage = [&sortedIds](unsigned element) {
        return std::binary_search(sortedIds.begin(), sortedIds.end(), element);
    };
    for (const auto& [id, node] : wholeModel.getMapNode()) {
        if (node && std::any_of(node->m_vecElementID.begin(), node->m_vecElementID.end(), inStage))
            stageModel.AddStageNode(static_cast<unsigned>(id));
    }
    // Each element's sub-sections in the order of the install records,
    // which are gathered by element once.
    std::unordered_map<unsigned, std::vector<const InstallSectionInfo*>> recordsOfElement;
    for (const InstallSectionInfo& record : records) {
        if (record.m_nKind == 0 || record.m_nKind == 1) recordsOfElement[record.m_nElementID].push_back(&record);
    }
    std::map<unsigned, std::vector<CString>> installed;
    for (unsigned id : ids) {
        std::vector<CString>& names = installed[id];
        const auto found = recordsOfElement.find(id);
        if (found == recordsOfElement.end()) continue;
        for (const InstallSectionInfo* record : found->second) {
            names.push_back(record->m_strLeftSubSection);
            if (record->m_strRightSubSection != record->m_strLeftSubSection)
                names.push_back(record->m_strRightSubSection);
        }
    }
    for (auto& [id, names] : installed) stageModel.AddStageElement(id, std::move(names));

    if (stage.IsSupportEmpty()) vn_print_info(hostlink::kMessageError, "施工分析\"%s\"未定义边界条件。", name.GetString());
    for (const CVND_Support& support : stage.m_vecSupportConstrian) {
        if (!support.IsRigidity()) continue;
        auto fem = std::make_unique<CVNF_Support>();
        fem->m_nFemNodeID = support.GetFemNodeID(stageModel, false);
        fem->m_Support = support;
        stageModel.AddSupport(static_cast<unsigned>(stageModel.getMapSupport().size()) + 1, std::move(fem));
    }
    std::vector<unsigned> restraints;
    wholeModel.GetConsStageRestrain(restraints, static_cast<unsigned>(number));
    if (!restraints.empty()) {
        for (const auto& [id, restrain] : wholeModel.getMapRestrain()) {
            if (!restrain || std::find(restraints.begin(), restraints.end(), id) == restraints.end()) continue;
            auto copy = std::make_unique<CVNF_Restrain>();
            copy->Copy(*restrain);
            stageModel.AddRestrain(id, std::move(copy));
        }
    }
    return 1;
}
