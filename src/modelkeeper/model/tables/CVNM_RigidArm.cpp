#include "modelkeeper/model/tables/CVNM_RigidArm.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

IMPLEMENT_SERIAL(CVNM_RigidArm, CVNMObject, 1)

CVNM_RigidArm::CVNM_RigidArm() {
    m_Basic.SetParent(this);
    AddChild("m_Basic", &m_Basic);
    m_Basic.SetMgrName("m_Basic");
}

void CVNM_RigidArm::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
    if (ar.IsStoring() && !m_vecNodeSet.empty()) AfxThrowArchiveException(CArchiveException::genericException);
    SerializeUnbuiltList(ar);
    if (ar.IsLoading()) m_vecNodeSet.clear();
}

void CVNM_RigidArm::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* arm = dynamic_cast<const CVNM_RigidArm*>(&other);
    if (!arm || arm == this) return;
    m_Basic.Copy(arm->m_Basic);
    m_vecNodeSet = arm->m_vecNodeSet;
}

void CVNM_RigidArm::ToJsonValue(Json::Value& value) const { m_Basic.ToJsonValue(value["m_Basic"]); }

void CVNM_RigidArm::FromJsonValue(const Json::Value& value) { m_Basic.FromJsonValue(value["m_Basic"]); }
