#include "modelkeeper/model/tables/CVNM_ManagerSetting.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_ManagerSetting, CVNMObject, 1)

CVNM_ManagerSetting::CVNM_ManagerSetting() { m_Basic.AttachTo(this); }

void CVNM_ManagerSetting::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
}

void CVNM_ManagerSetting::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_ManagerSetting))) return;
    m_Basic.Copy(static_cast<const CVNM_ManagerSetting&>(other).m_Basic);
}
