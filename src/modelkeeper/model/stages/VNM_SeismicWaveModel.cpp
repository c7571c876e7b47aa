#include "modelkeeper/model/stages/VNM_SeismicWaveModel.h"

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(VNM_SeismicWaveModel, CVNMObject, 1)

void VND_SeismicWaveModel::Serialize(CArchive& ar) { SerializeVersion(ar, 1); }

VNM_SeismicWaveModel::VNM_SeismicWaveModel() { m_Basic.AttachTo(this); }

void VNM_SeismicWaveModel::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
    m_SeismicWaveModel.Serialize(ar);
}

void VNM_SeismicWaveModel::Copy(const CVNMObject& other) {
    const auto* model = dynamic_cast<const VNM_SeismicWaveModel*>(&other);
    if (!model || model == this) return;
    CVNMObject::Copy(other);
    m_Basic.Copy(model->m_Basic);
}
