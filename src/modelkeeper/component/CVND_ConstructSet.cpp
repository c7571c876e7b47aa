#include "modelkeeper/component/CVND_ConstructSet.h"

#include "modelkeeper/component/CVNM_ComponentTable.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/hostlink/HostLink.h"

CVNM_Component* CVND_ConstructSet::GetComponent(const CVNM_ComponentTable* table, const CString& message) const {
    CVNM_Component* component = table ? table->GetComponent(m_strComponentName, m_nComponentID) : nullptr;
    if (!component && !message.IsEmpty())
        VnHostMessage(hostlink::kMessageError, "%s: 构件\"%s\"不存在", message.GetString(),
                      m_strComponentName.GetString());
    return component;
}
