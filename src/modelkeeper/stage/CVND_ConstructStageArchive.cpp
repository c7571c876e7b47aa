// The stored, JSON and compared forms of a construction stage, and the
// indexes rebuilt from its set lists.
#include <json/value.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/stage/CVND_ConstructStage.h"
#include "modelkeeper/stage/CVNM_ConstructStage.h"
#include "platform/afx/CArchive.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kConstructStageVersion = 1;

CString ConstructStageOwnerText(const CVND_ConstructStage& stage, const char* what) {
    const CVNM_ConstructStage* owner = stage.GetMConstructStage();
    CString text;
    text.Format("施工阶段[%s]的%s", owner ? owner->GetName().GetString() : "", what);
    return text;
}

template <class Record>
void ConstructStageListToJson(Json::Value& value, const char* key, const std::vector<Record>& records) {
    // The key exists before any entry is appended, so an empty list is null.
    Json::Value& list = value[key];
    for (const Record& record : records) {
        Json::Value entry;
        record.ToJsonValue(entry);
        list.append(entry);
    }
}

template <class Record>
void ConstructStageListFromJson(Json::Value& value, const char* key, std::vector<Record>& records) {
    records.clear();
    const Json::Value& list = value[key];
    if (!list.isArray()) return;
    for (Json::ArrayIndex index = 0; index < list.size(); ++index) {
        Record record;
        record.FromJsonValue(list[index]);
        records.push_back(std::move(record));
    }
}

void ConstructStageRefreshNodeSet(CVND_NodeSet& set, const std::unordered_map<std::string, CVNM_Component*>& byName) {
    const auto found = byName.find(set.component_name().str());
    if (found != byName.end() && found->second) set.set_component_id(found->second->id());
}

}  // namespace

void CVND_ConstructStage::Serialize(CArchive& ar) {
    int version = kConstructStageVersion;
    // Every stored version has the one layout, so the value is passed over.
    SerializeField(ar, version);
    SerializeFields(ar, m_General, m_vecInstalledComp, m_vecUnInstalledComp);
    // Supports, nonlinear supports, master-slave constraints, installed
    // sub-sections and releases have no stored record form in this build:
    // saving refuses any held record and loading any stored one, so neither
    // side drops data or reads past it.
    SerializeUnbuiltList(ar, m_vecSupportConstrian.size(), ConstructStageOwnerText(*this, "支座").GetString());
    SerializeUnbuiltList(ar);
    SerializeUnbuiltList(ar);
    SerializeFields(ar, m_vecConcload, m_vecConcload_Inr, m_vecLinearLoad, m_vecUniformLoad, m_vecForcedDisplace,
                    m_vecGradientTemperature, m_vecTensiledTendon, m_vecGroutedTendon, m_vecRemovedTendon);
    SerializeUnbuiltList(ar, m_vecInstallSection.size(), ConstructStageOwnerText(*this, "安装截面").GetString());
    SerializeField(ar, m_vecNodeConnection);
    SerializeUnbuiltList(ar);
    SerializeFields(ar, m_Bucking, m_BasketOper, m_Overturning, m_StageCableForce, m_Script);
    if (!ar.IsStoring()) RebuildSegmentInstallInfo();
}

void CVND_ConstructStage::ToJsonValue(Json::Value& value) const {
    m_General.ToJsonValue(value["m_General"]);
    ConstructStageListToJson(value, "m_vecInstalledComp", m_vecInstalledComp);
    ConstructStageListToJson(value, "m_vecUnInstalledComp", m_vecUnInstalledComp);
    // Supports, nonlinear supports and constraints have no JSON form in this
    // build; their keys stay null and the warning below names the supports.
    value["m_vecSupportConstrian"] = Json::Value();
    value["m_vecNonlinearSupportConstrian"] = Json::Value();
    value["m_vecRestrainConstrian"] = Json::Value();
    ConstructStageListToJson(value, "m_vecConcload", m_vecConcload);
    ConstructStageListToJson(value, "m_vecLinearLoad", m_vecLinearLoad);
    ConstructStageListToJson(value, "m_vecUniformLoad", m_vecUniformLoad);
    ConstructStageListToJson(value, "m_vecForcedDisplace", m_vecForcedDisplace);
    ConstructStageListToJson(value, "m_vecGradientTemperature", m_vecGradientTemperature);
    ConstructStageListToJson(value, "m_vecTensiledTendon", m_vecTensiledTendon);
    ConstructStageListToJson(value, "m_vecGroutedTendon", m_vecGroutedTendon);
    ConstructStageListToJson(value, "m_vecRemovedTendon", m_vecRemovedTendon);
    value["m_vecInstallSection"] = Json::Value();
    ConstructStageListToJson(value, "m_vecNodeConnection", m_vecNodeConnection);
    m_Bucking.ToJsonValue(value["m_Bucking"]);

    // The JSON form has no place for these; a stage holding any is told, so
    // that a JSON copy is not taken for the whole stage.
    CString leftOut;
    const auto note = [&leftOut](bool held, const char* what) {
        if (!held) return;
        if (!leftOut.IsEmpty()) leftOut += "、";
        leftOut += what;
    };
    note(!m_vecSupportConstrian.empty(), "支座");
    note(!m_vecInstallSection.empty(), "安装截面");
    note(!m_vecConcload_Inr.empty(), "程序生成的集中荷载");
    note(!m_BasketOper.IsDataSame(CVND_BasketOper()), "挂篮操作");
    note(!m_Overturning.IsDataSame(CVND_Overturning()), "倾覆");
    note(!m_StageCableForce.IsDataSame(CVND_CableForce()), "索力");
    note(!m_Script.IsDataSame(CVND_ConsStageScript()), "脚本");
    if (!leftOut.IsEmpty()) {
        VnHostMessage(hostlink::kMessageWarning, "%s没有写入JSON文件", ConstructStageOwnerText(*this, leftOut.GetString()).GetString());
    }
}

