#pragma once
// The reinforcement of a pile cap, in two groups of numbers.
#include <vector>

#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_Fdn_CapSteel {
public:
    virtual ~CVND_Fdn_CapSteel() = default;

    void Serialize(CArchive& ar);
    // Every field, by the rules of the foundation records.
    bool IsDataSame(const CVND_Fdn_CapSteel& other) const;
    // Every field under its member name; a missing name keeps its field.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strMatName;
    std::vector<double> m_vecA1;
    std::vector<double> m_vecA2;
    std::vector<int> m_vecA3;
    std::vector<double> m_vecB1;
    std::vector<double> m_vecB2;
    std::vector<int> m_vecB3;
    // The VND_MatType of the reinforcement's material.
    int m_nMatType = 0;
};
