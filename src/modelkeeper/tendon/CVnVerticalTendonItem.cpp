#include "modelkeeper/tendon/CVnVerticalTendonItem.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

// 2: the bottom offset is written as a vertical tendon's; version 1 rows
// wrote whatever the shared field held, the connectors' default when unset.
const int CVnVerticalTendonItem::m_sVersion = 2;

namespace {
// What a row of version 1 held in its bottom offset when it was never set.
constexpr double kConnectorStrengthDefaultMPa = 400.0;
}  // namespace

void CVnVerticalTendonItem::Serialize(CArchive& ar) {
    CVnDistributedSteel::Serialize(ar);
    int version = m_sVersion;
    if (ar.IsStoring()) {
        ar << version;
        return;
    }
    ar >> version;
    if (version < 1 || version > m_sVersion) ThrowUnknownVersion(ar);
    if (version == 1 && m_dTensileStrength == kConnectorStrengthDefaultMPa) m_dTensileStrength = 0.0;
}

bool CVnVerticalTendonItem::operator==(const CVnVerticalTendonItem& other) const {
    return SameFieldsNamed(
        other, {"m_dStartPos", "m_dSpacing", "m_nCount", "m_nLinkValue", "m_strLinkText", "m_dDiameter", "m_nLegs",
                "m_Material", "m_strLabel", "m_dPlateThickness", "m_dTensileStrength", "m_nStirrupKind"});
}
