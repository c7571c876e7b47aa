#include "modelkeeper/steel/sets/CVnKangJianItem.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

const int CVnKangJianItem::m_sVersion = 1;

void CVnKangJianItem::Serialize(CArchive& ar) {
    CVnDistributedSteel::Serialize(ar);
    int version = m_sVersion;
    if (ar.IsStoring()) {
        ar << version;
        return;
    }
    ar >> version;
    if (version != 1) ThrowUnknownVersion(ar);
}

bool CVnKangJianItem::operator==(const CVnKangJianItem& other) const {
    return IsDistributedNear(m_dStartPos, other.m_dStartPos) && IsDistributedNear(m_dSpacing, other.m_dSpacing) &&
           m_nCount == other.m_nCount && m_nLinkValue == other.m_nLinkValue && m_strLinkText == other.m_strLinkText &&
           IsDistributedNear(m_dDiameter, other.m_dDiameter) && m_nLegs == other.m_nLegs &&
           m_nConnectorType == other.m_nConnectorType && m_strLabel == other.m_strLabel &&
           IsDistributedNear(m_dTensileStrength, other.m_dTensileStrength) &&
           IsDistributedNear(m_dHoleDiameter, other.m_dHoleDiameter) && IsDistributedNear(m_dModulus, other.m_dModulus) &&
           IsDistributedNear(m_dPlateThickness, other.m_dPlateThickness) &&
           m_strPlateMaterial == other.m_strPlateMaterial && m_strBarMaterial == other.m_strBarMaterial;
}
