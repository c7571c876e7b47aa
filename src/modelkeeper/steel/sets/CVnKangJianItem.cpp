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
    return SameFieldsNamed(
        other, {"m_dStartPos", "m_dSpacing", "m_nCount", "m_nLinkValue", "m_strLinkText", "m_dDiameter", "m_nLegs",
                "m_nConnectorType", "m_strLabel", "m_dTensileStrength", "m_dHoleDiameter", "m_dModulus",
                "m_dPlateThickness", "m_strPlateMaterial", "m_strBarMaterial"});
}
