#include "modelkeeper/component/curve/CVND_Scope.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

void CVND_Scope::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    SerializeFields(ar, m_strStart, m_strEnd);
}

bool CVND_Scope::IsDataSame(const CVND_Scope& other) const {
    return m_strStart == other.m_strStart && m_strEnd == other.m_strEnd;
}

void CVND_Scope::ToJsonValue(Json::Value& value) const {
    value["m_strStart"] = m_strStart.GetString();
    value["m_strEnd"] = m_strEnd.GetString();
}

void CVND_Scope::FromJsonValue(const Json::Value& value) {
    TextFromJson(value, "m_strStart", m_strStart);
    TextFromJson(value, "m_strEnd", m_strEnd);
}
