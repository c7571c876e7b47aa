#pragma once
// The calculation settings of the piles.
#include <vector>

#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_Fdn_PileCalc {
public:
    virtual ~CVND_Fdn_PileCalc() = default;

    void Serialize(CArchive& ar);
    // Every field, by the rules of the foundation records.
    bool IsDataSame(const CVND_Fdn_PileCalc& other) const;
    // Every field under its member name; a missing name keeps its field.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    double m_dValue4 = 0.0;
    double m_dValue5 = 0.0;
    std::vector<double> m_vecValue;
    int m_nValue1 = 0;
    int m_nValue2 = 1;
    double m_dValue6 = 1.0;
    double m_dValue7 = 0.0;
    double m_dValue8 = 0.0;
};
