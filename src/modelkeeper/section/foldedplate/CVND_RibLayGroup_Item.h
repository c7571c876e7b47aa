#pragma once
// One run of a rib-lay group: Count further ribs (the number truncated to
// an integer), each Spacing beyond the one before.
#include <json/forwards.h>

#include "modelkeeper/section/template/SectionCoorValue.h"

class CArchive;

class CVND_RibLayGroup_Item {
public:
    CVND_RibLayGroup_Item() = default;
    CVND_RibLayGroup_Item(const CVND_RibLayGroup_Item&) = default;
    CVND_RibLayGroup_Item& operator=(const CVND_RibLayGroup_Item&) = default;
    virtual ~CVND_RibLayGroup_Item() = default;

    bool operator==(const CVND_RibLayGroup_Item& other) const {
        return m_Count == other.m_Count && m_Spacing == other.m_Spacing;
    }
    bool IsDataSame(const CVND_RibLayGroup_Item& other) const { return *this == other; }

    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    SectionCoorValue m_Count;
    SectionCoorValue m_Spacing;
};
