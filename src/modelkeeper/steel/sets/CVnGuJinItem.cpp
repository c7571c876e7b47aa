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
    return SameFieldsNamed(other, {"m_dStartPos", "m_dSpacing", "m_nCount", "m_nLinkValue", "m_strLinkText",
                                   "m_dDiameter", "m_nLegs", "m_Material", "m_nLegs2", "m_dDiameter2"});
}
