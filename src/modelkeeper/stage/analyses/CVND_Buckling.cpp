#include "modelkeeper/stage/analyses/CVND_Buckling.h"

#include <json/value.h>

#include "modelkeeper/component/base/VnArchiveLists.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"

namespace {

constexpr int kBucklingVersion = 1;
constexpr int kBucklingLoadVersion = 2;

}  // namespace

void CVND_BucklingLoad::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kBucklingLoadVersion);
    SerializeField(ar, m_strName);
    if (!ar.IsStoring() && version == 1) {
        double passedOver = 0.0;
        ar >> passedOver;
    }
    ArchiveSerializeVector(ar, m_vecConcload);
    ArchiveSerializeVector(ar, m_vecLinearLoad);
    ArchiveSerializeVector(ar, m_vecUniformLoad);
    ArchiveSerializeVector(ar, m_vecForcedDisplace);
    SerializeField(ar, m_nId);
}

void CVND_BucklingLoad::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    VectorToJsonValue(value["m_vecConcload"], m_vecConcload);
    VectorToJsonValue(value["m_vecLinearLoad"], m_vecLinearLoad);
    VectorToJsonValue(value["m_vecUniformLoad"], m_vecUniformLoad);
    RecordList2Json(value["m_vecForcedDisplace"], m_vecForcedDisplace);
}

void CVND_BucklingLoad::FromJsonValue(const Json::Value& value) {
    m_strName = JsonText(value.get("m_strName", ""));
    VectorFromJsonValue(value["m_vecConcload"], m_vecConcload);
    VectorFromJsonValue(value["m_vecLinearLoad"], m_vecLinearLoad);
    VectorFromJsonValue(value["m_vecUniformLoad"], m_vecUniformLoad);
    Json2RecordList(value["m_vecForcedDisplace"], m_vecForcedDisplace);
}

bool CVND_BucklingLoad::IsDataSame(const CVND_BucklingLoad& other) const {
    return m_strName == other.m_strName && IsDataSameVector(m_vecConcload, other.m_vecConcload) &&
           IsDataSameVector(m_vecLinearLoad, other.m_vecLinearLoad) &&
           IsDataSameVector(m_vecUniformLoad, other.m_vecUniformLoad) &&
           IsSameRecordList(m_vecForcedDisplace, other.m_vecForcedDisplace) && m_nId == other.m_nId;
}

void CVND_BucklingLoad::RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) {
    std::erase_if(m_vecConcload, [&](const CVND_Concload& load) { return !load.m_Position.IsValidComponent(table); });
    const auto endsInvalid = [&](const auto& load) {
        return !load.m_StartPos.IsValidComponent(table) || !load.m_EndPos.IsValidComponent(table);
    };
    std::erase_if(m_vecLinearLoad, endsInvalid);
    std::erase_if(m_vecUniformLoad, endsInvalid);
}

void CVND_BucklingLoad::ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId) {
    for (CVND_Concload& load : m_vecConcload) load.m_Position.ReplaceComponentName(oldName, newName, newId);
    for (CVND_LinearLoad& load : m_vecLinearLoad) {
        load.m_StartPos.ReplaceComponentName(oldName, newName, newId);
        load.m_EndPos.ReplaceComponentName(oldName, newName, newId);
    }
    for (CVND_UniformLoad& load : m_vecUniformLoad) {
        load.m_StartPos.ReplaceComponentName(oldName, newName, newId);
        load.m_EndPos.ReplaceComponentName(oldName, newName, newId);
    }
}

void CVND_BucklingLoad::ReplaceStageComponentNodeFeature(const CString& component, const CString& oldFeature,
                                                         const CString& newFeature) {
    for (CVND_Concload& load : m_vecConcload)
        load.m_Position.ReplaceComponentNodeFeature(component, oldFeature, newFeature);
    for (CVND_LinearLoad& load : m_vecLinearLoad) {
        load.m_StartPos.ReplaceComponentNodeFeature(component, oldFeature, newFeature);
        load.m_EndPos.ReplaceComponentNodeFeature(component, oldFeature, newFeature);
    }
    for (CVND_UniformLoad& load : m_vecUniformLoad) {
        load.m_StartPos.ReplaceComponentNodeFeature(component, oldFeature, newFeature);
        load.m_EndPos.ReplaceComponentNodeFeature(component, oldFeature, newFeature);
    }
}

void CVND_Buckling::Serialize(CArchive& ar) {
    int version = kBucklingVersion;
    SerializeField(ar, version);
    SerializeField(ar, m_nModeNum);
    ArchiveSerializeVector(ar, m_vecLoad);
    SerializeField(ar, m_nIndex);
    SerializeTextList(ar, m_vecNames);
}

void CVND_Buckling::ToJsonValue(Json::Value& value) const {
    value["m_nModeNum"] = m_nModeNum;
    VectorToJsonValue(value["m_vecLoad"], m_vecLoad);
}

void CVND_Buckling::FromJsonValue(const Json::Value& value) {
    m_nModeNum = value.get("m_nModeNum", 0).asInt();
    Json2RecordList(value["m_vecLoad"], m_vecLoad);
}

bool CVND_Buckling::IsDataSame(const CVND_Buckling& other) const {
    if (m_nModeNum != other.m_nModeNum || m_vecLoad.size() != other.m_vecLoad.size()) return false;
    for (size_t index = 0; index < m_vecLoad.size(); ++index) {
        if (!m_vecLoad[index].IsDataSame(other.m_vecLoad[index])) return false;
    }
    return m_nIndex == other.m_nIndex && m_vecNames == other.m_vecNames;
}
