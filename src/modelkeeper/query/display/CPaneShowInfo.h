#pragma once
// The display settings of a query pane, which the host sets and reads.
#include "modelkeeper/query/display/CTableMultRowOrgInfo.h"
#include "platform/afx/CString.h"

class CArchive;

class CPaneShowInfo {
public:
    // Version 1, the show value, the flag as one byte, the text and the row
    // organisation's version; the other values are not stored.
    void Serialize(CArchive& ar);

    int m_nShowValue = -1;
    bool m_bShowFlag = false;
    int m_nShowValue2 = 0;
    int m_nShowValue3 = 0;
    int m_nShowValue4 = 0;
    CString m_strShowText;
    CTableMultRowOrgInfo m_TableRowOrg;
};
