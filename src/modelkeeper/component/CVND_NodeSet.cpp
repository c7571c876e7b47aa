#include "modelkeeper/component/CVND_NodeSet.h"

#include <cstdlib>

#include <json/value.h>

#include "modelkeeper/component/CVND_Component.h"
#include "modelkeeper/component/CVNM_Component.h"
#include "modelkeeper/component/CVNM_ComponentTable.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/afx/CArchive.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kVersion = 2;

}  // namespace

bool CVND_NodeSet::IsDataSame(const CVND_NodeSet& other) const {
    return m_strExpression == other.m_strExpression && m_strDisplay == other.m_strDisplay &&
           m_strComponentName == other.m_strComponentName && m_nComponentID == other.m_nComponentID &&
           m_strSegmentName == other.m_strSegmentName && m_nSegmentID == other.m_nSegmentID &&
           m_strNodeList == other.m_strNodeList && m_bFeatureName == other.m_bFeatureName &&
           m_nBlockType == other.m_nBlockType && m_nSide == other.m_nSide && m_vecNodeName == other.m_vecNodeName;
}

void CVND_NodeSet::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kVersion << m_strExpression << m_strDisplay << m_nSide << m_strComponentName << m_nComponentID
           << m_strSegmentName << m_nSegmentID << m_strNodeList << m_bFeatureName << m_nBlockType;
        ar << static_cast<int>(m_vecNodeName.size());
        for (const CString& name : m_vecNodeName) ar << name;
        return;
    }
    int version = 0;
    ar >> version >> m_strExpression >> m_strDisplay >> m_nSide >> m_strComponentName >> m_nComponentID >>
        m_strSegmentName >> m_nSegmentID >> m_strNodeList >> m_bFeatureName >> m_nBlockType;
    if (version < 2) return;
    std::vector<CString> names(static_cast<size_t>(ReadStoredCount(ar)));
    for (CString& name : names) ar >> name;
    m_vecNodeName = std::move(names);
}

void CVND_NodeSet::ToJsonValue(Json::Value& value) const { value["m_strExpression"] = m_strExpression.GetString(); }

void CVND_NodeSet::FromJsonValue(const Json::Value& value) {
    m_strExpression = JsonText(value.get("m_strExpression", ""));
}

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
    // Node numbers only: looking nodes up by feature name needs the
    // component's feature table.
    CVND_CompNode* node = nullptr;
    if (!m_bFeatureName && !m_vecNodeName.empty()) {
        char* end = nullptr;
        const unsigned long number = std::strtoul(m_vecNodeName.front().GetString(), &end, 10);
        if (end && *end == '\0') node = component->GetCompNode(static_cast<unsigned>(number));
    }
    if (!node && !message.IsEmpty())
        VnHostMessage(hostlink::kMessageError, "%s: 构件\"%s\"中找不到节点", message.GetString(),
                      m_strComponentName.GetString());
    return node;
}
