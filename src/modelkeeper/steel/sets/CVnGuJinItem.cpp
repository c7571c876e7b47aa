#include "modelkeeper/steel/sets/CVnGuJinItem.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

const int CVnGuJinItem::m_sVersion = 1;

void CVnGuJinItem::Serialize(CArchive& ar) {
    CVnDistributedSteel::Serialize(ar);
    int version = m_sVersion;
    if (ar.IsStoring()) {
        ar << version;
        return;
    }
    ar >> version;
    if (version != 1) ThrowUnknownVersion(ar);
}

bool CVnGuJinItem::operator==(const CVnGuJinItem& other) const {
    return IsDistributedNear(m_dStartPos, other.m_dStartPos) && IsDistributedNear(m_dSpacing, other.m_dSpacing) &&
           m_nCount == other.m_nCount && m_nLinkValue == other.m_nLinkValue && m_strLinkText == other.m_strLinkText &&
           IsDistributedNear(m_dDiameter, other.m_dDiameter) && m_nLegs == other.m_nLegs &&
           m_Material == other.m_Material && m_nLegs2 == other.m_nLegs2 &&
           IsDistributedNear(m_dDiameter2, other.m_dDiameter2);
}
