#include "modelkeeper/component/general/CVND_ConsElements.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kConsElementsVersion = 2;

}  // namespace

void CVND_ConsElements::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kConsElementsVersion);
    SerializeFields(ar, m_strName, m_vecElementID);
    if (version >= 2) SerializeFields(ar, m_nID);
}

bool CVND_ConsElements::IsDataSame(const CVND_ConsElements& other) const {
    return m_strName == other.m_strName && m_nID == other.m_nID && m_vecElementID == other.m_vecElementID;
}

void CVND_ConsElements::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    value["m_nID"] = m_nID;
    Json::Value& elements = value["m_vecElementID"];
    elements = Json::Value(Json::arrayValue);
    Vector2Json(elements, m_vecElementID);
}

void CVND_ConsElements::FromJsonValue(const Json::Value& value) {
    CVND_ConsElements read = *this;
    TextFromJson(value, "m_strName", read.m_strName);
    IntFromJson(value, "m_nID", read.m_nID);
    if (value.isMember("m_vecElementID")) Json2Vector(value["m_vecElementID"], read.m_vecElementID);
    *this = read;
}
