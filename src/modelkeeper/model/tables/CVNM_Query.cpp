#include "modelkeeper/model/tables/CVNM_Query.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/tables/CVNM_QueryTable.h"

IMPLEMENT_SERIAL(CVNM_Query, CVNMObject, 1)
IMPLEMENT_SERIAL(CVNM_Query_Analyser, CVNM_Query, 1)

CVNM_Query::CVNM_Query() { m_Basic.AttachTo(this); }

void CVNM_Query::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
}

void CVNM_Query::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

void CVNM_Query::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* query = dynamic_cast<const CVNM_Query*>(&other);
    if (!query || query == this) return;
    m_Basic.Copy(query->m_Basic);
    SetParent(query->GetParent());
}

bool CVNM_Query::is_this_front(const CVNMObject* other) const {
    if (dynamic_cast<const CVNM_QuerySubTable*>(other)) return false;
    return other && GetName() < other->GetName();
}

void CVNM_Query::ToJsonValue(Json::Value& value) const { m_Basic.ToJsonValue(value["m_Basic"]); }

void CVNM_Query::FromJsonValue(const Json::Value& value) { m_Basic.FromJsonValue(value["m_Basic"]); }

void CVNM_Query_Analyser::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* query = dynamic_cast<const CVNM_Query_Analyser*>(&other);
    if (!query || query == this) return;
    m_Basic.Copy(query->m_Basic);
    SetParent(query->GetParent());
}
