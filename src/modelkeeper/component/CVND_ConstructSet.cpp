#include "modelkeeper/component/CVND_ConstructSet.h"

#include "modelkeeper/component/CVNM_ComponentTable.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/afx/CArchive.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kArchiveVersion = 1;

}  // namespace

void CVND_ConstructSet::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kArchiveVersion << m_strExpression << m_strDisplay << m_strComponentName << m_nComponentID
           << m_strSegmentName << m_nSegmentID << m_strElementList << m_bConsName;
        return;
    }
    int version = 0;
    ar >> version >> m_strExpression >> m_strDisplay >> m_strComponentName >> m_nComponentID >> m_strSegmentName >>
        m_nSegmentID >> m_strElementList >> m_bConsName;
}

CVNM_Component* CVND_ConstructSet::GetComponent(const CVNM_ComponentTable* table, const CString& message) const {
    CVNM_Component* component = table ? table->GetComponent(m_strComponentName, m_nComponentID) : nullptr;
    if (!component && !message.IsEmpty())
        VnHostMessage(hostlink::kMessageError, "%s: 构件\"%s\"不存在", message.GetString(),
                      m_strComponentName.GetString());
    return component;
}
