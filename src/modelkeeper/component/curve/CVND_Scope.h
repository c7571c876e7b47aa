#pragma once
// A range along a member given by two position expressions (metres), such as
// a cracked range of a composite beam.
#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_Scope {
public:
    // Version 1: the start expression, then the end expression.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_Scope& other) const;
    void ToJsonValue(Json::Value& value) const;
    // A missing key keeps what the member holds.
    void FromJsonValue(const Json::Value& value);

    CString m_strStart;
    CString m_strEnd;
};
