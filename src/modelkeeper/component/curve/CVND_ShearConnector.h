#pragma once
// One run of shear connectors along a member: from the start position to
// the end position (start + (count - 1) x spacing), the count value and
// spacing, the connector kind (1 perforated plate, otherwise stud) with the
// strengths of its plate and perforating bar, and the item's further values.
#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_ShearConnector {
public:
    // Version 3. A version-1 record ends after the bar strength, a
    // version-2 one after the item integer; the members after the end keep
    // what they held.
    void Serialize(CArchive& ar);
    // Numbers within 1e-6, the name and the item integer exactly.
    bool IsDataSame(const CVND_ShearConnector& other) const;
    void ToJsonValue(Json::Value& value) const;
    // A missing key keeps what the member holds.
    void FromJsonValue(const Json::Value& value);

    double m_dStartPos = 0;
    double m_dEndPos = 0;
    double m_dCount = 0;
    double m_dSpacing = 0;
    double m_dValue1 = 0;
    int m_nType = 0;
    double m_dPlateStrength = 0;
    double m_dValue2 = 0;
    double m_dValue3 = 0;
    double m_dBarStrength = 0;
    CString m_strName;
    int m_nItem = 0;
    double m_dValue4 = 0;
};