void CVND_ConstructStage::FromJsonValue(const Json::Value& value) {
    // The member-creating lookup of the format: a missing key reads as null.
    Json::Value read = value;
    m_General.FromJsonValue(read["m_General"]);
    ConstructStageListFromJson(read, "m_vecInstalledComp", m_vecInstalledComp);
    ConstructStageListFromJson(read, "m_vecUnInstalledComp", m_vecUnInstalledComp);
    m_vecSupportConstrian.clear();
    ConstructStageListFromJson(read, "m_vecConcload", m_vecConcload);
    ConstructStageListFromJson(read, "m_vecLinearLoad", m_vecLinearLoad);
    ConstructStageListFromJson(read, "m_vecUniformLoad", m_vecUniformLoad);
    ConstructStageListFromJson(read, "m_vecForcedDisplace", m_vecForcedDisplace);
    ConstructStageListFromJson(read, "m_vecGradientTemperature", m_vecGradientTemperature);
    ConstructStageListFromJson(read, "m_vecTensiledTendon", m_vecTensiledTendon);
    ConstructStageListFromJson(read, "m_vecGroutedTendon", m_vecGroutedTendon);
    ConstructStageListFromJson(read, "m_vecRemovedTendon", m_vecRemovedTendon);
    ConstructStageListFromJson(read, "m_vecNodeConnection", m_vecNodeConnection);
    m_Bucking.FromJsonValue(read["m_Bucking"]);
}

bool CVND_ConstructStage::IsDataSame(const CVND_ConstructStage& other) const {
    return m_General.IsDataSame(other.m_General) && IsSameRecordList(m_vecInstalledComp, other.m_vecInstalledComp) &&
           IsSameRecordList(m_vecUnInstalledComp, other.m_vecUnInstalledComp) &&
           m_vecSupportConstrian.size() == other.m_vecSupportConstrian.size() &&
           IsSameRecordList(m_vecConcload, other.m_vecConcload) &&
           IsSameRecordList(m_vecConcload_Inr, other.m_vecConcload_Inr) &&
           IsSameRecordList(m_vecLinearLoad, other.m_vecLinearLoad) &&
           IsSameRecordList(m_vecUniformLoad, other.m_vecUniformLoad) &&
           IsSameRecordList(m_vecForcedDisplace, other.m_vecForcedDisplace) &&
           IsSameRecordList(m_vecGradientTemperature, other.m_vecGradientTemperature) &&
           IsSameRecordList(m_vecTensiledTendon, other.m_vecTensiledTendon) &&
           IsSameRecordList(m_vecGroutedTendon, other.m_vecGroutedTendon) &&
           IsSameRecordList(m_vecRemovedTendon, other.m_vecRemovedTendon) &&
           m_vecInstallSection.size() == other.m_vecInstallSection.size() &&
           IsSameRecordList(m_vecNodeConnection, other.m_vecNodeConnection) && m_Bucking.IsDataSame(other.m_Bucking) &&
           m_BasketOper.IsDataSame(other.m_BasketOper) && m_Overturning.IsDataSame(other.m_Overturning) &&
           m_StageCableForce.IsDataSame(other.m_StageCableForce) && m_Script.IsDataSame(other.m_Script);
}

void CVND_ConstructStage::RebuildSegmentInstallInfo() {
    m_mapInstalledIndex.clear();
    for (size_t index = 0; index < m_vecInstalledComp.size(); ++index)
        m_mapInstalledIndex[m_vecInstalledComp[index].m_strExpression.str()] = static_cast<int>(index);
    m_mapUnInstalledIndex.clear();
    for (size_t index = 0; index < m_vecUnInstalledComp.size(); ++index)
        m_mapUnInstalledIndex[m_vecUnInstalledComp[index].m_strExpression.str()] = static_cast<int>(index);
    RebuildNodeSetInfo();
}

void CVND_ConstructStage::RebuildNodeSetInfo() {
    if (!m_pModel) return;
    std::unordered_map<std::string, CVNM_Component*> byName;
    m_pModel->GetComponentTable().GetAllComponents(byName);
    if (byName.empty()) return;
    for (CVND_Support& support : m_vecSupportConstrian) ConstructStageRefreshNodeSet(support.m_NodeSet, byName);
    for (CVND_NodeConnection& connection : m_vecNodeConnection) {
        ConstructStageRefreshNodeSet(connection.m_sLeftNode, byName);
        ConstructStageRefreshNodeSet(connection.m_sRightNode, byName);
    }
}
