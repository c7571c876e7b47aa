#pragma once
// A set of component nodes named by a text expression: a component,
// optionally one of its segments or block instances, and a list of node
// feature names or node numbers. This holds the set's stored form: the
// expression, its cached parts and the owner's side value.
#include <vector>

#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;
class CVND_CompNode;
class CVNM_Component;
class CVNM_ComponentTable;

class CVND_NodeSet {
public:
    // Every member equal: texts exactly, the names element by element.
    bool IsDataSame(const CVND_NodeSet& other) const;
    void Serialize(CArchive& ar);
    // Only the expression; the cached parts keep their values.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    // The table entry of the set's component; null, reported with the
    // caller's text when it is not empty, when the table has none.
    CVNM_Component* GetComponent(const CVNM_ComponentTable* table, const CString& message) const;
    // The component node that the set's first node number names; null,
    // reported likewise, when the component or the node is missing.
    CVND_CompNode* GetFirstNode(const CVNM_ComponentTable* table, const CString& message) const;
    const CString& GetComponentName() const { return m_strComponentName; }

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
