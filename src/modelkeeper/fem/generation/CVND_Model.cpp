#include "modelkeeper/fem/generation/CVND_Model.h"

#include <memory>

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVND_Model, CObject, 1)

void CVND_Model::Serialize(CArchive& ar) { SerializeVersion(ar, 1); }

void CVND_Model::Copy(const CVND_Model& other) {
    if (&other != this) m_pModel = other.m_pModel;
}

void CVND_Model::RecalcFemObjects(CVNF_Model& model, const VnModelPreprocessingOptions& options) {
    (void)model;
    (void)options;
}

void CVND_Model::RecalcFemObjects_Model(CVNF_Model& model, const VnModelPreprocessingOptions& options) {
    (void)model;
    (void)options;
}

CVND_Model* CVND_Model::Clone() const {
    std::unique_ptr<CObject> object(GetRuntimeClass()->CreateObject());
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CVND_Model))) return nullptr;
    auto* copy = static_cast<CVND_Model*>(object.release());
    copy->Copy(*this);
    return copy;
}
