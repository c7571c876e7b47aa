#include "modelkeeper/stage/table/CVNM_ConstructStage.h"

#include <algorithm>

#include <json/value.h>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

IMPLEMENT_SERIAL(CVNM_ConstructStage, CVNMObject, 1)

namespace {

constexpr int ConstructStageEntryVersion = 1;

const CVNM_ConstructStage* AsConstructStageEntry(const CVNMObject* object) {
    return object && object->IsKindOf(RUNTIME_CLASS(CVNM_ConstructStage))
               ? static_cast<const CVNM_ConstructStage*>(object)
               : nullptr;
}

void ConstructStageCollectSupportNames(const CVND_ConstructStage& stage, std::map<unsigned, std::vector<CString>>& names) {
    for (const CVND_Support& support : stage.m_vecSupportConstrian) {
        if (support.id() == 0 || support.m_strName.IsEmpty()) continue;
        std::vector<CString>& list = names[support.id()];
        if (std::find(list.begin(), list.end(), support.m_strName) == list.end()) list.push_back(support.m_strName);
    }
}

}  // namespace

CVNM_ConstructStage::CVNM_ConstructStage() { m_Basic.AttachTo(this); }

void CVNM_ConstructStage::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    if (SerializeVersion(ar, ConstructStageEntryVersion) != ConstructStageEntryVersion) ThrowUnknownVersion(ar);
    m_Basic.Serialize(ar);
    m_ConsStage.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strDefinePath;
    } else {
        ar >> m_strDefinePath;
    }
}

bool CVNM_ConstructStage::IsDataSame(const CVNMObject* other) const {
    const CVNM_ConstructStage* stage = AsConstructStageEntry(other);
    return stage && m_ConsStage.IsDataSame(stage->m_ConsStage);
}

void CVNM_ConstructStage::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const CVNM_ConstructStage* stage = AsConstructStageEntry(&other);
    if (!stage || stage == this) return;
    m_Basic.Copy(stage->m_Basic);
    m_ConsStage = stage->m_ConsStage;
    // The copied stage belongs to this entry and its model, not to the
    // other's.
    m_ConsStage.SetMConstructStage(this);
    m_ConsStage.SetModel(GetModel());
    m_strDefinePath = stage->m_strDefinePath;
    m_mapSupportNames = stage->m_mapSupportNames;
}

void CVNM_ConstructStage::PreUpdate(const CVNMObject* newData) {
    m_mapSupportNames.clear();
    ConstructStageCollectSupportNames(m_ConsStage, m_mapSupportNames);
    const CVNM_ConstructStage* incoming = AsConstructStageEntry(newData);
    if (!incoming) return;
    ConstructStageCollectSupportNames(incoming->m_ConsStage, m_mapSupportNames);
    incoming->m_mapSupportNames = m_mapSupportNames;
}

void CVNM_ConstructStage::PostUpdate() {
    for (const auto& [number, names] : m_mapSupportNames) {
        if (names.size() >= 2) ReplaceSupportName(number, names.back());
    }
    if (CVNM_SynModel* model = GetModel()) model->UpdateConsStage(this);
    m_ConsStage.RebuildSegmentInstallInfo();
}

void CVNM_ConstructStage::SetRelationPointer() {
    CVNM_SynModel* model = GetModel();
    if (!model) return;
    m_ConsStage.SetModel(model);
    m_ConsStage.SetMConstructStage(this);
}

void CVNM_ConstructStage::ToJsonValue(Json::Value& value) const {
    m_Basic.ToJsonValue(value["m_Basic"]);
    m_ConsStage.ToJsonValue(value["m_ConsStage"]);
}

void CVNM_ConstructStage::FromJsonValue(const Json::Value& value) {
    m_Basic.FromJsonValue(value["m_Basic"]);
    m_ConsStage.FromJsonValue(value["m_ConsStage"]);
}

CVNM_ConstructStage* CVNM_ConstructStage::GetConsStageDefine() const {
    CVNDataBase* dataBase = GetWorkingDataBase();
    CVnManager* project = dataBase ? dataBase->DirectGetProject() : nullptr;
    if (!project) return nullptr;
    return const_cast<CVNM_ConstructStage*>(AsConstructStageEntry(project->FindObject(m_strDefinePath)));
}

CString CVNM_ConstructStage::getPrefix() const {
    CString prefix;
    prefix.Format("施工分析\"%s\"", GetName().GetString());
    return prefix;
}

void CVNM_ConstructStage::ReplaceSupportName(unsigned long supportNumber, const CString& name) {
    for (CVND_ForcedDisplace& displace : m_ConsStage.m_vecForcedDisplace)
        displace.ReplaceSupportName(static_cast<unsigned>(supportNumber), name);
}
