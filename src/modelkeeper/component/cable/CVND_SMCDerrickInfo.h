#pragma once
// A hanger of a cable described point by point: two names and a value. The
// main cable keeps its unstressed-length items in the same form.
#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_SMCDerrickInfo {
public:
    // The int 1, then the members; any stored int reads.
    void Serialize(CArchive& ar);
    // Both names exactly, the value within 1e-6.
    bool IsDataSame(const CVND_SMCDerrickInfo& other) const;
    // Every member under its name; a missing key keeps the member's value.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strName1;
    CString m_strName2;
    double m_dDerrickValue = 0.0;
};

using CVND_CableNonStressLengthItem = CVND_SMCDerrickInfo;
