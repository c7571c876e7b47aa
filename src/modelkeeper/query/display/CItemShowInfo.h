#pragma once
// A small display record of one query item, which the host sets and reads.
#include "platform/afx/CString.h"

class CArchive;

class CItemShowInfo {
public:
    // Version 1, the first two values and the text; the rest is not stored.
    void Serialize(CArchive& ar);

    int m_nItemValue1 = 1;
    int m_nItemValue2 = 0;
    CString m_strItemText;
    int m_nItemValue3 = 0;
    double m_dItemValue = 1.0;
};
