#pragma once
// The project's table of relation records between its models. ModelKeeper
// only stores and restores it; the host sets and reads its content.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

struct BridgeItem {
    CString m_strName;
    double m_dValue = 0.0;
    int m_nValue = 0;

    bool IsDataSame(const BridgeItem& other) const;
};

class CVnModelRelation {
public:
    void Serialize(CArchive& ar);
    // Texts exactly, numbers within the data tolerance, lists entry by entry.
    bool IsDataSame(const CVnModelRelation& other) const;

    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    CString m_strText4;
    CString m_strText5;
    CString m_strText6;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    double m_dValue4 = 0.0;
    double m_dValue5 = 0.0;
    std::vector<CString> m_vecText1;
    std::vector<double> m_vecValue;
    std::vector<BridgeItem> m_vecBridgeItem;
    std::vector<CString> m_vecText2;
    std::vector<CString> m_vecText3;
};

// The whole table: its version, the record count and the records. A table
// of an unknown version is left as it was and nothing after its version is
// read.
void SeriazlieModelRelationtable(CArchive& ar, std::vector<CVnModelRelation>& relations);
