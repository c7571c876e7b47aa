#include "resulthub/sectchecker/CSectCheckerBase.h"

#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/CVNM_SynModel.h"
#include "resulthub/vnchecksection/CVnCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

CSectCheckerBase::CSectCheckerBase(CVnResultHub* resultHub, MessageFunction messageFunction)
    : m_pMsgFun(messageFunction) {
    SetResultHub(resultHub);
}

void CSectCheckerBase::SetResultHub(CVnResultHub* resultHub) {
    m_pResultHub = resultHub;
    if (!resultHub) return;
    const CVNM_SynModel* model = resultHub->GetModel();
    if (!model) return;
    m_pGuiFan = model->GetGuiFan();
    SetExternalMat(&model->m_Material);
}

const CVND_Material* CSectCheckerBase::GetMaterial(const CVnCheckSection* section, unsigned id) const {
    if (!section) return nullptr;
    const CVNM_Material* materials = section->GetBoundMaterial();
    if (!materials) materials = m_pExternalMat;
    if (!materials) return nullptr;
    if (id == 0) id = static_cast<unsigned>(section->GetSubSectionMatID(1));
    return materials->GetMaterial(id);
}
