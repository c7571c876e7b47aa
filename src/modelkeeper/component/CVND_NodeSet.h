#pragma once
// A set of component nodes named by a text expression: a component,
// optionally one of its segments or block instances, and a list of node
// feature names or node numbers. This holds the set's stored form: the
// expression, its cached parts and the owner's side value.
#include <vector>

#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_NodeSet {
public:
    // Every member equal: texts exactly, the names element by element.
    bool IsDataSame(const CVND_NodeSet& other) const;
    void Serialize(CArchive& ar);
    // Only the expression; the cached parts keep their values.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strExpression;
    CString m_strDisplay;
    CString m_strComponentName;
    unsigned m_nComponentID = 0;
    CString m_strSegmentName;
    unsigned m_nSegmentID = 0;
    CString m_strNodeList;
    // 1: the list holds feature names, 0: node numbers.
    int m_bFeatureName = 0;
    // 1: the part is a block instance, 0: a segment.
    int m_nBlockType = 0;
    int m_nSide = -1;
    std::vector<CString> m_vecNodeName;
};
