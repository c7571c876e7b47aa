#include "modelkeeper/component/CVNM_Component.h"

#include "modelkeeper/component/CVND_Component.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_Component, CVNMObject, 1)

CVNM_Component::CVNM_Component() { m_Basic.AttachTo(this); }

CVNM_Component::~CVNM_Component() = default;

void CVNM_Component::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
    const CString owner = "构件\"" + GetName() + "\"";
    SerializeUnbuiltList(ar, m_pComponent ? 1 : 0, owner.GetString());
}

void CVNM_Component::SetName(const CString& name) {
    m_Basic.SetName(name);
    if (m_pComponent) m_pComponent->SetName(name);
}

void CVNM_Component::SetRelationPointer() {
    CVNM_SynModel* model = GetModel();
    if (!model || !m_pComponent) return;
    m_pComponent->SetName(GetName());
    m_pComponent->SetModel(model);
    m_pComponent->SetComponent(this);
}

void CVNM_Component::SetComponent(std::unique_ptr<CVND_Component> component) {
    m_pComponent = std::move(component);
    if (!m_pComponent) return;
    m_pComponent->SetComponent(this);
    SetRelationPointer();
}
