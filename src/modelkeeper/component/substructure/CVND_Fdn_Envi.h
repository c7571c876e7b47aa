#pragma once
// The five environment texts of a foundation. The stored order puts the
// third text last: it came with the second version.
#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_Fdn_Envi {
public:
    virtual ~CVND_Fdn_Envi() = default;

    void Serialize(CArchive& ar);
    // Every field, by the rules of the foundation records.
    bool IsDataSame(const CVND_Fdn_Envi& other) const;
    // Every field under its member name; a missing name keeps its field.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    CString m_strText4;
    CString m_strText5;
};
