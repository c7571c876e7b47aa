#pragma once
// The options of the tendon design that the tendon object keeps, copies
// and stores for its users; no model operation reads them. Each member is
// numbered after its place in the record, which the stored forms of the
// nine versions list by number.
#include <map>

#include "platform/afx/CString.h"

class CArchive;

class UserSelectedTendonParam {
public:
    static const unsigned m_sVersion;

    UserSelectedTendonParam() = default;
    UserSelectedTendonParam(const UserSelectedTendonParam&) = default;
    UserSelectedTendonParam& operator=(const UserSelectedTendonParam&) = default;
    virtual ~UserSelectedTendonParam() = default;

    // Version 9 with the fields it holds; versions 1 to 8 are read with
    // theirs, the others keep their values. Another version raises the
    // archive's error.
    virtual void Serialize(CArchive& ar);
    // Only the version.
    virtual void SerializeCacheData(CArchive& ar);

    CString m_strOption1 = "满堂支架";
    CString m_strOption2 = "梁端";
    CString m_strOption3 = "只配腹板束";
    CString m_strOption4 = "100";  // read from versions 1 to 6 only
    double m_dOption5 = 40.0;      // read from version 7 only
    CString m_strOption6 = "全部";
    CString m_strOption7 = "全部";
    CString m_strOption8 = "全部";
    CString m_strOption9 = "全部";      // read from versions 1 to 7 only
    CString m_strOption10 = "材料最省";  // read from versions 1 to 7 only
    CString m_strOption11 = "20,30";
    double m_dOption12 = 0;
    double m_dOption13 = 0;
    double m_dOption14 = 0;
    double m_dOption15 = 0;
    int m_nOption16 = 2;  // read from versions 2 to 6 only
    std::map<CString, double> m_mapOption17;
    CString m_strOption18 = "自动计算";
    CString m_strOption19 = "自动计算";
    int m_nOption20 = 0;  // read from versions 3 to 6 only
    CString m_strOption21 = "0";
    bool m_bOption22 = false;
    bool m_bOption23 = false;
    bool m_bOption24 = false;
    bool m_bOption25 = true;
    bool m_bOption26 = false;  // read from versions 6 and 7 only
    double m_dOption27 = 0;
    bool m_bOption28 = false;

private:
    // Every option once, in number order.
    static const auto& FieldTable();
};
