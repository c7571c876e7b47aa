#include "modelkeeper/stage/CVNM_ConstructStageTable.h"

#include <algorithm>
#include <set>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/model/stages/CVNM_StageTableSetting.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/CVNM_ConstructStage.h"

IMPLEMENT_SERIAL(CVNM_ConstructStageTable, CVNMTableObject, 1)

namespace {

constexpr int ConstructStageTableVersion = 2;

// The records of one stage that the finite-element model knows, by element
// id.
void ConstructStageTableConvert(const std::vector<CVND_InstallSectionInfo>& records, std::vector<InstallSectionInfo>& out,
                                const CVNF_Model& model) {
    out.clear();
    for (const CVND_InstallSectionInfo& record : records) {
        if (!record.m_pElement) continue;
        const unsigned id = model.GetFemElementID(record.m_pElement->GetComponentName(), record.m_pElement->GetID());
        if (id == 0) continue;
        out.push_back(InstallSectionInfo{id, record.m_strLeftSubSection, record.m_strRightSubSection, record.m_nKind,
                                         record.m_dLeftLoadAge, record.m_dRightLoadAge});
    }
    std::stable_sort(out.begin(), out.end(), [](const InstallSectionInfo& first, const InstallSectionInfo& second) {
        return first.m_nElementID < second.m_nElementID;
    });
}

}  // namespace

CVNM_ConstructStageTable::CVNM_ConstructStageTable() {
    AttachStageMember(*this, m_Setting, "m_Setting");
    AttachStageMember(*this, m_CableForce, "m_CableForce");
}

void CVNM_ConstructStageTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    const int version = SerializeVersion(ar, ConstructStageTableVersion);
    if (version != 1 && version != ConstructStageTableVersion) ThrowUnknownVersion(ar);
    m_Setting.Serialize(ar);
    m_CableForce.Serialize(ar);
    if (version >= ConstructStageTableVersion) m_CycleDlg.Serialize(ar);
}

void CVNM_ConstructStageTable::Copy(const CVNMObject& other) {
    CVNMTableObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_ConstructStageTable))) return;
    const auto& table = static_cast<const CVNM_ConstructStageTable&>(other);
    m_Setting.Copy(table.m_Setting);
    m_CableForce.Copy(table.m_CableForce);
}

void CVNM_ConstructStageTable::PostUpdate() {
    if (CVNM_SynModel* model = GetModel()) model->UpdateConsStageData(0);
}

CVNM_ConstructStage* CVNM_ConstructStageTable::GetConstructStage(const CString& name) const {
    for (int position = 0; position < size(); ++position) {
        CVNM_ConstructStage* stage = GetConstructStageAt(position);
        if (stage && stage->GetName() == name) return stage;
    }
    return nullptr;
}

CVNM_ConstructStage* CVNM_ConstructStageTable::GetConstructStageAt(int position) const {
    if (position < 0 || position >= size()) return nullptr;
    CVNMObject* entry = (*this)[position];
    return entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_ConstructStage)) ? static_cast<CVNM_ConstructStage*>(entry)
                                                                          : nullptr;
}

const std::vector<CVND_InstallSectionInfo>* CVNM_ConstructStageTable::GetResInstallSectionInfo(int number) const {
    const auto found = m_mapInstallSectionInfo.find(number);
    return found == m_mapInstallSectionInfo.end() ? nullptr : &found->second;
}

void CVNM_ConstructStageTable::GetInstallSectionInfo_ConsSelf(std::vector<InstallSectionInfo>& out, int number,
                                                              const CVNF_Model* stageModel) const {
    out.clear();
    const std::vector<CVND_InstallSectionInfo>* records = GetResInstallSectionInfo(number);
    if (records && stageModel) ConstructStageTableConvert(*records, out, *stageModel);
}

void CVNM_ConstructStageTable::GetInstalledCheckType(int number, std::vector<CString>& out) const {
    out.clear();
    if (number < 1 || number > size()) return;
    std::set<CString> types;
    for (int stage = 1; stage <= number; ++stage) {
        const auto cached = m_mapInstallSectionInfo.find(stage);
        if (cached == m_mapInstallSectionInfo.end()) continue;
        for (const CVND_InstallSectionInfo& record : cached->second) {
            if (!record.m_strCheckType.IsEmpty()) types.insert(record.m_strCheckType);
        }
    }
    out.assign(types.begin(), types.end());
}

void CVNM_ConstructStageTable::GetInstallSectionInfo(std::vector<InstallSectionInfo>& out, int number,
                                                     const CVNF_Model* stageModel) const {
    out.clear();
    if (!stageModel) return;
    std::vector<InstallSectionInfo> stage;
    for (const auto& [each, records] : m_mapInstallSectionInfo) {
        if (each > number) break;
        ConstructStageTableConvert(records, stage, *stageModel);
        out.insert(out.end(), stage.begin(), stage.end());
    }
}

void CVNM_ConstructStageTable::GetVNF_Model(CVNF_Model& stageModel, const CVNF_Model& wholeModel,
                                            int number) const {
    (void)number;
    stageModel.CopyPartsFrom(wholeModel);
}
