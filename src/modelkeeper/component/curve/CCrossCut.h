#pragma once
// One cut of a composite girder's shear-span list: the zone between two node
// sets, its kind, and the node sets (with their end flags) of the positive
// and the negative moment.
#include <json/forwards.h>

#include "modelkeeper/component/general/CVND_NodeSet.h"

class CArchive;

class CCrossCut {
public:
    // Version 1: start and end sets, zone kind, positive set and end flag,
    // negative set and end flag.
    void Serialize(CArchive& ar);
    // The four sets and the three ints.
    bool IsDataSame(const CCrossCut& other) const;
    void ToJsonValue(Json::Value& value) const;
    // A missing key keeps what the member holds.
    void FromJsonValue(const Json::Value& value);

    CVND_NodeSet m_StartNodeSet;
    CVND_NodeSet m_EndNodeSet;
    // 0: positive moment, 1: negative moment, other: both.
    int m_nType = 0;
    CVND_NodeSet m_PositiveNodeSet;
    int m_nPositiveEnd = 1;
    CVND_NodeSet m_NegativeNodeSet;
    int m_nNegativeEnd = 1;
};
