#pragma once
// The four check texts of a foundation.
#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_Fdn_Check {
public:
    virtual ~CVND_Fdn_Check() = default;

    void Serialize(CArchive& ar);
    // Every field, by the rules of the foundation records.
    bool IsDataSame(const CVND_Fdn_Check& other) const;
    // Every field under its member name; a missing name keeps its field.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    CString m_strText4;
};
