#include "modelkeeper/stage/CVNM_ConstructStage.h"

IMPLEMENT_SERIAL(CVNM_ConstructStage, CVNMObject, 1)

CVNM_ConstructStage::CVNM_ConstructStage() { m_Basic.AttachTo(this); }

void CVNM_ConstructStage::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_ConstructStage))) return;
    const auto& stage = static_cast<const CVNM_ConstructStage&>(other);
    m_Basic.Copy(stage.m_Basic);
    m_ConstructStage = stage.m_ConstructStage;
    m_strRefPath = stage.m_strRefPath;
}
