#pragma once
// A U-shaped spread foundation with its steps.
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/component/substructure/CVND_UExFdn_FootStepItem.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_Fdn_UEx {
public:
    virtual ~CVND_Fdn_UEx() = default;

    void Serialize(CArchive& ar);
    // Every field, by the rules of the foundation records.
    bool IsDataSame(const CVND_Fdn_UEx& other) const;
    // Every field under its member name; a missing name keeps its field.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    double m_dValue1 = 0.0;
    int m_nValue = 0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    double m_dValue4 = 0.0;
    double m_dValue5 = 0.0;
    double m_dValue6 = 0.0;
    std::vector<CVND_UExFdn_FootStepItem> m_vecStep;
    VND_MatInfo m_Material;
    CString m_strText;
    // The type that the component table lists the material's name with.
    int m_nMatType = 0;
};
