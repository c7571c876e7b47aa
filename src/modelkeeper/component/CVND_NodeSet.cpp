#include "modelkeeper/component/CVND_NodeSet.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CArchive.h"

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
