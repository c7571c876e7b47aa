#include "modelkeeper/stage/table/CVNM_ConstructStageTableSetting.h"

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_ConstructStageTableSetting, CVNMObject, 1)

void CVNM_ConstructStageTableSetting::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
}
