#include "modelkeeper/model/stages/CVNM_TransLoadModel.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/stages/CVNM_TransLoadMission.h"

IMPLEMENT_SERIAL(CVNM_TransLoadModel, CVNMTableObject, 1)

CVNM_TransLoadModel::CVNM_TransLoadModel() { m_Basic.AttachTo(this); }

void CVNM_TransLoadModel::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
}

void CVNM_TransLoadModel::SerializeCacheData(CArchive& ar) {
    CVNMTableObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

void CVNM_TransLoadModel::Copy(const CVNMObject& other) {
    const auto* model = dynamic_cast<const CVNM_TransLoadModel*>(&other);
    if (!model || model == this) return;
    CVNMTableObject::Copy(other);
    m_Basic.Copy(model->m_Basic);
}

void CVNM_TransLoadModel::Init() {
    auto* task = new CVNM_TransLoadMission;
    task->SetName("000默认任务000");
    push_back(task);
}

CVNM_TransLoadMission* CVNM_TransLoadModel::GetTransLoadMission(const CString& name) const {
    for (int position = 0; position < size(); ++position) {
        auto* task = dynamic_cast<CVNM_TransLoadMission*>((*this)[position]);
        if (task && task->GetName() == name) return task;
    }
    return nullptr;
}
