#pragma once
// The concrete settings of a member: one coefficient list.
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/component/base/CVND_Coeff.h"

class CArchive;

class CConcreteAttribute {
public:
    // Version 1: the coefficient list.
    void Serialize(CArchive& ar);
    // Equal counts and pairwise equal rows.
    bool IsDataSame(const CConcreteAttribute& other) const;
    void ToJsonValue(Json::Value& value) const;
    // A missing key keeps the list.
    void FromJsonValue(const Json::Value& value);

    std::vector<CVND_Coeff> m_vecCoeff;
};
