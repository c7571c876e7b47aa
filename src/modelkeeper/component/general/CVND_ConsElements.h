#pragma once
// One cached construction segment of a component: its name, its id and the
// ids of its elements in order. The installation refills the cache; the
// pointer form handed to callers is ConsElements.
#include <vector>

#include "platform/afx/CString.h"

namespace Json {
class Value;
}  // namespace Json

class CArchive;

class CVND_ConsElements {
public:
    void Serialize(CArchive& ar);
    // Each member under its name; a missing key keeps the member's value.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // Names, ids and id lists equal.
    bool IsDataSame(const CVND_ConsElements& other) const;

    CString m_strName;
    int m_nID = 0;
    std::vector<unsigned> m_vecElementID;
};
