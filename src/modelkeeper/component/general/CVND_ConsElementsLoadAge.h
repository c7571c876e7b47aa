#pragma once
// The loading ages and check types the user set for one construction
// segment, one of each per installation step of its elements, indexed from
// 0; the first check type is the one the segment's elements take when they
// are installed.
#include <vector>

#include "platform/afx/CString.h"

namespace Json {
class Value;
}  // namespace Json

class CArchive;

class CVND_ConsElementsLoadAge {
public:
    void Serialize(CArchive& ar);
    // Each member under its name; a missing key keeps the member's value.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // Names and ids equal, ages exactly equal (a NaN differs from
    // everything), check types equal.
    bool IsDataSame(const CVND_ConsElementsLoadAge& other) const;

    CString m_strName;
    int m_nID = 0;
    std::vector<double> m_vecLoadAge;
    std::vector<CString> m_vecCheckType;
};
