#include "modelkeeper/stage/table/CVNM_ConstructStage.h"

#include <algorithm>

#include <json/value.h>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/RecordFields.h"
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

// The entry's name, a table object of its own: archived and copied by its
// own routines.
struct EntryName {
    static void Archive(CArchive& ar, CVNM_Basic& name) { name.Serialize(ar); }
    static void Copy(CVNM_Basic& to, const CVNM_Basic& from) { to.Copy(from); }
};

// The fields in the archive's order. The name and the stage have a JSON
// form, each read as from null when the document lacks it; the comparison
// takes the stage alone.
const auto& ConstructStageEntryFields() {
    using record_fields::Field;
    using record_fields::kCompare;
    using E = CVNM_ConstructStage;
    static const auto table = record_fields::Fields(
        Field("m_Basic", &E::m_Basic).StoredAs<EntryName>().AbsentReadsNull().Without(kCompare),
        Field("m_ConsStage", &E::m_ConsStage).AbsentReadsNull(),
        Field("m_strDefinePath", &E::m_strDefinePath).Without(record_fields::kJson | kCompare));
    return table;
}

}  // namespace

CVNM_ConstructStage::CVNM_ConstructStage() { m_Basic.AttachTo(this); }

void CVNM_ConstructStage::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    if (SerializeVersion(ar, ConstructStageEntryVersion) != ConstructStageEntryVersion) ThrowUnknownVersion(ar);
    record_fields::ArchiveFieldsInPlace(ar, *this, ConstructStageEntryFields());
}

bool CVNM_ConstructStage::IsDataSame(const CVNMObject* other) const {
    const CVNM_ConstructStage* stage = AsConstructStageEntry(other);
    return stage &&
           record_fields::SameFields(*this, *stage, ConstructStageEntryFields(), record_fields::RecordsAtMost{});
}

void CVNM_ConstructStage::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const CVNM_ConstructStage* stage = AsConstructStageEntry(&other);
    if (!stage || stage == this) return;
    record_fields::CopyFields(*this, *stage, ConstructStageEntryFields());
    // The copied stage belongs to this entry and its model, not to the
    // other's.
    m_ConsStage.SetMConstructStage(this);
    m_ConsStage.SetModel(GetModel());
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
    record_fields::WriteJsonFields(value, *this, ConstructStageEntryFields());
}

void CVNM_ConstructStage::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, ConstructStageEntryFields());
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
