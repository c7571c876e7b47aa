#include "modelkeeper/model/CVNM_SynModel.h"

#include "platform/hostlink/command_line_interface.h"

IMPLEMENT_SERIAL(CVNM_SynModel, CVNMObject, 1)

CVNM_SynModel::CVNM_SynModel() { m_Basic.AttachTo(this); }

CVNM_SynModel::~CVNM_SynModel() { delete m_pMainCableShapeFindingModel; }

void CVNM_SynModel::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) return;
    m_Basic.Copy(static_cast<const CVNM_SynModel&>(other).m_Basic);
}

void CVNM_SynModel::NotifyObjectModified(CVNMObject* object) { ReceiveRelationModifyFlag(object); }

void CVNM_SynModel::ResetMainCableShapeFindingModel(bool make) {
    m_nMainCableShapeFindingStatus = -1;
    delete m_pMainCableShapeFindingModel;
    m_pMainCableShapeFindingModel = nullptr;
    if (!make) return;
    const auto* commandLine = GetCommandLineInterface();
    if (commandLine && commandLine->get_total_error_count() > 0) return;
    CVNMObject* copy = Clone();
    if (!copy) return;
    m_pMainCableShapeFindingModel = static_cast<CVNM_SynModel*>(copy);
    m_pMainCableShapeFindingModel->SetRelationPointer();
}
