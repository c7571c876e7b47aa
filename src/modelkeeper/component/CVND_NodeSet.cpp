#include "modelkeeper/component/CVND_NodeSet.h"

#include "modelkeeper/component/CVND_Component.h"
#include "modelkeeper/component/CVNM_Component.h"
#include "modelkeeper/component/CVNM_ComponentTable.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/hostlink/HostLink.h"

CVNM_Component* CVND_NodeSet::GetComponent(const CVNM_ComponentTable* table, const CString& message) const {
    CVNM_Component* component = table ? table->GetComponent(m_strComponentName, m_nComponentID) : nullptr;
    if (!component && !message.IsEmpty())
        VnHostMessage(hostlink::kMessageError, "%s: 构件\"%s\"不存在", message.GetString(),
                      m_strComponentName.GetString());
    return component;
}

CVND_CompNode* CVND_NodeSet::GetFirstNode(const CVNM_ComponentTable* table, const CString& message) const {
    CVNM_Component* entry = GetComponent(table, message);
    CVND_Component* component = entry ? entry->GetComponent() : nullptr;
    if (!component) return nullptr;
    CVND_CompNode* node = m_vecNodeID.empty() ? nullptr : component->GetCompNode(m_vecNodeID.front());
    if (!node && !message.IsEmpty())
        VnHostMessage(hostlink::kMessageError, "%s: 构件\"%s\"中找不到节点", message.GetString(),
                      m_strComponentName.GetString());
    return node;
}
