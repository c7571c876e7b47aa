#include "modelkeeper/model/submodels/CVNM_ColumnarPierModel.h"

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_ColumnarPierModel, CVNMObject, 1)

CVNM_ColumnarPierModel::CVNM_ColumnarPierModel() { m_Basic.AttachTo(this); }

void CVNM_ColumnarPierModel::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
}

void CVNM_ColumnarPierModel::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

void CVNM_ColumnarPierModel::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* model = dynamic_cast<const CVNM_ColumnarPierModel*>(&other);
    if (model && model != this) m_Basic.Copy(model->m_Basic);
}
