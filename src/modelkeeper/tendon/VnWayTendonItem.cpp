#include "modelkeeper/tendon/VnWayTendonItem.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

const unsigned VnWayTendonItem::m_sVersion = 3;

void VnWayTendonItem::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, static_cast<int>(m_sVersion));
    if (version < 1) ThrowUnknownVersion(ar);
    if (ar.IsStoring()) {
        ar << m_nTendonID << m_dArea << m_nStrandCount << m_nTendonCount << m_strStartComp << m_dStartDist
           << m_strEndComp << m_dEndDist << m_nPieceIndex << m_strName;
        ar << m_dStartAngle << m_dEndAngle << m_strStartSubSection << m_strEndSubSection << m_dStartHeight
           << m_dEndHeight << m_nStartSectionInst << m_nEndSectionInst;
        ar << m_nStartElement << m_nEndElement;
        return;
    }
    ar >> m_nTendonID >> m_dArea >> m_nStrandCount >> m_nTendonCount >> m_strStartComp >> m_dStartDist >>
        m_strEndComp >> m_dEndDist >> m_nPieceIndex >> m_strName;
    if (version >= 2)
        ar >> m_dStartAngle >> m_dEndAngle >> m_strStartSubSection >> m_strEndSubSection >> m_dStartHeight >>
            m_dEndHeight >> m_nStartSectionInst >> m_nEndSectionInst;
    if (version >= 3) ar >> m_nStartElement >> m_nEndElement;
}
