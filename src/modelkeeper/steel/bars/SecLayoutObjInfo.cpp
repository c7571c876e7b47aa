#include "modelkeeper/steel/bars/SecLayoutObjInfo.h"

#include "modelkeeper/steel/base/SteelArchive.h"
#include "platform/afx/CArchive.h"

const int SecLayoutObjInfo::m_sVersion = 2;

void SecLayoutObjInfo::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_sVersion << m_strName << m_strBarName << m_strRefLine << m_dOffset
           << static_cast<int>(m_vecPosition.size());
        for (double position : m_vecPosition) ar << position;
        ar << m_dRefLength;
        return;
    }
    int version = 0;
    ar >> version >> m_strName >> m_strBarName >> m_strRefLine >> m_dOffset;
    m_vecPosition.assign(static_cast<std::size_t>(ReadSteelCount(ar)), 0.0);
    for (double& position : m_vecPosition) ar >> position;
    if (version >= 2) ar >> m_dRefLength;
}

void SecLayoutObjInfo::ReplaceRefLine(const std::map<CString, CString>& renames) {
    const auto found = renames.find(m_strRefLine);
    if (found != renames.end()) m_strRefLine = found->second;
}
