#include "modelkeeper/stage/CVND_Support.h"

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

CVND_CompNode* CVND_Support::GetCompNode_Pre(const CVNM_SynModel* model, const CString& prefix) const {
    if (!model) return nullptr;
    return m_NodeSet.GetFirstNode(&model->m_ComponentTable, prefix + "支座[" + m_strName + "]");
}
