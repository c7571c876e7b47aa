#pragma once
// The section a curve component uses over a stretch: the section's name,
// the insertion point, start and end as node expressions and as numbers.
#include <json/forwards.h>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_CompSectionItem {
public:
    // The name exactly, the node sets by their own test, the numbers within
    // 1e-6.
    bool IsDataSame(const CVND_CompSectionItem& other) const;
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_SectName;
    CVND_NodeSet m_InsertPos;
    CVND_NodeSet m_StartPos;
    CVND_NodeSet m_EndPos;
    double m_dInsertPos = 0;
    double m_dStartPos = 0;
    double m_dEndPos = 0;
};
