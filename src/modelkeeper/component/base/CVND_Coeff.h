#pragma once
// One row of a coefficient list along a member: the position (and the
// expression it is computed from), the value, and the node set that locates
// the row where a reader needs an element rather than a position.
#include <json/forwards.h>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_Coeff {
public:
    // Version 2: position, value, expression, node set; a version-1 row has
    // no node set and keeps the one it holds; a later version raises the
    // archive's error.
    void Serialize(CArchive& ar);
    // Position and value within 1e-6, expression and node set exactly.
    bool IsDataSame(const CVND_Coeff& other) const;
    // Every member under its name.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    double m_dPos = 0.0;
    CString m_strPos;
    double m_dValue = 0.0;
    CVND_NodeSet m_NodeSet;
};
