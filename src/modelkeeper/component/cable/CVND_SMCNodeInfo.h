#pragma once
// A key point of a cable described point by point: its name, its place, two
// values with their flags and the local axes it may give its node.
#include <json/forwards.h>

#include "platform/afx/CString.h"
#include "platform/calcpack/CQVMathLib2.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;

class CVND_SMCNodeInfo {
public:
    // Stored with version 3. A record of version 1 lacks the second value,
    // one of version 2 the second flag, the axis origin and the two axes:
    // those keep the values they had before reading.
    void Serialize(CArchive& ar);
    // Names exactly, points coordinate by coordinate and the two values
    // within 1e-6, the first flag exactly; the second flag, the axis origin
    // and the axes take no part.
    bool IsDataSame(const CVND_SMCNodeInfo& other) const;
    // Every member under its name; a missing key keeps the member's value.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strNodeName;
    CDblPoint3 m_ptNode;
    double m_dValue1 = 0.0;
    int m_nFlag1 = 0;
    double m_dValue2 = 0.0;
    int m_nFlag2 = 0;
    CDblPoint3 m_ptNode2;
    CQVMathLib2::Vector3d m_Vector1;
    CQVMathLib2::Vector3d m_Vector2;
};
