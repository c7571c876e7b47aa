#include "modelkeeper/steel/sets/JJLData.h"

#include <algorithm>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

const int JJLData::m_sVersion = 3;

bool JJLData::operator==(const JJLData& other) const {
    return m_masterName == other.m_masterName && m_bDiaphragm == other.m_bDiaphragm &&
           m_typeName == other.m_typeName && m_nValue == other.m_nValue && m_layoutSide == other.m_layoutSide;
}

int JJLData::IsEqual(const std::vector<JJLData>& a, const std::vector<JJLData>& b) {
    if (a.size() != b.size()) return 0;
    for (const JJLData& row : a)
        if (std::find(b.begin(), b.end(), row) == b.end()) return 0;
    return 1;
}

void JJLData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_sVersion << m_bDiaphragm << m_nValue;
        m_typeName.Serialize(ar);
        m_masterName.Serialize(ar);
        ar << m_layoutSide;
        return;
    }
    int version = 0;
    ar >> version;
    if (version == 1) {
        ar >> m_masterName.m_strName >> m_bDiaphragm >> m_typeName.m_strName >> m_nValue;
        return;
    }
    if (version != 2 && version != 3) ThrowUnknownVersion(ar);
    ar >> m_bDiaphragm >> m_nValue;
    m_typeName.Serialize(ar);
    m_masterName.Serialize(ar);
    if (version == 3) ar >> m_layoutSide;
}
