#pragma once
// The masonry settings of a member: two values, three ints and three node
// sets, kept, copied and compared with the member's settings.
#include <json/forwards.h>

#include "modelkeeper/component/general/CVND_NodeSet.h"

class CArchive;

class CMasonryAttribute {
public:
    // Version 1: the two values, the three ints, the three node sets.
    void Serialize(CArchive& ar);
    // Values within 1e-6, ints and node sets exactly.
    bool IsDataSame(const CMasonryAttribute& other) const;
    void ToJsonValue(Json::Value& value) const;
    // A missing key keeps what the member holds.
    void FromJsonValue(const Json::Value& value);

    double m_dValue1 = 8.0;
    double m_dValue2 = 1.0;
    int m_nParam1 = 0;
    int m_nParam2 = 0;
    int m_nParam3 = 1;
    CVND_NodeSet m_NodeSet1;
    CVND_NodeSet m_NodeSet2;
    CVND_NodeSet m_NodeSet3;
};
