#include "modelkeeper/tendon/CVnVerticalTendonItem.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

const int CVnVerticalTendonItem::m_sVersion = 1;

void CVnVerticalTendonItem::Serialize(CArchive& ar) {
    CVnDistributedSteel::Serialize(ar);
    int version = m_sVersion;
    if (ar.IsStoring()) {
        ar << version;
        return;
    }
    ar >> version;
    if (version != 1) ThrowUnknownVersion(ar);
}

bool CVnVerticalTendonItem::operator==(const CVnVerticalTendonItem& other) const {
    return IsDistributedNear(m_dStartPos, other.m_dStartPos) && IsDistributedNear(m_dSpacing, other.m_dSpacing) &&
           m_nCount == other.m_nCount && m_nLinkValue == other.m_nLinkValue && m_strLinkText == other.m_strLinkText &&
           IsDistributedNear(m_dDiameter, other.m_dDiameter) && m_nLegs == other.m_nLegs &&
           m_Material == other.m_Material && m_strLabel == other.m_strLabel;
}
