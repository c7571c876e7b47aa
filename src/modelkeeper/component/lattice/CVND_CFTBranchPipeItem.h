#pragma once
// One group of branch pipes of a lattice member: its name, the texts naming
// its start and end ends (each a tube, a "." and panel-point numbers), the
// tube radius and wall thickness, and the branch type (0, 1 or 2).
#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_CFTBranchPipeItem {
public:
    // Version 1: name, start text, end text, radius, thickness, branch type.
    void Serialize(CArchive& ar);
    // Texts exactly, radius and thickness within 1e-6, the same type.
    bool IsDataSame(const CVND_CFTBranchPipeItem& other) const;
    void ToJsonValue(Json::Value& value) const;
    // A missing key keeps what the member holds.
    void FromJsonValue(const Json::Value& value);

    CString m_strName;
    CString m_strStartEnd;
    CString m_strEndEnd;
    double m_dRadius = 0;
    double m_dThickness = 0;
    int m_nBranchType = 0;
};
