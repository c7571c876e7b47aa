#pragma once
// The piles of a foundation: their material, reinforcement and
// calculation settings.
#include <json/forwards.h>

#include "modelkeeper/component/substructure/CVND_Fdn_PileCalc.h"
#include "modelkeeper/component/substructure/CVND_Fdn_PileSteel.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_Fdn_PileStruct {
public:
    virtual ~CVND_Fdn_PileStruct() = default;

    void Serialize(CArchive& ar);
    // Every field, by the rules of the foundation records.
    bool IsDataSame(const CVND_Fdn_PileStruct& other) const;
    // Every field under its member name; a missing name keeps its field.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    int m_nPileValue = 0;
    CString m_strMatName;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    // VND_MatType of the piles' material.
    int m_nMatType = 0;
    CVND_Fdn_PileSteel m_PileSteel;
    CVND_Fdn_PileCalc m_PileCalc;
};
