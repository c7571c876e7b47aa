#include "modelkeeper/core/CVNM_Basic.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_Basic, CVNMObject, 1)

namespace {
constexpr const char* kBasicKey = "m_Basic";
}

void CVNM_Basic::AttachTo(CVNMObject* holder) {
    SetParent(holder);
    holder->AddChild(kBasicKey, this);
    SetMgrName(kBasicKey);
}

void CVNM_Basic::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1 << m_strName;
    } else {
        SerializeVersion(ar, 1);
        ar >> m_strName;
    }
}

bool CVNM_Basic::IsDataSame(const CVNMObject* other) const {
    return other && other->IsKindOf(RUNTIME_CLASS(CVNM_Basic)) &&
           static_cast<const CVNM_Basic*>(other)->m_strName == m_strName;
}

void CVNM_Basic::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

void CVNM_Basic::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (other.IsKindOf(RUNTIME_CLASS(CVNM_Basic))) m_strName = static_cast<const CVNM_Basic&>(other).m_strName;
}

void CVNM_Basic::ToJsonValue(Json::Value& value) const { value["m_strName"] = m_strName.str(); }

void CVNM_Basic::FromJsonValue(const Json::Value& value) { m_strName = JsonText(value["m_strName"]); }
