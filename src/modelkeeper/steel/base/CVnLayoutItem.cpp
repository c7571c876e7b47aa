#include "modelkeeper/steel/base/CVnLayoutItem.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

std::atomic<unsigned> CVnLayoutItem::m_sLayoutInstanceID{1};
const unsigned CVnLayoutItem::m_sVersion = 1;

CVnLayoutItem::CVnLayoutItem() : m_nInstanceID(m_sLayoutInstanceID.fetch_add(1)) {}

CVnLayoutItem::CVnLayoutItem(const CString& refLineName, double offset, const CString& name, int catenation)
    : m_strRefLineName(refLineName), m_dOffset(offset), m_nCatenation(catenation), m_strName(name),
      m_nInstanceID(m_sLayoutInstanceID.fetch_add(1)) {}

unsigned CVnLayoutItem::ReMallocID() {
    const unsigned old = m_nInstanceID;
    m_nInstanceID = m_sLayoutInstanceID.fetch_add(1);
    return old;
}

void CVnLayoutItem::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_sVersion) << m_strRefLineName << m_dOffset << m_nCatenation << m_strName
           << m_nInstanceID << m_sLayoutInstanceID.load() << m_dInclination << m_dSlopeAngle << m_dSlopeBase
           << m_nOverlap << m_strGroupName << m_strSourceName;
        return;
    }
    int version = 0;
    ar >> version;
    if (version != static_cast<int>(m_sVersion)) ThrowUnknownVersion(ar);
    unsigned counter = 0;
    ar >> m_strRefLineName >> m_dOffset >> m_nCatenation >> m_strName >> m_nInstanceID >> counter >> m_dInclination >>
        m_dSlopeAngle >> m_dSlopeBase >> m_nOverlap >> m_strGroupName >> m_strSourceName;
    m_sLayoutInstanceID.store(counter);
}
