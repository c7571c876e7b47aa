#pragma once
// A set of component nodes named by a text expression: a component,
// optionally one of its segments or block instances, and a list of node
// feature names or node numbers, written "component@part|partKind@nodes|
// nodeKind". The set keeps the expression, its cached parts and the owner's
// side value, and resolves the expression anew against a component table
// at every call, so that it survives reinstallations and renamings.
#include <vector>

#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;
class CVND_CompNode;
class CVND_Component;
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

    // Writes the expression, the display text, the cached parts and kinds
    // and the split node names; the ids are left as they are.
    void SetExpression(const CString& component, const CString& part, const CString& nodes, int nodeKind,
                       int partKind);
    // The parts from the cache when it names a component, else parsed from
    // the expression (missing parts empty, missing kinds 0).
    void SplitExpression(CString& component, CString& part, CString& nodes, int& nodeKind, int& partKind) const;
    // The cached component name, else the component part of the expression.
    CString GetComponentName() const;
    // The display text when there is one, else the expression: what every
    // message shows of the set.
    CString GetUserExpression() const { return m_strDisplay.IsEmpty() ? m_strExpression : m_strDisplay; }
    bool IsEmpty() const { return m_strExpression.IsEmpty(); }

    // The table entry of the set's component; null, reported with the
    // caller's prefix, when the set names nothing or the table has no such
    // entry. Null without a table.
    CVNM_Component* GetComponent(const CVNM_ComponentTable* table, const CString& prefix) const;
    // The nodes the expression names, in order; failures are reported with
    // the caller's prefix and give an empty list. A set without a component
    // part gives an empty list silently.
    void GetNodeList(std::vector<CVND_CompNode*>& nodes, const CVNM_ComponentTable* table,
                     const CString& prefix) const;
    // The first node of the list; null when it is empty.
    CVND_CompNode* GetFirstNode(const CVNM_ComponentTable* table, const CString& prefix) const;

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

private:
    // The nodes of the feature names, else the end that a last piece "L" or
    // "R" after a "." names.
    void SelectByFeature(const CVND_Component& component, const std::vector<CVND_CompNode*>& candidates,
                         int nodeKind, const CString& nodeText, std::vector<CVND_CompNode*>& nodes) const;
};
