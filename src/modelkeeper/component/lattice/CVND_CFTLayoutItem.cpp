#include "modelkeeper/component/lattice/CVND_CFTLayoutItem.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

void CVND_CFTLayoutItem::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    SerializeFields(ar, m_vecPos, m_nPosType);
}

bool CVND_CFTLayoutItem::IsDataSame(const CVND_CFTLayoutItem& other) const {
    return m_vecPos == other.m_vecPos && m_nPosType == other.m_nPosType;
}

void CVND_CFTLayoutItem::ToJsonValue(Json::Value& value) const {
    Json::Value& positions = value["m_vecPos"];
    positions = Json::Value(Json::arrayValue);
    Vector2Json(positions, m_vecPos);
    value["m_nPosType"] = m_nPosType;
}

void CVND_CFTLayoutItem::FromJsonValue(const Json::Value& value) {
    if (value.isMember("m_vecPos")) Json2Vector(value["m_vecPos"], m_vecPos);
    IntFromJson(value, "m_nPosType", m_nPosType);
}
