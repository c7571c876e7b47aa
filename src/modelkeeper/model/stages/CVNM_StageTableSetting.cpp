#include "modelkeeper/model/stages/CVNM_StageTableSetting.h"

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_StageTableSetting, CVNMObject, 1)
IMPLEMENT_SERIAL(CVNM_OperStageTableSetting, CVNMObject, 1)

void CVNM_StageTableSetting::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
}

void CVNM_OperStageTableSetting::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
}

void AttachStageMember(CVNMObject& holder, CVNMObject& member, const char* key) {
    member.SetParent(&holder);
    holder.AddChild(key, &member);
    member.SetMgrName(key);
}
