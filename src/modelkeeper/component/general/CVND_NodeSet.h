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

#include "platform/shapes/CVnAxis3D.h"

class CArchive;
class CVND_CompNode;
class CVND_Component;
class CVNF_Model;
class CVNM_Component;
class CVNM_ComponentTable;
class VnCompNodeData;

class CVND_NodeSet {
public:
    // Every member equal: texts exactly, the names element by element.
    bool IsDataSame(const CVND_NodeSet& other) const;
    void Serialize(CArchive& ar);
    // Only the expression. Reading it empties the cached parts and ids, so
    // that the set resolves through the expression read and not through
    // what it named before.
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
    CString GetUserExpression() const;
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
    // The definition rows of those nodes, in the same order.
    void GetNodeList(std::vector<VnCompNodeData>& rows, const CVNM_ComponentTable* table,
                     const CString& prefix) const;
    // The first node of the list; null when it is empty.
    CVND_CompNode* GetFirstNode(const CVNM_ComponentTable* table, const CString& prefix) const;
    // The local axes of the first node; the default axes without one.
    CVnAxis3D GetNodeAxis(const CVNM_ComponentTable* table, const CString& prefix) const;
    // The finite-element nodes of the set's nodes in the stage model, in
    // order; 0 for a node the model has not generated.
    void GetFemNodeIdList(std::vector<unsigned>& ids, const CVNM_ComponentTable* table, const CVNF_Model& model,
                          const CString& prefix) const;
    // 1 when the set names at least one node of the table; 0 without a
    // table. Resolution failures are reported.
    int IsValidComponent(const CVNM_ComponentTable* table) const;

    // A set naming the old component names the new one; the component id
    // becomes the given one in every case.
    void ReplaceComponentName(const CString& oldName, const CString& newName, unsigned id);
    // On a set of feature names of the component, every name equal to the
    // old feature becomes the new one; the names are then written joined by
    // ",".
    void ReplaceComponentNodeFeature(const CString& component, const CString& oldFeature,
                                     const CString& newFeature);

    const CString& component_name() const { return m_strComponentName; }
    void set_component_name(const CString& value) { m_strComponentName = value; }
    unsigned component_id() const { return m_nComponentID; }
    void set_component_id(unsigned value) { m_nComponentID = value; }
    const CString& segment_name() const { return m_strSegmentName; }
    void set_segment_name(const CString& value) { m_strSegmentName = value; }
    unsigned segment_id() const { return m_nSegmentID; }
    void set_segment_id(unsigned value) { m_nSegmentID = value; }
    const CString& node_list() const { return m_strNodeList; }
    void set_node_list(const CString& value) { m_strNodeList = value; }
    int select_type() const { return m_bFeatureName; }
    void set_select_type(int value) { m_bFeatureName = value; }
    int block_type() const { return m_nBlockType; }
    void set_block_type(int value) { m_nBlockType = value; }
    int side() const { return m_nSide; }
    void set_side(int value) { m_nSide = value; }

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
    // The candidate nodes: those of the named segment or block instance, or
    // all of the component's; false, reported, when the part is missing.
    bool GetCandidates(const CVND_Component& component, const CString& componentName, const CString& part,
                       int partKind, const CString& prefix, std::vector<CVND_CompNode*>& candidates) const;
    // The nodes of the feature names, else the end that a last piece "L" or
    // "R" after a "." names.
    void SelectByFeature(const CVND_Component& component, const std::vector<CVND_CompNode*>& candidates,
                         int nodeKind, const CString& nodeText, std::vector<CVND_CompNode*>& nodes) const;
};
