// The stored forms of the display records of panes and items.
#include "modelkeeper/query/display/CItemShowInfo.h"
#include "modelkeeper/query/display/CPaneShowInfo.h"
#include "platform/afx/CArchive.h"

void CPaneShowInfo::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << 1 << m_nShowValue << static_cast<BYTE>(m_bShowFlag ? 1 : 0) << m_strShowText;
    } else {
        int version = 0;
        BYTE flag = 0;
        ar >> version >> m_nShowValue >> flag >> m_strShowText;
        m_bShowFlag = flag != 0;
    }
    m_TableRowOrg.Serialize(ar);
}

void CItemShowInfo::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << 1 << m_nItemValue1 << m_nItemValue2 << m_strItemText;
    } else {
        int version = 0;
        ar >> version >> m_nItemValue1 >> m_nItemValue2 >> m_strItemText;
    }
}
