#pragma once
// One finite element between two nodes of its model.
#include <memory>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CVND_CompElement;
class CVnAxis3D;
class CVND_Component;
class CVND_SectionInst;
class CVNF_Model;
class CVNF_Node;
class CVNF_Section;

class CVNF_Element {
public:
    // The kind of a plastic-hinge element.
    static constexpr int kPlasticHingeKind = 8;

    CVNF_Element() = default;
    CVNF_Element(unsigned femId, CVNF_Node* startNode, CVNF_Node* endNode, int kind = 0)
        : m_nFemID(femId), m_nKind(kind), m_pStartNode(startNode), m_pEndNode(endNode) {}
    virtual ~CVNF_Element() = default;
    CVNF_Element(const CVNF_Element&) = delete;
    CVNF_Element& operator=(const CVNF_Element&) = delete;

    unsigned GetFemID() const { return m_nFemID; }
    void SetFemID(unsigned id) { m_nFemID = id; }
    // The finite-element model that owns the element; set when it is added.
    void SetFModel(CVNF_Model* model) { m_pFModel = model; }
    CVNF_Model* GetFModel() const { return m_pFModel; }
    int GetKind() const { return m_nKind; }
    CVNF_Node* GetNode(bool start) const { return start ? m_pStartNode : m_pEndNode; }
    // The point of the start node for a non-zero end, of the end node for 0;
    // false without that node.
    bool GetPoint(CDblPoint3& out, int end) const;
    // The element's local axes at its start point: 1 when out was set, 0
    // (out untouched) without both nodes or for a beam whose nodes lie
    // within 0.001 of each other. A beam's x runs from start to end; the
    // link kinds (node connection, nonlinear support, damper, plastic
    // hinge, spring) keep the global directions.
    int GetAxis(CVnAxis3D& out) const;

    // Where the element came from: its component, found by name and id, the
    // component element inside it and the component's segment.
    CString GetComponentName() const { return m_strComponentName; }
    void SetComponentName(const CString& name) { m_strComponentName = name; }
    unsigned component_id() const { return m_nComponentID; }
    void set_component_id(unsigned id) { m_nComponentID = id; }
    unsigned GetCompElementID() const { return m_nCompElementID; }
    void SetCompElementID(unsigned id) { m_nCompElementID = id; }
    const CString& segment_name() const { return m_strSegmentName; }
    void set_segment_name(const CString& name) { m_strSegmentName = name; }
    // The element's own check type; an empty one leaves the component's.
    void set_check_type(const CString& checkType) { m_strCheckType = checkType; }
    // The finite-element section id at the start for a non-zero side, at
    // the end for 0.
    unsigned GetSectionID(int side) const { return side != 0 ? m_nStartSectionID : m_nEndSectionID; }
    void SetSectionID(int side, unsigned id) { (side != 0 ? m_nStartSectionID : m_nEndSectionID) = id; }

    // The design object of the element's component, through the owning
    // model's synthesis model and its component table; null at any missing
    // link.
    CVND_Component* GetComponent() const;
    // The component element of the element's component element id; null
    // when the component or the element is missing.
    const CVND_CompElement* GetCompElement() const;
    // The component node id of the start (non-zero) or end; 0 without the
    // component element.
    unsigned GetCompNodeId(int start) const;
    // The element's own check type, else its component's; true when the
    // result is not empty.
    bool GetCheckType(CString& out) const;
    // The owning model's own section at the start (non-zero side) or the
    // end, and its section instance; null when absent.
    CVNF_Section* GetSection(int side) const;
    CVND_SectionInst* GetSectionInst(int side) const;

    // A copy of the element between the given nodes of another model, not
    // yet added to it.
    virtual std::unique_ptr<CVNF_Element> CloneOnto(CVNF_Node* startNode, CVNF_Node* endNode) const;

protected:
    // Everything but the owning model and the nodes.
    void CopyFields(const CVNF_Element& other);

private:
    CVNF_Model* m_pFModel = nullptr;
    unsigned m_nFemID = 0;
    CString m_strComponentName;
    unsigned m_nCompElementID = 0;
    unsigned m_nStartSectionID = 0;
    unsigned m_nEndSectionID = 0;
    CString m_strCheckType;
    unsigned m_nComponentID = 0;
    CString m_strSegmentName;
    int m_nKind = 0;
    CVNF_Node* m_pStartNode = nullptr;
    CVNF_Node* m_pEndNode = nullptr;
};
