#pragma once
// One step of a rectangular spread foundation.
#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_RectExFdn_FootStepItem {
public:
    virtual ~CVND_RectExFdn_FootStepItem() = default;

    void Serialize(CArchive& ar);
    // Every field, by the rules of the foundation records.
    bool IsDataSame(const CVND_RectExFdn_FootStepItem& other) const;
    // Every field under its member name; a missing name keeps its field.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    double m_dValue3 = 0.0;
    double m_dValue4 = 0.0;
    double m_dValue5 = 0.0;
};
