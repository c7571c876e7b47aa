#pragma once
// The options that the host's automatic bar design chose for a bar set.
// The model keeps, copies and stores them and interprets none of them;
// they are numbered 1 to 24 in declaration order, as the stored forms list
// them.
#include <cstdint>

#include "platform/afx/CString.h"

class CArchive;

class UserSelectedSteelParam {
public:
    static const int m_sVersion;

    // Writes version 4; reads versions 1 to 4, another raising the
    // archive's error.
    virtual void Serialize(CArchive& ar);
    // Only the version.
    virtual void SerializeCacheData(CArchive& ar);

    double m_dValue1 = 50.0;
    double m_dValue2 = 10.0;
    double m_dValue3 = 10.0;
    double m_dValue4 = 0;
    double m_dValue5 = 0;
    CString m_strText6 = "3";
    // Read from version-1 archives only, never written.
    CString m_strText7;
    CString m_strText8;
    CString m_strText9 = "是";
    CString m_strText10;
    CString m_strText11;
    CString m_strText12 = "全部";
    CString m_strText13 = "全部";
    CString m_strText14;
    CString m_strText15 = "材料最省";
    CString m_strText16 = "约束混凝土等宽";
    bool m_bValue17 = false;
    bool m_bValue18 = true;
    double m_dValue19 = 20.0;
    int m_nValue20 = 3;
    std::int64_t m_nValue21 = 0;
    std::int64_t m_nValue22 = 0;
    int m_nValue23 = 0;
    bool m_bValue24 = false;

private:
    // The archived fields once, in the newest archive's order.
    static const auto& FieldTable();
};
