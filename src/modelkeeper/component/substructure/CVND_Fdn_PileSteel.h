#pragma once
// The reinforcement of the piles, in two groups; the second came with the
// third version.
#include <vector>

#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_Fdn_PileSteel {
public:
    virtual ~CVND_Fdn_PileSteel() = default;

    void Serialize(CArchive& ar);
    // Every field, by the rules of the foundation records.
    bool IsDataSame(const CVND_Fdn_PileSteel& other) const;
    // Every field under its member name; a missing name keeps its field.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strMatName1;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    std::vector<double> m_vecValue1;
    std::vector<int> m_vecInt1;
    // VND_MatType of the first reinforcement's material.
    int m_nMatType1 = 0;
    // The second group.
    CString m_strMatName2;
    double m_dValue3 = 0.0;
    std::vector<double> m_vecValue2;
    std::vector<int> m_vecInt2;
    int m_nMatType2 = 0;
};
