#include "resulthub/sectchecker/CSectCheckerBase.h"

#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/rules/CGuiFanMat.h"
#include "platform/rules/CGuiFanP0.h"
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
    const CVNM_Material* materials = section->GetMatTable();
    if (!materials) materials = m_pExternalMat;
    if (!materials) return nullptr;
    if (id == 0) id = static_cast<unsigned>(section->GetSubSectionMatID(1));
    return materials->GetMaterial(id);
}

const CCGuiFanMatPreSteel* CSectCheckerBase::GetPreStressSteel(const CGuiFanP0* code, const CString& name) {
    if (!code) return nullptr;
    return dynamic_cast<const CCGuiFanMatPreSteel*>(code->m_MatColl.Find(GuiFanConst::MAT_PreStressSteel, name));
}
